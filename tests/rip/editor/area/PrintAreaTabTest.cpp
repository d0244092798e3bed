// The print-area tab built as the flatbed editors build it, offscreen: the preset list, the
// editing group and its sub-panels, the viewer, the variants by model and the window settings.

#include "rip/editor/EditorTestSupport.h"
#include "rip/adjust/AdjustStoreScope.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/editor/area/AbClipPanel.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AbPrintAreaPanel.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/area/AreaListPanel.h"
#include "rip/editor/area/OrgPanel.h"
#include "rip/editor/area/PrintAreaFactory.h"
#include "rip/editor/area/PrintAreaGroup.h"
#include "rip/editor/area/viewer/AbAreaImageDelegator.h"
#include "rip/editor/area/viewer/AbAreaImagePanel.h"
#include "rip/editor/area/viewer/AbPainterAreaIndicator.h"
#include "rip/properties/AbPropModel.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/LogCapture.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/TestSupport.h"
#include "support/UndefinedTexts.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/XmlEnv.h"
#include "rip/resource/ResourceLoader.h"

#include <QDir>

#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include <iostream>

#include <gtest/gtest.h>

using editortest::FLAT;
using editortest::L;
using rip::AbPropArea;

namespace {


// Numbers under which SetUp registers the printers. They must differ from each other and from
// FLAT, because open() picks the printer, and with it the tab's variant, by this number alone.
constexpr int FIX_ORG = 3;  // 040203, as 040201
constexpr int DETECT = 4;   // 060102
constexpr int STANDARD2 = 5; // 040202
constexpr int UNKNOWN = 6;  // 0999
constexpr int FIX_ORG_OWN = 7; // 040201

// Fixture that opens the tab for a chosen printer and drives it through its widgets. The helpers
// look widgets up by component name and read results from the preset selected in the list, so they
// work only after open() has returned a tab.
class PrintAreaTabTest : public editortest::EditorTest
{
protected:
    // Prepares the environment from the outside in: old stores go first, then the base fixture,
    // the area classes, the printers, the picture and the message presenter. No tab is built here;
    // each test calls open() when its presets and settings are ready.
    void SetUp() override
    {
        // The adjustment stores a test before made in its own installation go with it.
        adjusttest::disposeStores();
        EditorTest::SetUp();
        rip::AreaClasses::registerClasses();
        // The flatbed printer with its model's own largest area (1860 x 1010).
        addPrinter(FLAT, "0302", "01");
        addPrinter(FIX_ORG, "0402", "03");
        addPrinter(DETECT, "0601", "02");
        addPrinter(STANDARD2, "0402", "02");
        addPrinter(FIX_ORG_OWN, "0402", "01");
        // This printer gets its TestModel directly and not through addPrinter, which would ask
        // AbPropModel for a model made from the code. It serves the case in which the factory
        // returns no tab.
        auto unknown = std::make_shared<jobdocs::TestModel>(L("0999"), false);
        auto printer = std::make_shared<rip::PrinterEnv>(L("0999"), L("01"), L("00"), L("X"), L("X"));
        printer->setPropModel(unknown);
        models.add(UNKNOWN, printer, unknown);
        // Puts a status under the test's control behind the detection printer; the detection test
        // sets its reading to imitate what the printer reports.
        stats.insert(DETECT, std::make_shared<editortest::SteeredStat>());
        // The installation's pictures, the placement sample among them.
        const QString images = rip::XmlEnv::getInstance()->queryImageDir_();
        // The directory has to exist before the copy, as QFile::copy creates none. An existing
        // target is not replaced.
        QDir().mkpath(images);
        QFile::copy(testsupport::sourceDir() + QStringLiteral("/resources/Image/OmitRect.png"),
                    images + QStringLiteral("/OmitRect.png"));
        // Dropped after the picture is in place, so that a loader made earlier does not stay in
        // use for this test.
        rip::ResourceLoader::disposeInstance();
        // Takes the place of the real presenter, so messages and questions are recorded and
        // answered by script instead of waiting for a user. The one it replaces is kept for
        // TearDown.
        presenter = std::make_shared<rip::ScriptedMsgPresenter>();
        oldPresenter = rip::MsgIssue::setPresenter(presenter);
    }

    // Takes down in the reverse direction: the widgets go while the stores and models they refer
    // to still exist, and the stores are disposed last. Deleting the pane is harmless if a test
    // never opened one, since the pointer starts as null.
    void TearDown() override
    {
        delete pane;
        rip::MsgIssue::setPresenter(oldPresenter);
        EditorTest::TearDown();
        adjusttest::disposeStores();
    }

