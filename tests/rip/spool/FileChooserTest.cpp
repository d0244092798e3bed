// The program's file chooser: the file list shows what the chosen filter lets through, the
// filter list follows the chooser's filters, approved files come back whole and in order,
// and the accessory sits beside the list.

#include "SpoolTestSupport.h"

#include "rip/spool/SpoolFileFilter.h"
#include "rip/ui/FileChooserFactory.h"

#include <QFileInfo>

namespace {

using namespace choosertest;

// Lets through folders and names that begin with "keep", whatever their extension.
class KeepFilter final : public rip::AbFileFilter
{
public:
    // Folders pass so that the operator can still walk through them. startsWith() is
    // case-sensitive, so "Keep.txt" would be held back.
    bool accept(const QFileInfo& file) const override
    {
        return file.isDir() || file.fileName().startsWith(QStringLiteral("keep"));
    }
    // No extension is mentioned, so the filter list is expected to show this one with the pattern
    // "*".
    QString getDescription() const override { return QStringLiteral("Kept"); }
};

class FileChooserTest : public spooltest::ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        // The names cover both cases of one extension, a near miss ("eps" ends in "ps"), a file
        // without an extension and a folder, marked by the trailing slash.
        dir = folderWith("files", {"a.ps", "B.PS", "c.eps", "keep.txt", "noext", "sub/"});
        // The unique_ptr takes over the chooser from the factory, so the dialog goes away with the
        // fixture.
        chooser.reset(rip::FileChooserFactory::getInstance().createChooser(dir));
    }

    QString dir;
    std::unique_ptr<rip::FileChooser> chooser;
};

} // namespace

TEST_F(FileChooserTest, FileListShowsWhatTheChosenFilterLetsThrough)
{
    // Kept as shared pointers so that the tests can later compare the chooser's current filter
    // with the very same object.
    const auto ps = std::make_shared<rip::SpoolFileFilter>(QStringList{"ps"}, "PostScript");
    const auto keep = std::make_shared<KeepFilter>();
    chooser->addChoosableFileFilter(ps);
    chooser->addChoosableFileFilter(keep);
    chooser->setFileFilter(ps);
    // The accept-all filter first, then the chooser's in order, each with its patterns.
    EXPECT_EQ(filterTexts(chooser.get()), QStringList({"All Files (*)", "PostScript (*.ps)", "Kept (*)"}));

    // sort() is case-sensitive by default, so "B.PS" comes before "a.ps"; the expected names have
    // to be in that order too.
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    // The main checks sit in the callback and would be skipped silently if it never ran; this flag
    // turns that into a failure.
    bool ran = false;
    whenShown([&](rip::FileChooser* c) {
        ran = true;
        EXPECT_EQ(shown(c, {"a.ps", "B.PS", "sub"}), sorted({"a.ps", "B.PS", "sub"}));
        // Positions follow the texts checked above: 0 is accept-all, 1 PostScript and 2 Kept.
        // Picking one must change both the listed files and getFileFilter().
        pickFilter(c, 2);
        EXPECT_EQ(shown(c, {"keep.txt", "sub"}), sorted({"keep.txt", "sub"}));
        EXPECT_EQ(c->getFileFilter(), keep);
        pickFilter(c, 0);
        const QStringList all = sorted({"a.ps", "B.PS", "c.eps", "keep.txt", "noext", "sub"});
        EXPECT_EQ(shown(c, all), all);
        EXPECT_EQ(c->getFileFilter(), c->getAcceptAllFileFilter());
        cancel(c);
    });
    EXPECT_EQ(chooser->showOpenDialog(nullptr), rip::FileChooser::CANCEL_OPTION);
    EXPECT_TRUE(ran);
}

