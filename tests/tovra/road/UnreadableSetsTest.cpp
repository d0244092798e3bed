// A set or document the editor reads that cannot be read costs nothing: each kind of set a job
// names (colour adjustment of a version 3 and of a version 2 profile, special colour
// adjustment, device adjustment, colour replacement, cut set), the flatbed printer's print
// area, the printer's print condition and the editor's settings file, made unreadable on disk
// (file and backup alike), then Job > Edit with every tab shown (and the print-condition
// window), closed with Cancel and with OK. The file and its backup stay byte for byte as they
// were, and the guidance names the file and the reason.

#include "tovra/road/EditedJobRoad.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/ClProfileControler.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/LayoutDir.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/PropSpecialColorAdjust.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "support/BoxWatch.h"
#include "support/GuidanceText.h"

#include <QRegularExpression>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

class UnreadableSetsTest;

// The longest part of a message's text without a placeholder: what every form of it shows.
QString head(const char* key)
{
    QString longest;
    for (const QString& part :
         rip::MsgLocalizer::getInstance().getString(L(key)).split(QRegularExpression(QStringLiteral("\\{[^}]*\\}"))))
        if (part.size() > longest.size())
            longest = part;
    return longest;
}

// A kind of file the editor reads: how a job comes to name one, and how it is damaged.
struct Unreadable
{
    const char* what;
    bool flatbed = false;
    // Makes the job (its key) use such a file and damages it on disk, file and backup; the
    // file's path ("" and a failure when it could not be made).
    std::function<QString(UnreadableSetsTest&, const QString& key)> make;
    // The message key of the reason the file is refused for.
    const char* reason = "EJ1_PRP001_OTHER_RIP";
    // Only the print-condition window reads it.
    bool conditions = false;
    // The page that shows the set and its save button, which a set that cannot be read leaves
    // disabled: there is nothing of it to edit or save (none where the kind has no such page).
    const char* page = nullptr;
    const char* saveButton = nullptr;
};

void PrintTo(const Unreadable& u, std::ostream* os)
{
    *os << u.what;
}

// The text of a file with its version line taken out: no program of ours wrote it.
QByteArray withoutVersion(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("_VERSION="); });
    return lines.join('\n');
}

class UnreadableSetsTest : public roadtest::EditedJobRoad, public ::testing::WithParamInterface<Unreadable>
{
public:
    Printer printer() const override { return GetParam().flatbed ? flatbedPrinter() : EditedJobRoad::printer(); }

    void SetUp() override
    {
        EditedJobRoad::SetUp();
        if (HasFatalFailure())
            return;
        // The editor's settings of this installation, read when the editor first needs them.
        rip::PropEditorWindow::disposeInstance();
        rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
        i_watch.start();
    }

    void TearDown() override
    {
        i_watch.stop();
        EditedJobRoad::TearDown();
        rip::PropEditorWindow::disposeInstance();
    }

    // The file of the demo printer's print condition.
    QString conditionFile() const
    {
        return i_env->queryConditionDir_(1, rip::MethodLiteral::IDX_COLOR) + L(tovra::DemoInstallation::PRINTER_NAME)
               + QStringLiteral("/Condition.properties");
    }

    rip::ClDirControler& store() const { return *rip::ClDirControler::getInstance(); }
    std::shared_ptr<rip::JobDir> job(const QString& key) const { return store().getJobDir(key); }
    std::shared_ptr<rip::LayoutDir> layout(const QString& key) const { return store().getLayoutDir(job(key)->getLayoutDir()); }

    // The job's documents changed as another program would change them, and forgotten.
    void changeEdit(const QString& key, const std::function<void(rip::XmlEdit&)>& change)
    {
        change(*job(key)->getEditParam());
        EXPECT_TRUE(job(key)->saveEditParam());
    }
    void changePrint(const QString& key, const std::function<void(rip::XmlPrint&)>& change)
    {
        change(*layout(key)->getPrintParam());
        EXPECT_TRUE(layout(key)->_savePrintParam());
    }
    void forget(const QString& key)
    {
        const QString layoutKey = job(key)->getLayoutDir();
        store().disposeJobDir(key);
        store().disposeLayoutDir(layoutKey);
    }

    // The job's device profile, switched to the one of that name first when one is given.
    std::shared_ptr<rip::DeviceProfile> profileOf(const QString& key, const QString& name = QString())
    {
        if (!name.isNull())
            changePrint(key, [&](rip::XmlPrint& p) {
                rip::ClProfileControler* profiles = rip::ClProfileControlers::getInstance().getControler(1);
                p.setDeviceProfile(profiles->getProfileCode(name), name);
            });
        rip::ClProfileControler* profiles = rip::ClProfileControlers::getInstance().getControler(1);
        return profiles ? profiles->getProfileInfo(layout(key)->getPrintParam()->getDeviceProfileName()) : nullptr;
    }