    // Builds the model from its code and sub code and hands the same object to the printer and to
    // the models table, so a flag set on the model through the table also holds for the printer.
    void addPrinter(int n, const char* code, const char* sub)
    {
        const rip::ModelItem item(L(code), L(sub), L("M"));
        std::shared_ptr<rip::AbPropModel> model = rip::AbPropModel::newInstance(item);
        auto printer = std::make_shared<rip::PrinterEnv>(L(code), L(sub), L("00"), L("M"), L("M"));
        printer->setPropModel(model);
        models.add(n, printer, model);
    }

    // The tab of printer n on the area document named so, shown.
    rip::AbPrintAreaPanel* open(int n, const QString& presetName = QString())
    {
        // Method and printer are set before the tab is created: create() is not told the printer
        // number, so the variant has to come from the controler's current state.
        controler().setMethod(0);
        controler().setPrinterNo(n);
        // Deletes the pane of an earlier call together with its tab, which allows opening several
        // printers in one test. Pointers to widgets taken before this call are invalid afterwards.
        delete pane;
        pane = new QTabWidget();
        pane->resize(1000, 800);
        tab = rip::PrintAreaFactory::getInstance().create(nullptr, L("pl___p500"), pane);
        // Leaves before a document is made, so doc still holds the one of the previous call, if
        // there was any. The empty pane is deleted by the next open() or by TearDown.
        if (tab == nullptr)
            return nullptr;
        doc = newDoc<rip::XmlAreaF>(n);
        doc->setPrintAreaName(presetName.isNull() ? QString() : presetName);
        if (presetName.isNull())
            doc->setPrintAreaName(L(""));
        // The document needs its printer and preset name before it becomes the target, and the
        // target must be set before the display is refreshed, since the tab picks the selected
        // preset from that name.
        tab->forceSetTarget(doc);
        tab->forceDisp();
        rip::ComponentLocalizer::getInstance().localizeFromComponent(tab);
        pane->show();
        // Layout sizes, visibility and key events are only meaningful on a shown window, so the
        // tests start after it has been exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane));
        return tab;
    }

    rip::AreaListPanel* list() const { return tab->getListPanel(); }
    rip::PrintAreaControler* store() const { return controler().getPrintAreaControler(); }
    // Searches the whole subtree and returns the first match or null. Names repeat between panels:
    // sn_______1 exists in the clip panel and in the origin panel, so pass the panel meant and not
    // the tab.
    QWidget* part(QWidget* in, const char* name) const { return in->findChild<QWidget*>(L(name)); }
    rip::AbClipPanel* clip() const { return panel<rip::AbClipPanel>("pl___p502"); }
    // A part of the tab by its component name (the panels have no meta-object of their own).
    template <class T>
    T* panel(const char* name) const
    {
        // The lookup goes by QWidget and the class is checked by the cast. Null means either that
        // no such part exists or that it has another type; the variant test relies on this to show
        // that a panel is absent.
        return dynamic_cast<T*>(tab->findChild<QWidget*>(L(name)));
    }
    rip::AbLengthSpinnerExPanel* spinner(QWidget* in, const char* name) const
    {
        return dynamic_cast<rip::AbLengthSpinnerExPanel*>(part(in, name));
    }
    // Reads the widget's rows in order and not the store, so an index in the result is also a row
    // of the list, which select() depends on.
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < list()->getList()->count(); ++i)
            out << list()->getList()->item(i)->text();
        return out;
    }
    // Matches the spelling exactly, letter case included; a name not listed gives the index -1.
    void select(const QString& name) { list()->getList()->setSelectedIndex(names().indexOf(name)); }
    // Types a length into a spinner and commits it.
    void enter(rip::AbLengthSpinnerExPanel* s, double mm) { s->setLength(mm); }
    // Takes the user's way, typing the name and clicking the add button, so name checks, questions
    // and saving all run. Answers to an expected question must be given to the presenter
    // beforehand.
    void add(const QString& name)
    {
        dynamic_cast<QLineEdit*>(part(list(), "xf700____"))->setText(name);
        QTest::mouseClick(dynamic_cast<QPushButton*>(part(list(), "bt702o006")), Qt::LeftButton);
    }
    // A preset of the flatbed store that may be changed, written to its file.
    void addPreset(const QString& name, double x, double y, double scan, double feed)
    {
        // Calls the base class's function of the same name, then marks the preset removable, which
        // is what enables editing. After saving, the loaded object is dropped so that the tab has
        // to read the file. A failed save only leaves this helper, not the calling test.
        std::shared_ptr<AbPropArea> p = JobDocsTest::addPreset(name, x, y, scan, feed);
        p->set(L(AbPropArea::REMOVABLE), true);
        ASSERT_TRUE(p->saveProperty());
        areaStore->disposeProperty(name);
    }
    // Reads the loaded object, so unsaved changes show here; tests of what is on disk dispose the
    // property first and ask the store.
    double value(const char* key) const { return list()->getSelectedProperty()->getDouble(L(key)); }
    QString msg(const char* key) const { return rip::MsgLocalizer::getInstance().getString(L(key)); }

    // Owns the tab, which is its only page; deleting the pane deletes the tab too.
    QTabWidget* pane = nullptr;
    // Not owned here. Valid until the next open() or TearDown, and null after a model without a
    // variant.
    rip::AbPrintAreaPanel* tab = nullptr;
    std::shared_ptr<rip::XmlAreaF> doc;
    std::shared_ptr<rip::ScriptedMsgPresenter> presenter;
    std::shared_ptr<rip::IfMsgPresenter> oldPresenter;
};