TEST_F(FileChooserTest, WithoutTheAcceptAllFilterOnlyTheChoosersFiltersAreOffered)
{
    const auto ps = std::make_shared<rip::SpoolFileFilter>(QStringList{"ps"}, "PostScript");
    chooser->resetChoosableFileFilters();
    chooser->addChoosableFileFilter(ps);
    chooser->setAcceptAllFileFilterUsed(false);
    EXPECT_EQ(filterTexts(chooser.get()), QStringList({"PostScript (*.ps)"}));
    // Nothing selected this filter explicitly; with accept-all gone, the remaining filter becomes
    // the current one.
    EXPECT_EQ(chooser->getFileFilter(), ps);
    // A filter without a match of the extension falls back to the first one offered.
    chooser->chooseFileFilter(QStringLiteral("tif"));
    EXPECT_EQ(chooser->getFileFilter(), ps);
    // With accept-all back at the head of the list, the same unmatched "tif" now falls back to it
    // instead of to PostScript.
    chooser->setAcceptAllFileFilterUsed(true);
    chooser->chooseFileFilter(QStringLiteral("tif"));
    EXPECT_EQ(chooser->getFileFilter(), chooser->getAcceptAllFileFilter());
    // Matching ignores case: "PS" finds the filter made for "ps".
    chooser->chooseFileFilter(QStringLiteral("PS"));
    EXPECT_EQ(chooser->getFileFilter(), ps);
}

TEST_F(FileChooserTest, PreselectedFilesComeBackWholeAndInOrder)
{
    const QString other = folderWith("other", {"far.ps"});
    chooser->setMultiSelectionEnabled(true);
    // Neither sorted nor from one folder, so sorting the files or joining their bare names to the
    // current folder would be noticed.
    chooser->setSelectedFiles({dir + "/c.eps", dir + "/a.ps", other + "/far.ps"});
    // The first preselected file decides the folder that the dialog opens in.
    EXPECT_EQ(QFileInfo(chooser->getCurrentDirectory()).canonicalFilePath(), QFileInfo(dir).canonicalFilePath());
    // Approved without a typed name, so the preselection itself has to survive the dialog.
    whenShown([](rip::FileChooser* c) { approve(c); });
    ASSERT_EQ(chooser->showOpenDialog(nullptr), rip::FileChooser::APPROVE_OPTION);
    QStringList chosen;
    for (const QString& path : chooser->getSelectedFiles())
        chosen.append(QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(chosen, QStringList({QFileInfo(dir + "/c.eps").canonicalFilePath(), QFileInfo(dir + "/a.ps").canonicalFilePath(),
                                   QFileInfo(other + "/far.ps").canonicalFilePath()}));
    // The folder is again that of the first file, even though the last one lies elsewhere.
    EXPECT_EQ(chooser->getSelectedFolder(), QFileInfo(dir + "/c.eps").absolutePath());
}

TEST_F(FileChooserTest, SaveDialogTakesATypedNewNameAndTheAccessorySitsBesideTheList)
{
    // Created without a parent; once it is a child of the chooser, as checked below, Qt deletes it
    // along with the chooser.
    auto* accessory = new QWidget;
    accessory->setObjectName("accessory");
    accessory->setMinimumSize(120, 60);
    chooser->setAccessory(accessory);
    QString typedBack;
    whenShown([&](rip::FileChooser* c) {
        EXPECT_EQ(accessory->parentWidget(), c);
        EXPECT_TRUE(accessory->isVisible());
        EXPECT_GE(accessory->geometry().left(), c->getFileList()->geometry().right());
        // The name stands for a file that does not exist, which a save dialog must accept.
        approve(c, QStringLiteral("new.vxl"));
    });
    ASSERT_EQ(chooser->showSaveDialog(nullptr), rip::FileChooser::APPROVE_OPTION);
    EXPECT_EQ(QFileInfo(chooser->getSelectedFile()).fileName(), "new.vxl");
    // The typed name had no path, so it is completed with the folder the chooser was created for.
    EXPECT_EQ(QFileInfo(chooser->getSelectedFile()).absolutePath(), QFileInfo(dir).absoluteFilePath());
    // Shown and closed, the chooser has no parent again.
    EXPECT_EQ(chooser->parentWidget(), nullptr);
}
