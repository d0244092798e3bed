// The setting tabs of the condition window as the operator uses them: shown offscreen over a
// condition of a real store (the profile database the build made), their buttons pressed with
// the mouse, the editor's jobs held by a stand-in editor, the messages recorded as the window
// would show them.

#include "rip/adjust/AdjustStoreScope.h"
#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionControlers.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/condition/ConditionTabClasses.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/db/ProfileDbFixture.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorConditionLink.h"
#include "rip/editor/EditorControler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/stat/AppStat.h"
#include "support/UndefinedTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using rip::XmlEdit;
using rip::XmlPrint;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The condition window as the store reaches it: every message recorded as "kind text".
struct RecordingWindow final : rip::IfConditionWindow
{
    void showAdvice(const QString& t) override { shown << "advice " + t; }
    void showError(const QString& t) override { shown << "error " + t; }
    void showInfo(const QString& t) override { shown << "info " + t; }
    void showQuietInfo(const QString& t) override { shown << "quiet " + t; }
    void showWarning(const QString& t) override { shown << "warning " + t; }
    QWidget* getGuidance() override { return nullptr; }
    void showForwardAnimation() override {}
    void showForwardReverseAnimation() override {}
    void showReverseAnimation() override {}
    void showReverseForwardAnimation() override {}
    void startProgress() override {}
    void stopProgress() override {}
    void setWindowEnabled(bool) override {}
    void toFront() override {}
    // Holds the messages in the order they came, so a test can compare the whole list and thereby
    // also prove that nothing else was shown. Tests that press more than once clear it in between.
    QStringList shown;
};

// The open job editor: the documents and selections a test gives it, and what it was told.
class HeldEditor final : public rip::AbJobEditor
{
public:
    // The getters hand out the very objects the test holds, not copies. What a tab applies
    // therefore shows up directly in the test's own jobs and print document, and a test that wants
    // to prove "unchanged" has to clone them before the press.
    std::shared_ptr<XmlPrint> getEditingPrintParam() const override { return print; }
    std::shared_ptr<rip::AbXmlArea> getEditingAreaParam() const override { return area; }
    QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const override { return all; }
    QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const override { return image; }
    QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const override { return colour; }
    QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const override { return cut; }
    void rearrangeJobs() override { told << "rearrange"; }
    void refreshParamRelatedColleague(const rip::AbXmlProperty& doc) override
    {
        // Tells the documents apart by their runtime type; whatever is neither a print nor an edit
        // document is recorded as the area.
        told << (dynamic_cast<const XmlPrint*>(&doc) ? "refresh print"
                 : dynamic_cast<const XmlEdit*>(&doc) ? "refresh edit"
                                                      : "refresh area");
    }
    void reportProfileChanged() override { told << "profile"; }

    // The layout's print and area documents are there from the start, while the job lists begin
    // empty, which stands for an empty layout with nothing selected. The lists are independent: a
    // job put in one selection is not in "all" unless the test adds it there too.
    std::shared_ptr<XmlPrint> print = std::make_shared<XmlPrint>();
    std::shared_ptr<rip::AbXmlArea> area = std::make_shared<rip::XmlAreaF>();
    QList<std::shared_ptr<XmlEdit>> all, image, colour, cut;
    QStringList told;
};

std::shared_ptr<cmn::DimDouble> dim(double w, double h)
{
    return std::make_shared<cmn::DimDouble>(w, h);
}