// Checks the chosen variant by the dynamic types of viewer and clip panel and by which sub-panels
// exist. The origin and policy panels belong to the standard variant alone.
TEST_F(PrintAreaTabTest, EachModelGetsItsVariantAndAnUnknownModelNone)
{
    struct Case
    {
        const char* what;
        int printer;
        const char* viewer;
        const char* clip;
        bool origin;
    };
    const Case cases[] = {
        {"030201 standard", FLAT, "AreaImagePanel", "ClipPanel", true},
        {"040202 standard", STANDARD2, "AreaImagePanel", "ClipPanel", true},
        {"040203 fixed origin", FIX_ORG, "FixOrgAreaImagePanel", "FixOrgClipPanel", false},
        {"060102 detection", DETECT, "DetectAreaImagePanel", "DetectClipPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(c.printer), nullptr);
        // The pointer is dereferenced so that typeid gives the dynamic type. The name may be
        // decorated by the compiler, so the class name is searched for within it and not compared
        // whole.
        const std::string viewer = typeid(*tab->getAreaImagePanel()).name();
        EXPECT_NE(viewer.find(c.viewer), std::string::npos) << viewer;
        // "AreaImagePanel" is also found inside "FixOrgAreaImagePanel", so the standard rows need
        // this second search to rule the fixed-origin viewer out. In the fixed-origin row it looks
        // for a doubled prefix, which does not occur.
        EXPECT_EQ(viewer.find(std::string("FixOrg") + c.viewer) != std::string::npos, false);
        const std::string clipClass = typeid(*clip()).name();
        EXPECT_NE(clipClass.find(c.clip), std::string::npos) << clipClass;
        EXPECT_EQ(panel<rip::OrgPanel>("pl___p503") != nullptr, c.origin);
        EXPECT_EQ(panel<rip::PolicyPanel>("pl___p504") != nullptr, c.origin);
        EXPECT_EQ(pane->indexOf(tab), 0);
        QTabWidget* group = tab->getGroup()->forceGetAreaTab();
        // Three pages stand for clipping, origin and policy; without an origin only clipping
        // remains.
        EXPECT_EQ(group->count(), c.origin ? 3 : 1);
    }
    // Emptied first, so that any line found afterwards comes from this one attempt.
    testlog::appLog()->clear();
    EXPECT_EQ(open(UNKNOWN), nullptr);
    EXPECT_FALSE(testlog::appLog()->lines().isEmpty()) << "the missing class is logged";
}

// A preset that is not removable must not be changed by any route, so the test goes through the
// buttons, the spinners and the viewer's listeners.
TEST_F(PrintAreaTabTest, OpeningWithoutAPresetSelectsTheReadOnlyDefault)
{
    ASSERT_NE(open(FLAT), nullptr);
    const QString standard = store()->getDefaultPropertyName();
    EXPECT_EQ(doc->getPrintAreaName(), standard);
    ASSERT_TRUE(list()->getSelectedProperty());
    EXPECT_FALSE(list()->getSelectedProperty()->getBoolean(L(AbPropArea::REMOVABLE)));
    EXPECT_FALSE(tab->getGroup()->getUpdateButton()->isEnabled());
    EXPECT_FALSE(part(list(), "bt701o007")->isEnabled());
    for (const char* name : {"bt___v007", "sn_______1", "sn_______2", "sn_______3", "sn_______4"})
        EXPECT_FALSE(part(clip(), name)->isEnabled()) << name;
    for (const char* name : {"sn_______1", "bt___v019s", "bt___v020f"})
        EXPECT_FALSE(part(panel<rip::OrgPanel>("pl___p503"), name)->isEnabled()) << name;
    // Without listeners neither dragging in the viewer nor its scale panel can alter the preset,
    // which disabling the spinners alone would not prevent.
    EXPECT_TRUE(tab->getAreaImagePanel()->getViewer()->getMouseListeners().isEmpty());
    EXPECT_TRUE(tab->getAreaImagePanel()->getScaleViewerPanelListeners().isEmpty());
    // Adding stays possible, because a new preset is how a user gets from the read-only default to
    // one that can be edited.
    EXPECT_TRUE(part(list(), "bt702o006")->isEnabled());
}

// The document says "half", the list "Half". The match ignores case, and the document then takes
// the listed spelling, so later lookups by exact name succeed.
TEST_F(PrintAreaTabTest, ADocumentNameInOtherLetterCaseSelectsTheListedPreset)
{
    addPreset(L("Half"), 0, 0, 900, 500);
    ASSERT_NE(open(FLAT, L("half")), nullptr);
    EXPECT_EQ(doc->getPrintAreaName(), L("Half"));
    EXPECT_EQ(list()->getList()->currentItem()->text(), L("Half"));
    EXPECT_TRUE(tab->getGroup()->getUpdateButton()->isEnabled());
    EXPECT_FALSE(tab->getAreaImagePanel()->getViewer()->getMouseListeners().isEmpty());
}

// The steps build on each other: the width of 860 left by the second entry is the basis for the
// centred origin further down, so their order matters.
TEST_F(PrintAreaTabTest, EntriesWriteOnlyChangesAndTheCorrectionsFollow)
{
    addPreset(L("Half"), 1000, 0, 500, 500);
    ASSERT_NE(open(FLAT, L("Half")), nullptr);
    rip::AbClipPanel* c = clip();
    // The stored width, entered again: nothing is written or corrected (10 would become 25.4).
    list()->getSelectedProperty()->set(L(AbPropArea::AREA_SCAN), 10.0);
    // The 10 was put into the preset directly, past the spinner, so only this entry could have
    // raised it to the minimum. That it stays shows that an equal value triggers no correction.
    enter(spinner(c, "sn_______1"), 10.0);
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), 10.0);
    // A width past the far edge of 1860 is cut there.
    enter(spinner(c, "sn_______1"), 900.0);
    // The offset of 1000 stays and the width yields: 1860 - 1000 = 860. The spinner must be
    // refreshed as well, or it would go on showing the 900 typed.
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), 860.0);
    EXPECT_EQ(spinner(c, "sn_______1")->getLength(), 860.0);
    // A negative offset becomes 0 and nothing more.
    enter(spinner(c, "sn_______3"), -5.0);
    EXPECT_EQ(value(AbPropArea::AREA_X), 0.0);
    // An origin typed beyond the print area is held at its size and shown so.
    auto* org = panel<rip::OrgPanel>("pl___p503");
    enter(spinner(org, "sn_______2"), 700.0);
    // The limit is the preset's own feed size of 500, not the largest area's 1010.
    EXPECT_EQ(value(AbPropArea::ORG_Y), 500.0);
    EXPECT_EQ(spinner(org, "sn_______2")->getLength(), 500.0);
    // The centre button stores half the width; pressed twice it changes nothing more.
    QTest::mouseClick(dynamic_cast<QPushButton*>(part(org, "bt___v020s")), Qt::LeftButton);
    // Half of the corrected width: 860 / 2 = 430.
    EXPECT_EQ(value(AbPropArea::ORG_X), 430.0);
    // The other button puts the scan origin back to 0.
    QTest::mouseClick(dynamic_cast<QPushButton*>(part(org, "bt___v019s")), Qt::LeftButton);
    EXPECT_EQ(value(AbPropArea::ORG_X), 0.0);
    // A placement policy chosen is stored as a whole number.
    auto* policy = panel<rip::PolicyPanel>("pl___p504");
    // Goes through the radio button, so the value 2 comes from the panel's own handling and not
    // from the test.
    policy->getRadio(rip::PolicyPanel::RDO_FEED_BACK)->click();
    EXPECT_EQ(list()->getSelectedProperty()->getInteger(L(AbPropArea::PLCY_FEED)), 2);
    // The default button gives the whole largest area.
    QTest::mouseClick(dynamic_cast<QPushButton*>(part(c, "bt___v007")), Qt::LeftButton);
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), 1860.0);
    EXPECT_EQ(value(AbPropArea::AREA_X), 0.0);
}

