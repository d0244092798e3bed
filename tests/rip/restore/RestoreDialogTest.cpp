// The restore dialog: only the archives of the core are listed, the restore-RIP-data choice is
// remembered at once, the chosen archives come back in order with their folder remembered.

#include "rip/spool/SpoolTestSupport.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/restore/RestoreAccessory.h"
#include "rip/restore/RestoreFileFilter.h"
#include "rip/restore/RestoreFileSelector.h"

#include <QFileInfo>

namespace {

using namespace choosertest;
using rip::PropAppValue;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

class RestoreDialogTest : public spooltest::ChooserTest
{
protected:
    // The box is looked up by its object name with findChild(), which returns null when the
    // accessory has no such child, and the tests use the result without a check.
    static cmn::StoppableCheckBox* ripBox(rip::RestoreFileSelector& selector)
    {
        return selector.getAccessory()->findChild<cmn::StoppableCheckBox*>(L(rip::RestoreAccessory::CHK_RIP));
    }
    // canonicalFilePath() resolves symbolic links, so two spellings of one file compare equal. It
    // returns an empty string for a file that does not exist, so the compared files must be on
    // disk.
    static QStringList canonical(const QStringList& paths)
    {
        QStringList out;
        for (const QString& path : paths)
            out.append(QFileInfo(path).canonicalFilePath());
        return out;
    }
};

} // namespace

TEST_F(RestoreDialogTest, OnlyTheArchivesOfTheCoreAreListedWithoutAnAcceptAllEntry)
{
    const QString dir = folderWith("Archives", {"a.qnaj3", "b.QNAJ2", "c.Qnarj", "d.qnarc", "archive.qnarj.bak",
                                                "notes.txt", "older/"});
    // The folder is stored before the selectors are built, because the test never hands them a
    // directory itself.
    PropAppValue::getInstance().set(L(PropAppValue::RESTORE_DIR), dir);
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    struct Row
    {
        bool kiv;
        QStringList listed;
        const char* description;
    };
    const Row rows[] = {
        {true, {"a.qnaj3", "b.QNAJ2", "c.Qnarj", "older"}, "d013"},
        {false, {"d.qnarc", "older"}, "d009"},
    };
    for (const Row& row : rows) {
        // The core is switched before the selector is built, since the filter is already checked
        // right after construction.
        setKivCore(row.kiv);
        rip::RestoreFileSelector selector(nullptr);
        rip::FileChooser* chooser = selector.getFileChooser();
        EXPECT_FALSE(chooser->isAcceptAllFileFilterUsed());
        EXPECT_EQ(filterDescriptions(chooser), QStringList({literal(row.description)}));
        // The callback must be registered before show(): it closes the dialog itself, and the
        // check after show() relies on that.
        whenShown([&](rip::FileChooser* c) {
            EXPECT_EQ(shown(c, row.listed), sorted(row.listed));
            EXPECT_EQ(filterTexts(c).size(), 1);
            cancel(c);
        });
        selector.show();
        // A cancelled dialog leaves no value at all, which differs from an approved but empty
        // list.
        EXPECT_FALSE(selector.getPaths().has_value());
    }
    // The name alone decides here, as neither path exists: X.QNARJ matches the lower-case "qnarj",
    // while a trailing ".bak" hides the archive extension.
    const rip::RestoreFileFilter kiv({"qnaj3", "qnaj2", "qnarj"}, "Archives");
    EXPECT_TRUE(kiv.accept(QFileInfo("/nowhere/X.QNARJ")));
    EXPECT_FALSE(kiv.accept(QFileInfo("/nowhere/archive.qnarj.bak")));
}

TEST_F(RestoreDialogTest, TheRipDataChoiceIsRememberedAtOnceEvenWhenCancelled)
{
    {
        // The inner scope destroys this selector before the stored value is read, so the later
        // checks cannot be satisfied by its live check box.
        rip::RestoreFileSelector selector(nullptr);
        EXPECT_FALSE(ripBox(selector)->isChecked());
        whenShown([&](rip::FileChooser* c) {
            ripBox(selector)->click();
            cancel(c);
        });
        selector.show();
        EXPECT_TRUE(selector.isRestoreRipData());
    }
    EXPECT_TRUE(restartedValues().getBoolean(L(PropAppValue::RESTORE_RIP_DATA)));
    rip::RestoreFileSelector next(nullptr);
    EXPECT_TRUE(ripBox(next)->isChecked());
    EXPECT_TRUE(next.isRestoreRipData());
}

TEST_F(RestoreDialogTest, DroppedArchivesComeBackInOrderWithTheCurrentPrinter)
{
    const QString dir = folderWith("Dropped", {"one.qnaj3", "two.qnaj3"});
    models.setCurrentPrinter(2);
    rip::RestoreFileSelector selector(nullptr);
    EXPECT_EQ(selector.getPrinterNo(), 2);
    EXPECT_TRUE(selector.getFileChooser()->isMultiSelectionEnabled());
    EXPECT_EQ(selector.getFileChooser()->windowTitle(), literal("w007"));
    // Set in reverse alphabetical order, so a chooser that sorted its result would fail.
    selector.setSelectedFiles({dir + "/two.qnaj3", dir + "/one.qnaj3"});
    whenShown([](rip::FileChooser* c) { approve(c); });
    selector.show();
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(selector.getPaths().has_value());
    EXPECT_EQ(canonical(*selector.getPaths()), canonical({dir + "/two.qnaj3", dir + "/one.qnaj3"}));
    EXPECT_EQ(restartedValues().getString(L(PropAppValue::RESTORE_DIR)), QFileInfo(dir).absoluteFilePath());
}