    // Both copies of a file replaced by what the edit makes of the file.
    static void damage(const QString& path, const std::function<QByteArray(const QByteArray&)>& edit)
    {
        const QByteArray bytes = testsupport::readFile(path);
        ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
        const QByteArray damaged = edit(bytes);
        ASSERT_NE(damaged, bytes) << path.toStdString();
        for (const QString& file : {path, path + QStringLiteral(".bak")})
            ASSERT_TRUE(testsupport::writeFile(file, damaged)) << file.toStdString();
    }


    testsupport::BoxWatch i_watch{true};
};

// One limit curve of 257 entries in place of 256.
QByteArray longCurve(const QByteArray& text)
{
    const QRegularExpression curve(QStringLiteral("(^|\n)(LimitCurve_[0-9_]+=)([^\n]*)"));
    const QRegularExpressionMatch m = curve.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return text;
    return QString::fromLatin1(text).replace(m.capturedStart(3), m.capturedLength(3), m.captured(3) + QStringLiteral(",255")).toLatin1();
}

// A colour adjustment set named in the job, made for the profile of that name.
std::function<QString(UnreadableSetsTest&, const QString&)> colourSet(const char* profile)
{
    return [profile](UnreadableSetsTest& t, const QString& key) -> QString {
        const std::shared_ptr<rip::DeviceProfile> p = t.profileOf(key, L(profile));
        rip::ClColorAdjustControler* sets = rip::ClColorAdjustControlers::getInstance().getControler(1);
        if (!p || !sets) {
            ADD_FAILURE() << "no profile or colour adjustment store";
            return {};
        }
        const std::shared_ptr<rip::AbPropCurve> set = sets->newProperty(QStringLiteral("Vivid"), p);
        EXPECT_TRUE(set && set->saveProperty());
        const QString path = set->getPath();
        sets->disposeProperty(set.get());
        t.changeEdit(key, [](rip::XmlEdit& e) { e.setColorAdjustFile(QStringLiteral("Vivid")); });
        UnreadableSetsTest::damage(path, longCurve);
        return path;
    };
}

const Unreadable KINDS[] = {
    {"colour adjustment, version 3", false, colourSet("RT1620C_MatteVinyl_720x1440_v3.icc"), "EJ2_PRP000_WRONG", false,
     "pl___p100", "bt500o021"},
    {"colour adjustment, version 2", false, colourSet("RT1620C_GlossyVinyl_720x720_v2.icc"), "EJ2_PRP000_WRONG", false,
     "pl___p100", "bt500o021"},
    {"special colour adjustment", false,
     [](UnreadableSetsTest& t, const QString& key) -> QString {
         // The profile's special ink set White Clear, as the print-mode tab chooses it.
         t.changePrint(key, [](rip::XmlPrint& p) { p.setSpecialColorset(2); });
         rip::SpecialColorAdjustControler* sets = rip::SpecialColorAdjustControlers::getInstance().getControler(1);
         if (!sets)
             return {};
         const std::shared_ptr<rip::PropSpecialColorAdjust> set = sets->newProperty(*t.layout(key)->getPrintParam(), QStringLiteral("Glow"));
         EXPECT_TRUE(set && set->saveProperty());
         const QString path = set ? set->getPath() : QString();
         sets->disposeProperty(QStringLiteral("Glow"));
         t.changeEdit(key, [](rip::XmlEdit& e) { e.setSpecialColorAdjustFile(QStringLiteral("Glow")); });
         UnreadableSetsTest::damage(path, withoutVersion);
         return path;
     },
     "EJ1_PRP001_OTHER_RIP"},
    {"device adjustment", false,
     [](UnreadableSetsTest& t, const QString& key) -> QString {
         rip::DeviceAdjustControler* sets = rip::DeviceAdjustControlers::getInstance().getControler(1);
         if (!sets)
             return {};
         const std::shared_ptr<rip::PropDeviceAdjust> set = sets->newProperty(QStringLiteral("Warm"));
         EXPECT_TRUE(set && set->saveProperty());
         const QString path = set->getPath();
         sets->disposeProperty(QStringLiteral("Warm"));
         t.changePrint(key, [](rip::XmlPrint& p) { p.setDeviceAdjustSet(QStringLiteral("Warm")); });
         UnreadableSetsTest::damage(path, withoutVersion);
         return path;
     },
     "EJ1_PRP001_OTHER_RIP", false, "pl___p400", "bt600o021"},
    {"cut set", false,
     [](UnreadableSetsTest& t, const QString& key) -> QString {
         rip::CutControler* sets = rip::CutControlers::getInstance().getControler(1);
         if (!sets)
             return {};
         const std::shared_ptr<rip::PropCut> set = sets->newProperty(QStringLiteral("Contour"));
         EXPECT_TRUE(set && set->saveProperty());
         const QString path = set->getPath();
         sets->disposeProperty(QStringLiteral("Contour"));
         t.changeEdit(key, [](rip::XmlEdit& e) { e.setCutFile(QStringLiteral("Contour")); });
         UnreadableSetsTest::damage(path, withoutVersion);
         return path;
     },
     "EJ1_PRP001_OTHER_RIP", false, "pl___t210", "bt512o021"},
    {"colour replacement", false,
     [](UnreadableSetsTest& t, const QString& key) -> QString {
         const std::shared_ptr<rip::DeviceProfile> p = t.profileOf(key);
         rip::ColorReplaceControler* sets = rip::ColorReplaceControlers::getInstance().getControler(1);
         if (!p || !sets)
             return {};
         const std::shared_ptr<rip::XmlPrint> print = t.layout(key)->getPrintParam();
         const std::shared_ptr<rip::SpecialInksetItem> inkset = p->getSpecialInksetItem(print->getSpecialColorset());
         const std::shared_ptr<rip::PropColorReplace> set = sets->newProperty(QStringLiteral("Swap"), p, inkset.get());
         EXPECT_TRUE(set && set->saveProperty());
         const QString path = set->getPath();
         sets->disposeProperty(set.get());
         t.changeEdit(key, [](rip::XmlEdit& e) { e.setColorReplaceFile(QStringLiteral("Swap")); });
         UnreadableSetsTest::damage(path, withoutVersion);
         return path;
     }},
    {"print area", true,
     [](UnreadableSetsTest& t, const QString& key) -> QString {
         auto* area = dynamic_cast<rip::XmlAreaF*>(t.layout(key)->getAreaParam().get());
         rip::PrintAreaControler* sets = rip::PrintAreaControlers::getInstance().getControler(1);
         if (!area || !sets)
             return {};
         const QString path = sets->getPropertyPath(area->getPrintAreaName());
         UnreadableSetsTest::damage(path, withoutVersion);
         sets->disposeProperty(area->getPrintAreaName());
         return path;
     }},
    {"print condition", false,
     [](UnreadableSetsTest& t, const QString&) -> QString {
         const QString path = t.conditionFile();
         UnreadableSetsTest::damage(path, withoutVersion);
         // The store read it when the job was spooled: it reads it again.
         rip::ClassUtil::getConditionControlerInstance(1, rip::MethodLiteral::IDX_COLOR)
             ->disposeProperty(L(tovra::DemoInstallation::PRINTER_NAME));
         return path;
     },
     "EJ1_PRP001_OTHER_RIP", true},
    {"editor settings", false,
     [](UnreadableSetsTest&, const QString&) -> QString {
         const QString path = rip::PropEditorWindow::getInstance().getPath();
         rip::PropEditorWindow::disposeInstance();
         UnreadableSetsTest::damage(path, withoutVersion);
         return path;
     }},
};