// Covers adding from both sides: what a new preset takes over, and which names or counts are
// refused without touching the list or the disk.
TEST_F(PrintAreaTabTest, AddingSavesTheValuesShownAndRefusesTheDefaultNameAndAFullStore)
{
    addPreset(L("Half"), 0, 0, 900, 500);
    ASSERT_NE(open(FLAT, L("Half")), nullptr);
    // Left unsaved on purpose. The new preset must take the 400 shown, while Half must return to
    // the 500 in its file.
    enter(spinner(clip(), "sn_______2"), 400.0);
    add(L("Quarter"));
    EXPECT_EQ(doc->getPrintAreaName(), L("Quarter"));
    EXPECT_EQ(list()->getList()->currentItem()->text(), L("Quarter"));
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), 900.0);
    EXPECT_EQ(value(AbPropArea::AREA_FEED), 400.0);
    // The file exists right after adding, without the update button.
    EXPECT_TRUE(QFileInfo::exists(store()->getPropertyPath(L("Quarter"))));
    EXPECT_TRUE(part(list(), "bt701o007")->isEnabled());
    // The unsaved change of the preset selected before is gone.
    EXPECT_EQ(store()->getProperty(L("Half"))->getDouble(L(AbPropArea::AREA_FEED)), 500.0);

    const QStringList before = names();
    // The upper-case form is tried too, since the default name is reserved regardless of letter
    // case. Each attempt must give exactly one message, hence the clearing before it.
    for (const QString& name : {store()->getDefaultPropertyName(), store()->getDefaultPropertyName().toUpper()}) {
        presenter->clear();
        add(name);
        EXPECT_EQ(names(), before) << name.toStdString();
        ASSERT_EQ(presenter->messages().size(), 1) << name.toStdString();
        EXPECT_EQ(presenter->messages().first().text, msg("EJ0_PRP003_CANT_USE"));
    }
    // Looks at the default itself after both attempts: a replacement made from the current preset
    // would have been removable.
    const rip::AbPropArea* shipped = store()->getProperty(store()->getDefaultPropertyName()).get();
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->getBoolean(L(AbPropArea::REMOVABLE))) << "the default stays read-only";

    presenter->clear();
    // A preset's name becomes part of its file path, so a name with a slash is refused with one
    // message and the list stays as it was.
    add(L("bad/name"));
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(names(), before);

    // A full store: 300 presets listed, the 301st is refused.
    for (int i = names().size(); i < 300; ++i)
        ASSERT_TRUE(write(store()->getPropertyPath(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'))), "x=1\n"));
    // The files were written past the store, so it must list the directory again to count them.
    // Numbering starts at the present count: with 3 presets listed, P003 to P299 add 297 and make
    // 300.
    ASSERT_TRUE(store()->listupProperties());
    presenter->clear();
    add(L("One more"));
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(presenter->messages().first().text, msg("AJ0_PRP005_MAX_OVER"));
    // The refusal must come before anything is written.
    EXPECT_FALSE(QFileInfo::exists(store()->getPropertyPath(L("One more"))));
}

// The selected preset Half supplies the width of 900, and the existing Wide has 1800, so the width
// of Wide tells whether it was replaced.
TEST_F(PrintAreaTabTest, AddingUnderAnExistingNameAsksAndOnlyYesReplaces)
{
    addPreset(L("Half"), 0, 0, 900, 500);
    addPreset(L("Wide"), 0, 0, 1800, 500);
    ASSERT_NE(open(FLAT, L("Half")), nullptr);
    // Only 0 means yes. It comes last because it replaces Wide; after that the other answers could
    // no longer be told apart by the 1800. The 900 copied in the last round also shows that the
    // refusals left Half selected.
    for (int answer : {1, 2, -1, 0}) {
        SCOPED_TRACE(answer);
        presenter->clear();
        presenter->addAnswers({answer});
        add(L("Wide"));
        ASSERT_EQ(presenter->questions().size(), 1);
        // The question is put together from two messages, the first one with the preset's name
        // filled in.
        EXPECT_EQ(presenter->questions().first().text,
                  rip::MsgIssue::concat(cmn::MessageFormat::format(msg("IJ1_FLE004_EXIST"), L("Wide")),
                                        msg("CJ0_FLE005_OVERWRITE")));
        const double scan = store()->getProperty(L("Wide"))->getDouble(L(AbPropArea::AREA_SCAN));
        EXPECT_EQ(scan, answer == 0 ? 900.0 : 1800.0);
    }
    // Only after the replacement does the document point to Wide.
    EXPECT_EQ(doc->getPrintAreaName(), L("Wide"));
}

// Follows one preset through its ways of ending an edit: leaving it, saving it, discarding it and
// removing it.
TEST_F(PrintAreaTabTest, RemovingSelectsTheDefaultAndUnsavedChangesAreDropped)
{
    addPreset(L("Half"), 0, 0, 900, 500);
    addPreset(L("Wide"), 0, 0, 1800, 500);
    ASSERT_NE(open(FLAT, L("Half")), nullptr);
    enter(spinner(clip(), "sn_______1"), 700.0);
    // Leaving Half drops its unsaved 700, so coming back shows the 900 of the file.
    select(L("Wide"));
    select(L("Half"));
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), 900.0) << "read from the file again";

    // Saved by the update button.
    enter(spinner(clip(), "sn_______1"), 700.0);
    QTest::mouseClick(tab->getGroup()->getUpdateButton(), Qt::LeftButton);
    // Forgetting the loaded object forces the next access to read the file, which proves that the
    // button wrote the 700 and did not just keep it in memory.
    store()->disposeProperty(L("Half"));
    EXPECT_EQ(store()->getProperty(L("Half"))->getDouble(L(AbPropArea::AREA_SCAN)), 700.0);

    // Discarded by the editor: the loaded object is forgotten.
    select(L("Half"));
    // The 600 is never saved, so after the discard the store must deliver the 700 written before.
    enter(spinner(clip(), "sn_______1"), 600.0);
    tab->forcePropertyDispose();
    EXPECT_EQ(store()->getProperty(L("Half"))->getDouble(L(AbPropArea::AREA_SCAN)), 700.0);

    presenter->clear();
    QTest::mouseClick(dynamic_cast<QPushButton*>(part(list(), "bt701o007")), Qt::LeftButton);
    EXPECT_TRUE(presenter->questions().isEmpty()) << "no question before a removal";
    EXPECT_FALSE(names().contains(L("Half")));
    EXPECT_FALSE(QFileInfo::exists(store()->getPropertyPath(L("Half"))));
    // The selection falls back to the default, which is read-only, so removing and updating are
    // disabled again.
    EXPECT_EQ(doc->getPrintAreaName(), store()->getDefaultPropertyName());
    EXPECT_FALSE(part(list(), "bt701o007")->isEnabled());
    EXPECT_FALSE(tab->getGroup()->getUpdateButton()->isEnabled());
}