// Gives each test a store for printer 1 with one condition, "Poster", a recording window and an
// editor without jobs. A test fills the editor's lists, opens a tab with show(), clicks with
// press(), and then checks the window's messages, the editor's log, the documents and the saved
// files.
class ConditionTabTest : public dbtest::ProfileDbFixture
{
protected:
    void SetUp() override
    {
        ProfileDbFixture::SetUp();
        rip::JobDocumentClasses::registerClasses();
        rip::ProfileDbClasses::registerClasses();
        rip::ConditionClasses::registerClasses();
        rip::ConditionTabClasses::registerClasses();
        // These instances are shared by the whole process, so what an earlier test left in them is
        // dropped before this test builds its own.
        rip::ClConditionControlers::disposeInstance();
        adjusttest::disposeStores();
        printer(1, L("010201"));
        rip::EditorControler::disposeInstance();
        // The tabs reach the editor as the workstation links them.
        rip::EditorConditionLink::install();
        // The factory hands out the address of a member of this fixture, so it must not outlive
        // the test; TearDown replaces it with an empty one. It has to be set before the condition
        // window is created below.
        rip::AbEditableConditionControler::setConditionWindowFactory(
            [this](int, int) -> rip::IfConditionWindow* { return &window; });
        ASSERT_TRUE(store().addCondition(L("Poster"), true, nullptr));
        store().createConditionWindow();
        // The controller gets a plain pointer. The fixture keeps its own and deletes the editor in
        // TearDown.
        editor = new HeldEditor();
        rip::EditorControler::getInstance().i_edtrJob = editor;
    }

    void TearDown() override
    {
        // The tabs were created with a pointer to the store, so they go first, while the store
        // still exists. In a test that never called show() the pointer is null and the delete does
        // nothing.
        delete pane;
        // Cleared before the delete, so the controller never holds a pointer to a deleted editor.
        rip::EditorControler::getInstance().i_edtrJob = nullptr;
        delete editor;
        // store() goes through the controllers' instance, so this has to come before that instance
        // is disposed of.
        store().notifyConditionWindowClosed();
        rip::AbEditableConditionControler::setConditionWindowFactory({});
        rip::ClConditionControlers::disposeInstance();
        adjusttest::disposeStores();
        rip::IfConditionEditor::install(nullptr);
        rip::EditorControler::disposeInstance();
        ProfileDbFixture::TearDown();
    }

    // Looks the controller up anew on each call, and condition() does the same with the
    // condition's name, so neither keeps a pointer from before a change.
    rip::AbEditableConditionControler& store() { return *rip::ClConditionControlers::getInstance().getControler(1); }
    std::shared_ptr<rip::PropCondition> condition() { return store().getProperty(L("Poster")); }

    // The tab of that class shown on the condition, as the tab group hands it over.
    rip::AbPropAppliablePanel* show(const char* className, const char* name)
    {
        // Made at the first call and then reused, so a test that shows several tabs collects them
        // in one widget.
        if (!pane)
            pane = new QTabWidget();
        auto* tab = rip::AbPropAppliablePanel::createTab(L(className), nullptr, L(name), pane, &store());
        // Switches the apply buttons on whatever profiles are installed, so a test can press them.
        // The flag and the target are set before forceDisp, which brings the buttons up to date
        // with them.
        tab->forceApplyEnabled(true);
        tab->forceSetTarget(condition());
        tab->forceDisp();
        pane->resize(500, 600);
        // The pane must really be shown: isVisible() is false for a child as long as one of its
        // parents is hidden.
        pane->show();
        return tab;
    }