TEST_P(UnreadableSetsTest, TheEditorShowsItAsUnreadableAndLeavesItAsItIs)
{
    const QString key = spool(writePoster());
    ASSERT_FALSE(key.isEmpty());
    const QString path = GetParam().make(*this, key);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(path.isEmpty());
    forget(key);
    const QString backup = path + QStringLiteral(".bak");
    const QByteArray file = testsupport::readFile(path);
    ASSERT_EQ(testsupport::readFile(backup), file);
    const QString read = rip::MsgLocalizer::getInstance().getFormatString(QStringLiteral("EJ1_FLE000_READ"), path);
    const QString reason = head(GetParam().reason);

    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        rip::AbJobEditor* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        settle(editor);
        visitTabs(editor, editor, QStringLiteral("editor"), [](const QString&) {});
        if (GetParam().page != nullptr) {
            QWidget* page = editor->findChild<QWidget*>(L(GetParam().page));
            QWidget* save = page ? page->findChild<QWidget*>(L(GetParam().saveButton)) : nullptr;
            ASSERT_NE(save, nullptr) << GetParam().page << " " << GetParam().saveButton;
            EXPECT_FALSE(save->isEnabled()) << "the set that cannot be read has nothing to save";
        }
        QString said = testsupport::guidanceText();
        if (GetParam().conditions) {
            rip::AbEditableConditionControler* conditions = nullptr;
            rip::AbConditionWindow* window = openConditions(editor, &conditions);
            ASSERT_NE(window, nullptr);
            visitTabs(window, window, QStringLiteral("conditions"), [](const QString&) {});
            // The condition window's own guidance holds what it says.
            said += testsupport::guidanceText();
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("bt290o030")), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([conditions] { return !conditions->isConditionWindowAlive(); }, 10000));
        }
        EXPECT_TRUE(said.contains(read) && said.contains(reason)) << said.toStdString();
        EXPECT_EQ(testsupport::readFile(path), file) << "shown";
        EXPECT_EQ(testsupport::readFile(backup), file) << "shown";
        ASSERT_TRUE(ok ? pressOk(editor) : pressCancel(editor)) << messages().toStdString();
        EXPECT_EQ(testsupport::readFile(path), file);
        EXPECT_EQ(testsupport::readFile(backup), file);
        EXPECT_EQ(i_watch.take(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSetsTest, ::testing::ValuesIn(KINDS), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.what);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return name.toStdString();
});

} // namespace