// On this variant one axis at a time is centred and its offset is computed, so that offset's
// spinner is disabled while the other stays open to the user.
TEST_F(PrintAreaTabTest, TheFixedOriginChoiceCentresTheChosenAxis)
{
    ASSERT_NE(open(FIX_ORG), nullptr);
    // The default preset cannot be edited, so the choice is made on a new one.
    add(L("Mine"));
    rip::AbClipPanel* c = clip();
    auto* scan = dynamic_cast<cmn::StoppableRadioButton*>(part(c, "rb___c819"));
    auto* feed = dynamic_cast<cmn::StoppableRadioButton*>(part(c, "rb___c820"));
    ASSERT_TRUE(scan->isChecked()) << "a new preset is centred across";
    EXPECT_FALSE(part(c, "sn_______3")->isEnabled());
    EXPECT_TRUE(part(c, "sn_______4")->isEnabled());
    // Entered before the switch to the feed axis, so that the centring has a length shorter than
    // the largest area to work with.
    enter(spinner(c, "sn_______2"), 300.0);
    feed->click();
    const std::shared_ptr<AbPropArea> p = list()->getSelectedProperty();
    // Choosing one axis must also release the other: 2 marks the centred axis, 0 the free one.
    EXPECT_EQ(p->getInteger(L(AbPropArea::FIX_ORG_FEED)), 2);
    EXPECT_EQ(p->getInteger(L(AbPropArea::FIX_ORG_SCAN)), 0);
    EXPECT_TRUE(part(c, "sn_______3")->isEnabled());
    EXPECT_FALSE(part(c, "sn_______4")->isEnabled());
    // With the largest length of 420 and an entry of 300 the offset becomes 60.
    EXPECT_EQ(value(AbPropArea::AREA_Y), (420.0 - 300.0) / 2) << "centred along the feed axis";
    // The viewer of this variant keeps its step at 1 mm.
    EXPECT_TRUE(tab->getAreaImagePanel()->getMovementChooser()->isHidden());
    EXPECT_EQ(tab->getAreaImagePanel()->getKeyMovValue(), 1.0);
}