    // A failed ASSERT leaves only this helper, and the calling test runs on into its own checks.
    void press(rip::AbPropAppliablePanel* tab, const char* button)
    {
        auto* b = tab->findChild<QPushButton*>(L(button));
        ASSERT_NE(b, nullptr) << button;
        // A disabled button ignores the click, and a test that expects no change would then pass
        // without having tested anything.
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Builds the expected text with the application's own localizer, so the checks compare message
    // keys and arguments and do not depend on the wording. The arguments fill the format in the
    // order given.
    static QString msg(const char* key, QStringList args = {})
    {
        QVariantList v;
        for (const QString& a : args)
            v.append(a);
        return rip::MsgLocalizer::getInstance().getFormatString(L(key), v);
    }

    // By default 100 by 50 at a ratio of 50 %, which makes the job 200 by 100 at full scale.
    static std::shared_ptr<XmlEdit> job(double w = 100.0, double h = 50.0, double ratio = 50.0)
    {
        auto e = std::make_shared<XmlEdit>();
        e->setRotate(0);
        e->setScale(dim(w, h));
        e->setScaleRatio(dim(ratio, ratio));
        return e;
    }

    // Reads the bytes from disk, past the documents the condition holds in memory. A file that
    // cannot be opened gives an empty array, not a failed test.
    static QByteArray fileOf(const rip::PropCondition& c, const QString& name)
    {
        QFile f(QDir(c.getDir()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    RecordingWindow window;
    HeldEditor* editor = nullptr;
    QTabWidget* pane = nullptr;
};

} // namespace

TEST_F(ConditionTabTest, EveryTabShowsWithoutAnUndefinedCaption)
{
    const QList<std::pair<const char*, const char*>> tabs{
        {"ClPropImagePanel", "pl___t200"},    {"ApPropImagePanel", "pl___t200"},    {"RpPropImagePanel", "pl___t200"},
        {"KivClPropColorPanel", "pl___t201"}, {"KivApPropColorPanel", "pl___t201"}, {"KivRpPropColorPanel", "pl___t201"},
        {"KivClPropPrintPanel", "pl___t202"}, {"KivApPropPrintPanel", "pl___t202"}, {"KivRpPropPrintPanel", "pl___t202"},
        {"PropCutPanel", "pl___t210"},        {"PropAreaPanel", "pl___p500"}};
    for (const auto& [cls, name] : tabs) {
        auto* tab = show(cls, name);
        // As the window localises its map: the tab's title from its name.
        rip::ComponentMapper map;
        map.addComponent(tab);
        map.localize();
        pane->setCurrentWidget(tab);
        // Lets the pending show and layout events run before the captions are read.
        QApplication::processEvents();
        EXPECT_FALSE(pane->tabText(pane->indexOf(tab)).isEmpty()) << cls;
        EXPECT_FALSE(tab->getInfoPanels().isEmpty()) << cls;
        for (QPushButton* b : tab->findChildren<QPushButton*>())
            EXPECT_FALSE(b->text().isEmpty()) << cls << " " << qPrintable(b->objectName());
    }
    // Done once after the loop, when the pane holds all the tabs shown above.
    EXPECT_EQ(testsupport::undefinedTexts(pane), QStringList());
}

TEST_F(ConditionTabTest, AFailingPreconditionWarnsForEveryFailedTestAndChangesNothing)
{
    auto* tab = show("KivClPropColorPanel", "pl___t201");
    auto edit = condition()->getEditParam();
    // These changes are made only in the document in memory and are not saved; the tab checks the
    // same object.
    edit->setRgbProfileName(L("Missing RGB.icm"));
    edit->setCmykProfileName(L("Missing CMYK.icm"));
    edit->setColorAdjustFile(L("Gone"));
    auto target = job();
    // A set name of the job's own, different from the condition's, so that an apply that went
    // ahead would be seen.
    target->setColorAdjustFile(L("Own"));
    editor->colour = {target};
    editor->all = {target};
    editor->print->setDeviceProfile(7, L("Layout profile"));
    // The editor hands out the originals, so only clones taken before the press can show whether
    // something was written into them.
    const auto printBefore = std::dynamic_pointer_cast<XmlPrint>(editor->print->clone());
    const auto jobBefore = std::dynamic_pointer_cast<XmlEdit>(target->clone());

    press(tab, "bt212o034");

    // The three warnings must come first and in this order: RGB, CMYK, colour adjustment. More may
    // follow, as the loop below allows, but only warnings, so neither a success message nor an
    // error can slip in.
    EXPECT_EQ(window.shown.mid(0, 3),
              (QStringList{"warning " + msg("EJ1_JOB420_NO_RGB_PROFILE", {L("Poster")}),
                           "warning " + msg("EJ1_JOB421_NO_CMYK_PROFILE", {L("Poster")}),
                           "warning " + msg("EJ2_JOB410_NO_ADJ_COLOR", {L("Gone"), L("Poster")})}));
    for (const QString& line : window.shown)
        EXPECT_TRUE(line.startsWith(L("warning "))) << qPrintable(line);
    EXPECT_TRUE(editor->print->equals(printBefore.get()));
    EXPECT_TRUE(target->equals(jobBefore.get()));
    EXPECT_TRUE(editor->told.isEmpty());
}

// The condition's own sets must exist to be applied: its calibration and device-adjust set for
// the print tab, its cut set for the cut tab.
TEST_F(ConditionTabTest, ApplyingAConditionWhoseSetsAreGoneWarnsAndChangesNothing)
{
    auto* print = show("KivClPropPrintPanel", "pl___t202");
    const std::shared_ptr<XmlPrint> conditionPrint = condition()->getPrintParam();
    // Calibration is switched on with a code for which this test makes no set, and the
    // device-adjust set "Gone" is not made either, so both checks have to fail in one press.
    conditionPrint->setCalibrationMode(1);
    conditionPrint->setCalibrationCode(99);
    conditionPrint->setDeviceAdjustSet(L("Gone"));
    auto target = job();
    editor->all = {target};
    const auto printBefore = std::dynamic_pointer_cast<XmlPrint>(editor->print->clone());
    press(print, "bt210o033");
    // Looks for each warning by itself, so their order and further messages beside them do not
    // matter. The cut tab below is held to exactly one.
    EXPECT_TRUE(window.shown.contains("warning " + msg("EJ1_JOB431_NO_CALIBRATION", {L("Poster")})));
    EXPECT_TRUE(window.shown.contains("warning " + msg("EJ2_JOB411_NO_ADJ_DEVICE", {L("Gone"), L("Poster")})));
    EXPECT_TRUE(editor->print->equals(printBefore.get()));
    EXPECT_TRUE(editor->told.isEmpty());

    // Without this the messages of the print tab would still be in the list and break the exact
    // comparison below.
    window.shown.clear();
    auto* cut = show("PropCutPanel", "pl___t210");
    condition()->getEditParam()->setCutFile(L("Gone"));
    editor->cut = {target};
    const auto jobBefore = std::dynamic_pointer_cast<XmlEdit>(target->clone());
    press(cut, "bt212o034");
    EXPECT_EQ(window.shown, QStringList{"warning " + msg("EJ2_JOB415_NO_ADJ_CUT", {L("Gone"), L("Poster")})});
    EXPECT_TRUE(target->equals(jobBefore.get()));
    EXPECT_TRUE(editor->told.isEmpty());
}

TEST_F(ConditionTabTest, ImageApplyMakesTheScaleFromTheJobsSizeAtFullScale)
{
    auto* tab = show("ClPropImagePanel", "pl___t200");
    auto edit = condition()->getEditParam();
    edit->setRotate(90);
    edit->setScaleRatio(dim(25.0, 50.0));
    auto target = job();
    editor->image = {target};
    editor->all = {target};

    press(tab, "bt211o034");

    // The job measures 200 by 100 at full scale (100 / 50 % and 50 / 50 %). Turned by 90 degrees
    // that is 100 by 200, and the condition's ratios of 25 % and 50 % make it 25 by 100. Without
    // the turn the result would be 50 by 50.
    EXPECT_DOUBLE_EQ(target->getScale()->getWidth(), 25.0);
    EXPECT_DOUBLE_EQ(target->getScale()->getHeight(), 100.0);
    // The jobs are rearranged for their new size before the editor is told to refresh.
    EXPECT_EQ(editor->told, (QStringList{"rearrange", "refresh edit"}));
    EXPECT_EQ(window.shown, QStringList{"quiet " + msg("IJ1_CND040_APPLY_IMAGE", {L("Poster")})});
}

TEST_F(ConditionTabTest, ImageActionsRefuseWithAnAdviceAndChangeNothing)
{
    auto* tab = show("ClPropImagePanel", "pl___t200");
    auto tiled = job();
    tiled->setTiling(true);
    // With a ratio of 0 the size at full scale cannot be worked out, as that would divide by 0.
    auto noRatio = job(100.0, 50.0, 0.0);
    struct Case
    {
        const char* what;
        const char* button;
        QList<std::shared_ptr<XmlEdit>> selected;
        const char* advice;
    };
    // In the first case a plain job stands before the tiled one: one unfit job must stop the whole
    // press, so the plain one stays as it was too. The last two cases share an advice because the
    // take needs exactly one job, and two are as wrong as none.
    const QList<Case> cases{
        {"a tiled colour job", "bt211o034", {job(), tiled}, "AJ0_CND051_CANT_APPLY_TO_TILING"},
        {"a scale ratio of 0", "bt211o034", {noRatio}, "AJ0_CND052_CANT_APPLY_NO_SCALE"},
        {"two jobs to take from", "bt215o037", {job(), job()}, "AJ0_CND030_1JOB_AT_IMAGE"},
        {"no job to take from", "bt215o037", {}, "AJ0_CND030_1JOB_AT_IMAGE"},
    };
    const QByteArray saved = fileOf(*condition(), L("EditParam.xml"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.shown.clear();
        editor->told.clear();
        editor->image = c.selected;
        QList<std::shared_ptr<XmlEdit>> before;
        // Cloned for each case right before the press, in the order of the selection, so the index
        // below pairs each job with its earlier state.
        for (const auto& j : c.selected)
            before.append(std::dynamic_pointer_cast<XmlEdit>(j->clone()));
        press(tab, c.button);
        EXPECT_EQ(window.shown, QStringList{"advice " + msg(c.advice)});
        for (int i = 0; i < c.selected.size(); ++i)
            EXPECT_TRUE(c.selected[i]->equals(before[i].get())) << i;
        EXPECT_TRUE(editor->told.isEmpty());
        EXPECT_EQ(fileOf(*condition(), L("EditParam.xml")), saved);
    }
}

// The apply buttons follow only the appliable flag (the condition's profile is installed); the
// take button and the tab's other buttons follow the selection and the hot-folder state.
TEST_F(ConditionTabTest, ApplyFollowsTheFlagAndTakeFollowsTheHotFolderState)
{
    struct Tab
    {
        const char* cls;
        const char* name;
        QStringList apply;
        const char* take;
    };
    const Tab tabs[] = {
        {"ClPropImagePanel", "pl___t200", {L("bt211o034"), L("bt213o035")}, "bt215o037"},
        {"KivClPropColorPanel", "pl___t201", {L("bt212o034"), L("bt213o035")}, "bt216o037"},
        {"KivClPropPrintPanel", "pl___t202", {L("bt210o033")}, "bt214o036"},
        {"PropCutPanel", "pl___t210", {L("bt212o034"), L("bt213o035")}, "bt216o037"},
        {"PropAreaPanel", "pl___p500", {L("bt210o033")}, "bt214o036"},
    };
    struct State
    {
        bool appliable;
        bool hotChanging;
        bool apply;
        bool take;
    };
    // All four combinations of the two inputs. The expected apply state equals the appliable flag
    // and the expected take state is the opposite of the hot-folder change, so a button that
    // listened to the wrong input would fail in at least one row.
    const State states[] = {
        {true, false, true, true},
        {false, false, false, true},
        {true, true, true, false},
        {false, true, false, false},
    };
    rip::AppStat& stat = rip::AppStat::getInstance();
    for (const Tab& t : tabs) {
        auto* tab = show(t.cls, t.name);
        for (const State& st : states) {
            SCOPED_TRACE(QStringLiteral("%1 appliable %2 hot %3").arg(L(t.cls)).arg(st.appliable).arg(st.hotChanging).toStdString());
            if (st.hotChanging)
                stat.setHotFolderChanging(true);
            tab->forceApplyEnabled(st.appliable);
            tab->forceDisp();
            // Repeats until the state reads as off, so it ends cleared even if one call were not
            // enough. It is done before the checks because an ASSERT that fails there leaves the
            // test, and the state would stay on for the tests that follow.
            while (stat.isHotFolderChanging())
                stat.setHotFolderChanging(false);
            for (const QString& apply : t.apply) {
                auto* b = tab->findChild<QPushButton*>(apply);
                ASSERT_NE(b, nullptr) << qPrintable(apply);
                EXPECT_EQ(b->isEnabled(), st.apply) << qPrintable(apply);
            }
            auto* take = tab->findChild<QPushButton*>(L(t.take));
            ASSERT_NE(take, nullptr);
            EXPECT_EQ(take->isEnabled(), st.take);
        }
    }
}

TEST_F(ConditionTabTest, ATakeWithoutASelectedJobGivesAnAdviceAndChangesNothing)
{
    const QList<std::tuple<const char*, const char*, const char*>> takes{
        {"KivClPropColorPanel", "pl___t201", "bt216o037"},
        {"KivClPropPrintPanel", "pl___t202", "bt214o036"},
        {"PropCutPanel", "pl___t210", "bt216o037"}};
    // The layout has a job but no selection list has one: being in the layout is not enough for a
    // take.
    editor->all = {job()};
    // Read once before the loop, so every tab is compared with the same saved state and a write by
    // an earlier tab would still be noticed.
    const QByteArray edit = fileOf(*condition(), L("EditParam.xml"));
    const QByteArray print = fileOf(*condition(), L("PrintParam.xml"));
    for (const auto& [cls, name, button] : takes) {
        SCOPED_TRACE(cls);
        window.shown.clear();
        press(show(cls, name), button);
        EXPECT_EQ(window.shown, QStringList{"advice " + msg("AJ0_CND031_NO_SELECTED_JOB")});
        EXPECT_EQ(fileOf(*condition(), L("EditParam.xml")), edit);
        EXPECT_EQ(fileOf(*condition(), L("PrintParam.xml")), print);
    }
}

// Without the editor linked (a run that never registered the editor), the tabs meet no editor:
// though the controller holds an editor with a job selected in every tab, each take advises as
// with nothing selected, tells that editor nothing and leaves the condition's files as saved.
TEST_F(ConditionTabTest, WithoutTheEditorLinkedATakeFindsNoJobAndChangesNothing)
{
    const QList<std::tuple<const char*, const char*, const char*, const char*>> takes{
        {"ClPropImagePanel", "pl___t200", "bt215o037", "AJ0_CND030_1JOB_AT_IMAGE"},
        {"KivClPropColorPanel", "pl___t201", "bt216o037", "AJ0_CND031_NO_SELECTED_JOB"},
        {"KivClPropPrintPanel", "pl___t202", "bt214o036", "AJ0_CND031_NO_SELECTED_JOB"},
        {"PropCutPanel", "pl___t210", "bt216o037", "AJ0_CND031_NO_SELECTED_JOB"}};
    // The same job stands in all four lists, so a tab that did reach this editor would find
    // exactly one selected job and its take would go ahead.
    editor->all = editor->image = editor->colour = editor->cut = {job()};
    // Has to come after SetUp, which made the link.
    rip::IfConditionEditor::install(nullptr);
    const QByteArray edit = fileOf(*condition(), L("EditParam.xml"));
    const QByteArray print = fileOf(*condition(), L("PrintParam.xml"));
    for (const auto& [cls, name, button, advice] : takes) {
        SCOPED_TRACE(cls);
        window.shown.clear();
        press(show(cls, name), button);
        EXPECT_EQ(window.shown, QStringList{"advice " + msg(advice)});
        EXPECT_TRUE(editor->told.isEmpty());
        EXPECT_EQ(fileOf(*condition(), L("EditParam.xml")), edit);
        EXPECT_EQ(fileOf(*condition(), L("PrintParam.xml")), print);
    }
}

TEST_F(ConditionTabTest, CutTakeStoresTheJobsCutSettingsAndTheLayoutsDryingInTheConditionsFiles)
{
    auto* tab = show("PropCutPanel", "pl___t210");
    auto source = job();
    source->setCutFile(L(""));
    source->setCutDetectMark(2);
    source->setCutRepeatCounts(3);
    editor->cut = {source};
    editor->all = {source};
    // The drying settings belong to the layout's print document and not to the job. The take
    // therefore has to write two files: the cut marks and counts go to the edit parameters, the
    // drying to the print parameters.
    editor->print->setAfterPrintDry(true);
    editor->print->setAfterPrintDryTime(5);

    press(tab, "bt216o037");

    EXPECT_EQ(window.shown, QStringList{"quiet " + msg("IJ1_CND054_UPDATE_CUT", {L("Poster")})});
    // What the next hot-folder file takes: the store's condition read from disk.
    condition()->disposeParams();
    // disposeParams has dropped the documents in memory, so the getters read the files again;
    // without it these checks would pass even if nothing had been saved.
    EXPECT_EQ(condition()->getEditParam()->getCutDetectMark(), 2);
    EXPECT_EQ(condition()->getEditParam()->getCutRepeatCounts(), 3);
    EXPECT_EQ(condition()->getPrintParam()->getAfterPrintDry(), true);
    EXPECT_EQ(condition()->getPrintParam()->getAfterPrintDryTime(), 5);

    // And applied again to another job and layout.
    auto other = job();
    editor->cut = {other};
    // A new print document, so that the 5 checked below can only come from the condition and is
    // not left over from the take.
    editor->print = std::make_shared<XmlPrint>();
    // The condition's documents were dropped and read again above, so the tab is given the
    // condition anew before the apply.
    tab->forceSetTarget(condition());
    window.shown.clear();
    press(tab, "bt212o034");
    EXPECT_EQ(other->getCutDetectMark(), 2);
    EXPECT_EQ(other->getCutRepeatCounts(), 3);
    EXPECT_EQ(editor->print->getAfterPrintDryTime(), 5);
    EXPECT_EQ(window.shown, QStringList{"quiet " + msg("IJ1_CND053_APPLY_CUT", {L("Poster")})});
}

TEST_F(ConditionTabTest, AFailedSaveShowsTheErrorAndLeavesTheConditionAsSaved)
{
    auto* tab = show("PropCutPanel", "pl___t210");
    const std::shared_ptr<XmlEdit> kept = condition()->getEditParam();
    // Saved with a count of 1 first, so that the 3 of the job below can be told from the state
    // that must survive.
    kept->setCutRepeatCounts(1);
    ASSERT_TRUE(condition()->saveEditParam());
    const QByteArray print = fileOf(*condition(), L("PrintParam.xml"));
    // The edit document's file cannot be written: a folder stands in its place.
    const QString path = QDir(condition()->getDir()).filePath(L("EditParam.xml"));
    ASSERT_TRUE(QFile::remove(path));
    // A file cannot be opened for writing where a directory of the same name stands, so the save
    // fails.
    ASSERT_TRUE(QDir().mkdir(path));

    auto source = job();
    source->setCutFile(L(""));
    source->setCutRepeatCounts(3);
    editor->cut = {source};
    editor->print->setAfterPrintDryTime(5);
    press(tab, "bt216o037");

    EXPECT_EQ(window.shown, QStringList{"error " + msg("EJ1_FLE001_SAVE", {path})});
    // Checks the object itself and then its value: the condition still hands out the same
    // document, and the 3 that could not be saved has not been left in it.
    EXPECT_EQ(condition()->getEditParam(), kept);
    EXPECT_EQ(kept->getCutRepeatCounts(), 1);
    // The drying time of 5 must not reach the print file either: when the edit document cannot be
    // saved, the take does not store the other half.
    EXPECT_EQ(fileOf(*condition(), L("PrintParam.xml")), print);
}

TEST_F(ConditionTabTest, ColourApplyToSomeJobsCarriesThePrintSettingsAndRenamesTheSetsOfTheOthers)
{
    auto* tab = show("KivClPropColorPanel", "pl___t201");
    auto edit = condition()->getEditParam();
    edit->setColorReplaceFile(L(""));
    edit->setSpecialColorAdjustFile(L(""));
    auto selected = job();
    auto other = job();
    other->setColorReplaceFile(L("Old replace"));
    editor->colour = {selected};
    editor->all = {selected, other};
    // Differs from the condition's device profile, so the apply really changes the profile of the
    // layout. That change is what reaches beyond the selected job.
    editor->print->setDeviceProfile(7, L("Layout profile"));
    editor->print->setAfterPrintDryTime(5);

    press(tab, "bt212o034");

    const QString name = L("Poster");
    // Both messages are expected in this order, since the colour apply takes the print settings
    // along before it reports itself.
    EXPECT_EQ(window.shown, (QStringList{"quiet " + msg("IJ1_CND042_APPLY_PRINT", {name}),
                                         "quiet " + msg("IJ1_CND041_APPLY_COLOR", {name})}));
    EXPECT_EQ(editor->told, (QStringList{"profile", "refresh edit"}));
    EXPECT_EQ(editor->print->getDeviceProfileName(), condition()->getPrintParam()->getDeviceProfileName());
    // Of the print document only the profile side is carried over; the drying time set above
    // stays.
    EXPECT_EQ(editor->print->getAfterPrintDryTime(), 5);
    EXPECT_EQ(selected->getRgbProfileName(), edit->getRgbProfileName());
    // The layout's profile changed under a job that was not selected: its set follows the condition.
    EXPECT_EQ(other->getColorReplaceFile(), L(""));
    // Only the set name follows in the unselected job. Its RGB profile is still its own, which
    // separates this apply from the one on the print tab.
    EXPECT_NE(other->getRgbProfileName(), edit->getRgbProfileName());
}

TEST_F(ConditionTabTest, PrintApplyReachesEveryJobOfTheLayoutWhateverIsSelected)
{
    auto* tab = show("KivClPropPrintPanel", "pl___t202");
    auto selected = job();
    auto other = job();
    // Only one of the two jobs is selected, so an apply that went by the selection would miss the
    // other.
    editor->colour = {selected};
    editor->all = {selected, other};

    press(tab, "bt210o033");

    const QString rgb = condition()->getEditParam()->getRgbProfileName();
    // The jobs are made without an RGB profile name. If the condition's were empty too, the
    // comparisons below would hold without any apply.
    ASSERT_FALSE(rgb.isEmpty());
    EXPECT_EQ(selected->getRgbProfileName(), rgb);
    EXPECT_EQ(other->getRgbProfileName(), rgb);
    EXPECT_EQ(editor->print->getDeviceProfileName(), condition()->getPrintParam()->getDeviceProfileName());
    // Only the final entry is checked, so other reports may come before it; the log must not be
    // empty, as last() needs an entry.
    EXPECT_EQ(editor->told.last(), L("refresh print"));
}

TEST_F(ConditionTabTest, TheSpecialColourPanelShowsOnlyForAConditionWithASpecialColourSet)
{
    auto* tab = show("KivClPropColorPanel", "pl___t201");
    QWidget* special = tab->findChild<QWidget*>(L("pl___p600"));
    QWidget* rendering = tab->findChild<QWidget*>(L("pl___p140"));
    ASSERT_NE(special, nullptr);
    ASSERT_NE(rendering, nullptr);
    EXPECT_FALSE(special->isVisible());
    // The printer's default profile is of version 3.
    EXPECT_TRUE(rendering->isVisible());

    // Changed in memory only. The first switch is picked up through forceDisp, the switch back
    // through forceSetTarget alone, so both ways have to bring the panel up to date.
    condition()->getPrintParam()->setSpecialColorset(1);
    tab->forceDisp();
    EXPECT_TRUE(special->isVisible());
    condition()->getPrintParam()->setSpecialColorset(0);
    tab->forceSetTarget(condition());
    EXPECT_FALSE(special->isVisible());

    // Without a condition both stay hidden.
    tab->forceSetTarget(nullptr);
    EXPECT_FALSE(rendering->isVisible());
}