// Goes through three reports of the printer: none, an unusable width and a width without a length.
// Only the last may change the preset.
TEST_F(PrintAreaTabTest, DetectionTakesTheMediaSizeFromTheSteeredStatus)
{
    ASSERT_NE(open(DETECT), nullptr);
    add(L("Media"));
    rip::AbClipPanel* c = clip();
    QWidget* get = part(c, "bt___o041");
    ASSERT_NE(get, nullptr);
    EXPECT_TRUE(get->isVisibleTo(c)) << "placed beside the default button";
    editortest::SteeredStat& stat = *stats[DETECT];
    // Hands the panel the button's event directly. The presenter is cleared first, so the messages
    // counted belong to this press alone.
    const auto press = [&] {
        presenter->clear();
        c->update(get, cmn::ComponentEvent(cmn::ComponentEvent::ActionPerformed, get));
    };
    // Makes a new status for each report. The first two arguments carry the detected width and
    // length, and -1 stands for one not detected.
    const auto report = [&](qint64 scan, qint64 feed) {
        stat.reading = std::make_shared<editortest::SteeredStat::Status>(stat);
        stat.reading->notifyMediaStatus(scan, feed, 0.0f, 1, 0, 0, 0, 0);
    };
    const double w = value(AbPropArea::AREA_SCAN);
    stat.reading.reset();
    press();
    EXPECT_TRUE(presenter->messages().isEmpty()) << "no status, nothing";
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), w);

    // Without a width the report is rejected as a whole; the length of 100 is not taken over
    // either.
    report(-1, 100);
    press();
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(presenter->messages().first().text, msg("EJ0_EDT300_PRINT_AREA_WRONG"));
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), w);

    // A missing length is accepted. The width of 305 is centred on the largest 605, (605 - 305) /
    // 2 = 150, while the length fills the whole 505 from offset 0.
    report(305, -1);
    press();
    ASSERT_EQ(presenter->messages().size(), 1);
    EXPECT_EQ(presenter->messages().first().text, msg("IJ0_EDT301_PRINT_AREA_GOTTEN"));
    EXPECT_EQ(value(AbPropArea::AREA_SCAN), 305.0);
    EXPECT_EQ(value(AbPropArea::AREA_X), 150.0);
    EXPECT_EQ(value(AbPropArea::AREA_FEED), 505.0) << "no length detected: the whole length";
    EXPECT_EQ(value(AbPropArea::AREA_Y), 0.0);
    EXPECT_EQ(value(AbPropArea::ORG_X), 0.0);
}

// Ties the viewer to the preset in three ways: its size follows the table, its listeners follow
// the presence of a preset, and its key step follows the chooser.
TEST_F(PrintAreaTabTest, TheViewerFollowsThePresetAndTheStepChooser)
{
    addPreset(L("Half"), 0, 0, 900, 500);
    ASSERT_NE(open(FLAT, L("Half")), nullptr);
    rip::AbAreaImagePanel* viewer = tab->getAreaImagePanel();
    // The table fills the viewer at one resolution (the fit adds one pixel each way).
    const std::shared_ptr<cmn::DimDouble> dpi = viewer->getViewer()->getDpi();
    ASSERT_TRUE(dpi);
    const rip::AbInfArea& t = *tab->getInfArea();
    // Pixels times 25.4 divided by the resolution give millimetres. The tolerance is one and a
    // half pixels in the same unit, enough for the extra pixel and rounding; the height also
    // counts the rests above and below the table.
    EXPECT_NEAR(viewer->getViewer()->width() * 25.4 / dpi->getWidth(), t.getTableSize().getWidth(), 1.5 * 25.4 / dpi->getWidth());
    EXPECT_NEAR(viewer->getViewer()->height() * 25.4 / dpi->getHeight(),
                t.getTableSize().getHeight() + t.getTableTopRestTotal() + t.getTableBottomRestTotal(),
                1.5 * 25.4 / dpi->getHeight());
    // Without a preset it takes no room.
    viewer->forceSetTarget(nullptr);
    EXPECT_EQ(viewer->getViewer()->size(), QSize(0, 0));
    EXPECT_TRUE(viewer->getViewer()->getMouseListeners().isEmpty());
    // The preset is set again because the key press at the end has to find one to change.
    viewer->forceSetTarget(list()->getSelectedProperty());
    cmn::StoppableComboBox* chooser = viewer->getMovementChooser();
    QStringList texts;
    for (int i = 0; i < chooser->count(); ++i)
        texts << chooser->itemText(i);
    // The order matters, as the test chooses steps by index: 0 is 0.01, 2 the initial 1 and 3 is
    // 10.
    EXPECT_EQ(texts, (QStringList{L("0.01"), L("0.1"), L("1"), L("10"), L("100")}));
    EXPECT_EQ(chooser->currentIndex(), 2);
    // The indicators show as many decimals as the step needs: none for 1 or 10, two for 0.01.
    EXPECT_EQ(viewer->getIndicatorPainterH()->getDcmlKeyMov(), 0);
    chooser->setCurrentIndex(0);
    EXPECT_EQ(viewer->getIndicatorPainterH()->getDcmlKeyMov(), 2);
    EXPECT_EQ(viewer->getIndicatorPainterV()->getDcmlKeyMov(), 2);
    EXPECT_EQ(viewer->getKeyMovValue(), 0.01);
    chooser->setCurrentIndex(3);
    EXPECT_EQ(viewer->getIndicatorPainterH()->getDcmlKeyMov(), 0);
    EXPECT_EQ(viewer->getKeyMovValue(), 10.0);
    // "Left" on the focused viewer moves the origin by the step.
    const double before = value(AbPropArea::ORG_X);
    // The key goes to the inner scale panel, which handles it. Moving left increases the stored
    // origin, since it is counted from the right.
    QTest::keyClick(viewer->getScaleViewerPanel(), Qt::Key_Left);
    EXPECT_EQ(value(AbPropArea::ORG_X), before + 10.0);
}

TEST_F(PrintAreaTabTest, TheDividersAreRestoredAndWrittenBack)
{
    // The settings are written before the tab is opened and then applied by loadProperty, which
    // open() does not call itself.
    rip::PropEditorWindow& settings = rip::PropEditorWindow::getInstance();
    settings.set(L(rip::PropEditorWindow::AREA_SPLIT_MAIN), qint32(250));
    settings.set(L(rip::PropEditorWindow::AREA_SPLIT_EDIT), qint32(350));
    ASSERT_NE(open(FLAT), nullptr);
    tab->loadProperty();
    EXPECT_EQ(tab->getSplitMain()->sizes().first(), 250);
    EXPECT_EQ(tab->getSplitEdit()->sizes().first(), 350);
    const int main = tab->getSplitMain()->sizes().first();
    // QSplitter fits requested sizes to the room it has, so the result may differ from main + 40.
    // The stored value is therefore compared with the size really in effect.
    tab->getSplitMain()->setSizes({main + 40, 100});
    tab->updateProperty();
    EXPECT_EQ(settings.getInteger(L(rip::PropEditorWindow::AREA_SPLIT_MAIN)), tab->getSplitMain()->sizes().first());
    // The divider that was not moved must be written back unchanged.
    EXPECT_EQ(settings.getInteger(L(rip::PropEditorWindow::AREA_SPLIT_EDIT)), 350);
}

// A model that shows offsets from the left-top corner, in an inch environment: the left-top
// converter, the left-top inch strips and the inch steps; the stored values stay right-bottom.
TEST_F(PrintAreaTabTest, ALeftTopModelInInchesShowsFromTheFarCorner)
{
    // The corner flag and the unit are set before open(), because the indicator painters and the
    // step list are chosen for them when the tab is built.
    models.getModelProperty(STANDARD2)->set(L(rip::AbPropModel::AREA_DISP_ORG_LT), true);
    rip::XmlEnv::getInstance()->setLengthUnit(1);
    ASSERT_NE(open(STANDARD2), nullptr);
    add(L("Mine"));
    rip::AbAreaImagePanel* viewer = tab->getAreaImagePanel();
    EXPECT_NE(dynamic_cast<rip::PainterAreaIndicatorHLTinch*>(viewer->getIndicatorPainterH()), nullptr);
    EXPECT_NE(dynamic_cast<rip::PainterAreaIndicatorVLTinch*>(viewer->getIndicatorPainterV()), nullptr);
    EXPECT_EQ(viewer->getMovementChooser()->itemText(0), L("0.25"));
    // The initial step shows inches but is kept in millimetres: one inch is 25.4.
    EXPECT_EQ(viewer->getKeyMovValue(), 25.4);
    // The scan offset is shown from the far edge: typed 0 there, the area ends at the far edge.
    enter(spinner(clip(), "sn_______1"), 200.0);
    enter(spinner(clip(), "sn_______3"), 0.0);
    const double largest = tab->getInfArea()->getMaxArea().getWidth();
    EXPECT_NEAR(value(AbPropArea::AREA_X) + value(AbPropArea::AREA_SCAN), largest, 1e-9);
    // The unit belongs to the shared XmlEnv instance, not to the tab, so it is put back.
    rip::XmlEnv::getInstance()->setLengthUnit(0);
}

// Every variant shows its captions; with TOVRA_SCREENS_DIR set (under xvfb) its picture is kept.
TEST_F(PrintAreaTabTest, EveryVariantShowsItsCaptions)
{
    for (auto [printer, name] : {std::pair{FIX_ORG_OWN, "print-area-040201.png"}, std::pair{DETECT, "print-area-060102.png"},
                                 std::pair{FLAT, "print-area-standard.png"}}) {
        // The name labels the trace in every round, but a picture is written only for the two
        // variants other than FLAT.
        SCOPED_TRACE(name);
        ASSERT_NE(open(printer), nullptr);
        add(L("Shown"));
        // 400 fits within the largest width of each of the three models, so no correction alters
        // it.
        enter(spinner(clip(), "sn_______1"), 400.0);
        pane->resize(1100, 850);
        // Runs the event loop for a moment, so that the resize and the repainting are done before
        // texts are read and the picture is taken.
        QTest::qWait(50);
        EXPECT_EQ(testsupport::undefinedTexts(pane), QStringList());
        const QString dir = qEnvironmentVariable("TOVRA_SCREENS_DIR");
        if (!dir.isEmpty() && printer != FLAT) {
            QDir().mkpath(dir);
            EXPECT_TRUE(pane->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name)));
        }
    }
}

} // namespace
