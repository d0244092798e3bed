// The tiling tab as the job editor builds it: its reports with their corrections and
// redisplays (recorded through a recording delegator and recording previews), the binding of a
// job, and its panels driven by real mouse and key events.

#include "EditorTestSupport.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/widgets/AbLengthTextField.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/FlTileEditPanel.h"
#include "rip/editor/image/IfTileExecMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/TileCornerPanel.h"
#include "rip/editor/image/TileDelegator.h"
#include "rip/editor/image/TileDivIndividualPanel.h"
#include "rip/editor/image/TileEditActions.h"
#include "rip/editor/image/TileEditMenus.h"
#include "cmn/action/ObservableAction.h"
#include "rip/editor/image/TileEditClasses.h"
#include "rip/editor/image/TileExecPanel.h"
#include "rip/editor/image/TileOverPanel.h"
#include "rip/editor/image/TilePrintPanel.h"
#include "rip/editor/image/TileSizeInfoPanel.h"
#include "rip/editor/image/TilePlaceParam.h"
#include "rip/editor/image/TileWorkPanel.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/editor/image/VrTileEditPanel.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "support/UndefinedTexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace editortest;

namespace {

using Log = std::shared_ptr<QStringList>;

// The division rules as the tab calls them: each operation is written down, then done.
class RecordingDelegator final : public rip::TileDelegator
{
public:
    // The log pointer is the one the fixture and both recording previews hold, so operations,
    // trace names and preview calls land in a single list in the order they happen. That is what
    // lets a test compare a whole report with one expected sequence.
    RecordingDelegator(rip::AbTileEditPanel* tab, Log log) : rip::TileDelegator(tab), i_log(std::move(log)) {}

// The name is written before the rule runs, so a step that fails still appears in the log. When
// the name equals the one in failing, a std::runtime_error is thrown in place of the real rule; an
// empty failing matches none, because a stringised operation name is never empty. Otherwise the
// real rule runs, so the job's edit parameters change just as they would with the plain delegator.
#define TILE_RECORD(op)                                                                                               \
    void op() override                                                                                                 \
    {                                                                                                                  \
        i_log->append(QStringLiteral(#op));                                                                            \
        if (failing == QStringLiteral(#op))                                                                            \
            throw std::runtime_error("the rule failed");                                                               \
        rip::TileDelegator::op();                                                                                      \
    }
    // The order of these lines has no effect on the log. An operation of the delegator that is not
    // wrapped here still runs but leaves no line, so a new one must be added before a test can
    // expect it.
    TILE_RECORD(initDivIntvl)
    TILE_RECORD(crctScanDivInterval)
    TILE_RECORD(crctFeedDivInterval)
    TILE_RECORD(crctScanPosition)
    TILE_RECORD(crctFeedPosition)
    TILE_RECORD(crctSelection)
    TILE_RECORD(createTileRotates)
    TILE_RECORD(updateTileRotates)
    TILE_RECORD(processEvenReverse)
    TILE_RECORD(createPositionTile)
    TILE_RECORD(addPositionTile)
    TILE_RECORD(clearPositionTile)
#undef TILE_RECORD
    bool crctWorkSize() override
    {
        // Written out by hand because it returns a value, which the void macro cannot pass on. It
        // does not look at failing, so this step cannot be made to fail from a test.
        i_log->append(QStringLiteral("crctWorkSize"));
        return rip::TileDelegator::crctWorkSize();
    }

    // Static, because the delegator is made by a factory inside the tab and the tests never hold
    // it. It therefore outlives a single test, and SetUp clears it so that a step made to fail in
    // one test does not fail in the next.
    static inline QString failing;

private:
    // Shared with the fixture; tests empty the list in place and never replace it, or the
    // recorders would go on writing into the old one.
    Log i_log;
};

// Stands in for the tile preview and only writes down what it is told, under the prefix "tile:".
// Nothing is drawn, so a test sees which calls reach the port and with which index, such as
// tile:scan=1.
class RecordingTilePreview final : public rip::AbTileEditPanel::TilePreviewPort
{
public:
    // The object name is the one the expected sequences hold for this preview: a redisplay shows
    // up as pl_____tp from the tab's trace, followed by tile:disp from the port itself.
    explicit RecordingTilePreview(Log log) : i_log(std::move(log)) { i_wdgt->setObjectName(QStringLiteral("pl_____tp")); }
    QWidget* widget() override { return i_wdgt; }
    void forceSetTarget(const std::shared_ptr<rip::EditJobStructure>&) override { i_log->append(QStringLiteral("tile:target")); }
    void forceDisp() override { i_log->append(QStringLiteral("tile:disp")); }
    void forceSetScanDivIndex(int i) override { i_log->append(QStringLiteral("tile:scan=%1").arg(i)); }
    void forceSetFeedDivIndex(int i) override { i_log->append(QStringLiteral("tile:feed=%1").arg(i)); }

private:
    Log i_log;
    // Created by the member initializer, so it already exists when the constructor body gives it
    // its name.
    QWidget* i_wdgt = new QWidget();
};

// The layout preview's counterpart, with the prefix "layout:". Besides the redraws it records the
// selected tile and the free placement flag, since the tab has to tell the preview about both.
class RecordingLayoutPreview final : public rip::AbTileEditPanel::LayoutPreviewPort
{
public:
    explicit RecordingLayoutPreview(Log log) : i_log(std::move(log)) { i_wdgt->setObjectName(QStringLiteral("pl_____lp")); }
    QWidget* widget() override { return i_wdgt; }
    // The four arguments are ignored; the log shows only that a target was handed over, not which
    // one.
    void forceSetTarget(const std::shared_ptr<rip::AbXmlArea>&, const std::shared_ptr<rip::XmlLayout>&,
                        const std::shared_ptr<rip::XmlPrint>&, const rip::EditJobLister::Jobs&) override
    {
        i_log->append(QStringLiteral("layout:target"));
    }
    void forceDisp() override { i_log->append(QStringLiteral("layout:disp")); }
    // The flag is written as a number, so the tests look for layout:free=0 and layout:free=1.
    void forceSetFreeLocation(bool on) override { i_log->append(QStringLiteral("layout:free=%1").arg(on)); }
    // An empty optional means that no tile is selected and is written as layout:select=none. A
    // point is written column first, so QPoint(2, 1) gives layout:select=2,1.
    void forceSetSelectedTile(const std::optional<QPoint>& t) override
    {
        i_log->append(t ? QStringLiteral("layout:select=%1,%2").arg(t->x()).arg(t->y()) : QStringLiteral("layout:select=none"));
    }
    // The drag limits leave no line on purpose: a report that also sets them would otherwise need
    // extra entries in the expected sequences.
    void forceSetMoveScanLimit(double, double) override {}
    void forceSetMoveFeedLimit(double, double) override {}

private:
    Log i_log;
    QWidget* i_wdgt = new QWidget();
};

// The roll printer: media of a width, and whether its size just changed.
class RollStat final : public rip::AbPrnStatControler
{
public:
    // The answers about ink and colours are fixed; only the two public fields below make a
    // difference to the tests, and a test may change them while the tab is open.
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool initPort() override { return true; }
    double getValidScan() override { return width; }
    bool isMediaSizeChanged() override { return changed; }
    // Handed out as the valid width of the media, in the same millimetres as the job sizes; 1000
    // lets the 1000 wide job of rollTab() fit exactly.
    double width = 1000.0;
    // Stays as the test sets it; asking for it does not reset it.
    bool changed = false;
};

// A 1000 x 800 mm job on a 1000 x 2000 mm table.
class TileEditTabTest : public EditorTest
{
protected:
    // The base fixture goes first because it provides the model settings used right after it. The
    // three factories have to be in place before a test builds its tab, since the tab takes its
    // delegator and previews from them.
    void SetUp() override
    {
        EditorTest::SetUp();
        flatModel->set(L(rip::AbPropModel::F_TILING), true);
        log = std::make_shared<QStringList>();
        // The factories capture this copy of the shared pointer and not the fixture, so a recorder
        // keeps the list alive by itself.
        Log l = log;
        rip::AbTileEditPanel::setDelegatorFactory(
            [l](rip::AbTileEditPanel* tab) { return std::make_unique<RecordingDelegator>(tab, l); });
        rip::AbTileEditPanel::setTilePreviewFactory(
            [l](rip::AbTileEditPanel*) { return std::make_unique<RecordingTilePreview>(l); });
        rip::AbTileEditPanel::setLayoutPreviewFactory(
            [l](rip::AbTileEditPanel*) { return std::make_unique<RecordingLayoutPreview>(l); });
        RecordingDelegator::failing.clear();
    }

    // Undoes SetUp in reverse: the pane goes first, while the editor and its documents are still
    // there, and the base fixture goes last. Deleting a null pane does nothing, so a test that
    // opened no tab could end here as well.
    void TearDown() override
    {
        delete pane;
        // The factories are static and would otherwise serve later tests with recorders that write
        // into this test's log. An empty function takes them out again.
        rip::AbTileEditPanel::setDelegatorFactory({});
        rip::AbTileEditPanel::setTilePreviewFactory({});
        rip::AbTileEditPanel::setLayoutPreviewFactory({});
        // The window settings live in one instance for the whole process. Dropping it keeps the
        // rule, gaps and divider positions that updateProperty() stores in one test from being
        // read back in the next.
        rip::PropEditorWindow::disposeInstance();
        EditorTest::TearDown();
    }

    // The tab of the flatbed family bound to one job of the given scaled size.
    rip::FlTileEditPanel* flatTab(double width = 1000, double height = 800, double tableW = 1000, double tableH = 2000)
    {
        // The steps build on each other: the job file must exist before an editor can be opened on
        // it, and the job object is taken from that editor. A test may call this once, because it
        // overwrites editor, area, job and pane.
        const QString key = newJob(L("poster.ps"));
        editor = open(FLAT, rip::MethodLiteral::IDX_COLOR, {key});
        EXPECT_NE(editor, nullptr);
        addPreset(L("Table"), 0, 0, tableW, tableH);
        area = newDoc<rip::XmlAreaF>(FLAT);
        // The area finds its table by this name, so it must equal the name of the preset added
        // above. The table size given by the caller limits intervals and overlaps later on; a 240
        // wide table, for instance, cuts a typed interval of 500 to 240.
        area->setPrintAreaName(L("Table"));
        job = editor->getJobLister().getJobs().first();
        // Set before the tab is bound, because binding replaces a 0 x 0 work area with the scaled
        // image. With the default size the work area becomes 0, 0, 1000, 800.
        job->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(width, height));
        pane = new QTabWidget();
        auto* tab = new rip::FlTileEditPanel(editor, L(rip::EditorTabs::PNL_TILE), pane, rip::AbJobEditor::JOB_EDIT_MODE_TILE);
        // The tab's trace writes into the same list as the recorders. Correction steps and panel
        // names such as pl_____ti therefore stand in the log between the delegator's operations,
        // in their true order.
        tab->setTrace([this](const QString& what) { log->append(what); });
        bind(tab);
        return tab;
    }
    void bind(rip::AbTileEditPanel* tab)
    {
        // Binds the flatbed area; the roll tab does its own binding, because area stays null
        // there. A test that wants to see the steps of the binding must call forceSetTarget()
        // directly, since the log is emptied at the end of this method.
        tab->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
        tab->forceDisp();
        log->clear();
    }
    // The roll family's tab bound to one 1000 x 800 mm job on a roll area.
    rip::VrTileEditPanel* rollTab()
    {
        // Dropped before the factory is replaced, so that no controller made by the earlier
        // factory stays in use for the roll printer.
        rip::PrnStatControlers::disposeInstance();
        // The printer ROLL answers with the fixture's own roll object, which a test can change at
        // any time; other printer numbers keep the controllers of the base fixture.
        rip::PrnStatControlers::setControlerFactory([this](int n) -> std::shared_ptr<rip::AbPrnStatControler> {
            return n == ROLL ? std::shared_ptr<rip::AbPrnStatControler>(roll) : stats.value(n);
        });
        const QString key = newJob(L("banner.ps"));
        editor = open(ROLL, rip::MethodLiteral::IDX_COLOR, {key});
        EXPECT_NE(editor, nullptr);
        // Here the editor's own area document is used instead of a new one, so a change made
        // through the tab, such as the centring, can be read back from rollArea. The cast gives
        // null if the editor holds an area of another kind, and the next line reports that.
        rollArea = std::dynamic_pointer_cast<rip::XmlAreaV>(editor->getEditingAreaParam());
        EXPECT_TRUE(rollArea);
        job = editor->getJobLister().getJobs().first();
        job->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(1000.0, 800.0));
        pane = new QTabWidget();
        auto* tab = new rip::VrTileEditPanel(editor, L(rip::EditorTabs::PNL_TILE), pane, rip::AbJobEditor::JOB_EDIT_MODE_TILE);
        tab->setTrace([this](const QString& what) { log->append(what); });
        tab->forceSetTarget(rollArea, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
        tab->forceDisp();
        // The lines of the binding are thrown away, so a test's first comparison sees only what it
        // caused itself.
        log->clear();
        return tab;
    }
    // The live edit parameters of the bound job, not a copy. A write here changes what the tab
    // works with but redisplays nothing; the test has to send a report or call forceDisp(). It
    // needs a job, so flatTab() or rollTab() must have run.
    rip::XmlEdit& edit() { return *job->getEditParam(); }
    // Gives the stored column widths (scan) or row heights (feed) as plain numbers. The length
    // comes from the division count and not from the stored list, so the two are checked against
    // each other: a count of 3 with 400 and 400 stored gives 400, 400, -1. Entries beyond the
    // count are left out, and a missing list gives -1 for each place.
    static QList<double> sizes(const rip::XmlEdit& e, bool scan)
    {
        const auto stored = scan ? e.getTileScanPositions() : e.getTileFeedPositions();
        const int count = (scan ? e.getTileScanDivision() : e.getTileFeedDivision()).value_or(0);
        QList<double> out;
        for (int i = 0; i < count; ++i)
            out.append(stored && i < stored->size() ? stored->at(i).value_or(-1) : -1);
        return out;
    }
    // Looks for the widget inside the named panel and not in the whole tab, because names repeat:
    // sn______s exists in pl___e421, pl___e422, pl___e040, pl___c826 and pl___e200. The first
    // match is returned; if the panel has none, the test is marked as failed and null comes back.
    template <class W>
    static W* find(QWidget* in, const char* panel, const char* name)
    {
        QWidget* p = in->findChild<QWidget*>(L(panel));
        EXPECT_NE(p, nullptr) << panel;
        for (W* w : p->findChildren<W*>(L(name)))
            return w;
        ADD_FAILURE() << panel << " has no " << name;
        return nullptr;
    }
    // The length fields are composite panels, so this returns the panel; type() and getTextField()
    // reach the line edit inside it.
    static rip::AbLengthSpinnerExPanel* spinner(QWidget* in, const char* panel, const char* name)
    {
        return find<rip::AbLengthSpinnerExPanel>(in, panel, name);
    }
    // A press and release on a check box's or radio button's indicator (a stretched button
    // takes clicks only on its indicator and text).
    static void clickIndicator(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    }
    // Types the text into the spinner's field as the operator does, ending with Enter.
    static void type(rip::AbLengthSpinnerExPanel* s, const QString& text)
    {
        // Goes through real key events, so the value passes the field's own parsing and the
        // panel's corrections before it is stored. Writing to edit() skips all of that.
        QLineEdit* field = s->getTextField();
        field->setFocus(Qt::TabFocusReason);
        // Selects the old text so that the keys replace it; without this, 10 typed into a field
        // that shows 30 would be joined to the 30.
        field->selectAll();
        // The keys go where the focus is (the spinner holds it for its field).
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : field;
        QTest::keyClicks(target, text);
        // Enter ends the entry. The tests read the stored value right after this call, so the
        // panel must have taken it over by then.
        QTest::keyClick(target, Qt::Key_Return);
    }
    // A 3 x 2 division (columns 400, 300, 300; rows 500, 300) with every tile printed.
    void divide3x2()
    {
        // Only the work area and the two intervals are written; columns and rows come into being
        // when reportPressDivideAppllied() is sent. Of 1000 x 800 these intervals make three
        // columns and two rows: with no overlap, 400, 400 and 200 wide and 500 and 300 high.
        rip::XmlEdit& e = edit();
        e.setTileWorkSize(std::make_shared<cmn::RectDouble>(0, 0, 1000, 800));
        e.setTileScanInterval(400.0);
        e.setTileFeedInterval(500.0);
    }

    // The one list that the delegator, both previews and the trace append to. Empty it with
    // clear(); assigning a new list would cut it off from them.
    Log log;
    BareEditor* editor = nullptr;
    // The first job of the editor's list; its edit parameters and its tile placements are the two
    // places where the tests look for results.
    std::shared_ptr<rip::EditJobStructure> job;
    // Set by flatTab() only, as rollArea is set by rollTab() only; in any one test the other of
    // the two is null.
    std::shared_ptr<rip::XmlAreaF> area;
    std::shared_ptr<rip::XmlAreaV> rollArea;
    // Made together with the fixture, so it is there before the controller factory first hands it
    // out, and a test can change its fields while the tab is open.
    std::shared_ptr<RollStat> roll = std::make_shared<RollStat>();
    QTabWidget* pane = nullptr;
};

// Builds the expected lists from plain literals; an empty list of items gives an empty list, which
// stands for a report that does nothing.
QStringList S(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* i : items)
        out.append(QString::fromLatin1(i));
    return out;
}

// Each report runs its corrections in order and redisplays what it names, in the tab's order.
TEST_F(TileEditTabTest, ReportsRunTheirStepsAndRedisplaysInOrder)
{
    rip::FlTileEditPanel* tab = flatTab();
    tab->getTilePane()->setCurrentIndex(1); // the layout page shows: the layout preview redraws
    log->clear();
    // The sending is a closure and not a method pointer, so a row can pass arguments or send
    // several reports and expect their lines one after the other.
    struct Row
    {
        const char* report;
        std::function<void()> send;
        QStringList expected;
    };
    // Reports that rebuild the grid begin by dropping the selected tile, since its column and row
    // may no longer exist afterwards.
    const QStringList deselect = S({"layout:select=none"});
    // The rows run in this order on one tab and one job, so the state carries over. The divide row
    // must stay first: it makes the columns, rows and placements that the later rows work on.
    const QList<Row> rows{
        {"divide", [&] { tab->reportPressDivideAppllied(); },
         deselect + S({"forceCrctInterval", "forceCrctOverlap", "initDivIntvl", "crctScanPosition", "crctFeedPosition",
                       "crctSelection", "createTileRotates", "createPositionTile", "pl_____ti", "pl___e421", "pl___e422",
                       "pl_____tp", "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"overlap side", [&] { tab->reportChangeOverlap(); },
         deselect + S({"forceCrctInterval", "forceCrctOverlap", "crctScanPosition", "crctFeedPosition", "crctSelection",
                       "updateTileRotates", "createPositionTile", "pl_____ti", "pl___e422", "pl___e440", "pl___c813",
                       "pl_____tp", "tile:disp", "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"overlap width", [&] { tab->reportChangeOverlapLength(); },
         deselect + S({"forceCrctInterval", "crctScanPosition", "crctFeedPosition", "crctSelection", "updateTileRotates",
                       "createPositionTile", "pl_____ti", "pl___e422", "pl___e440", "pl___c813", "pl_____tp", "tile:disp",
                       "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"work size", [&] { tab->reportChangeWorkSize(); },
         deselect + S({"forceCrctInterval", "forceCrctOverlap", "crctScanPosition", "crctFeedPosition", "crctSelection",
                       "updateTileRotates", "createPositionTile", "pl_____ti", "pl___e422", "pl_____tp", "tile:disp",
                       "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"column typed", [&] { tab->reportChangeScanDivInterval(); },
         deselect + S({"forceCrctInterval", "forceCrctOverlap", "crctScanDivInterval", "crctSelection",
                       "updateTileRotates", "createPositionTile", "pl_____ti", "pl___e422", "pl_____tp", "tile:disp",
                       "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"row typed", [&] { tab->reportChangeFeedDivInterval(); },
         deselect + S({"crctFeedDivInterval", "crctSelection", "updateTileRotates", "createPositionTile", "pl_____ti",
                       "pl___e422", "pl_____tp", "tile:disp", "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"preview work size", [&] { tab->reportChangeTilePrevWorkSize(); },
         deselect + S({"crctSelection", "updateTileRotates", "createPositionTile", "pl_____ti", "pl___e422", "pl___e020",
                       "pl___e040", "pl___c826", "pl_____lp", "layout:disp"})},
        {"preview line", [&] { tab->reportChangeTilePrevDivInterval(); },
         deselect + S({"createTileRotates", "createPositionTile", "pl_____ti", "pl___e422", "pl___e020", "pl___e040",
                       "pl_____lp", "layout:disp"})},
        {"preview corrections", [&] {
             // The tile preview may ask for single corrections while a line is being dragged;
             // these run the one rule each and redisplay nothing.
             tab->reportCrctScanPosition();
             tab->reportCrctFeedPosition();
             tab->reportCrctSelection();
         },
         S({"crctScanPosition", "crctFeedPosition", "crctSelection"})},
        {"indexes from the panel", [&] {
             // An index set in the individual panel is passed on to the tile preview and to
             // nothing else, so no panel name appears.
             tab->reportChangeScanDivIndex(1);
             tab->reportChangeFeedDivIndex(1);
         },
         S({"tile:scan=1", "tile:feed=1"})},
        {"tile picked", [&] { tab->reportChangeTilePrevPrintTileNo(); },
         S({"addPositionTile", "pl_____ti", "pl_____lp", "layout:disp"})},
        {"print order", [&] { tab->reportChangePrintOrder(); },
         S({"crctSelection", "createPositionTile", "layout:select=none", "pl_____ti", "pl_____tp", "tile:disp",
            "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"print list cleared", [&] { tab->reportPressPrintOrderClear(); },
         S({"clearPositionTile", "layout:select=none", "pl_____ti", "pl_____tp", "tile:disp", "pl___e020", "pl___e040",
            "pl_____lp", "layout:disp"})},
        {"cut line, numbers, corners", [&] {
             // Each of the three reports restacks the placements and redisplays the same two
             // parts, which makes four lines each and twelve in all.
             tab->reportChangePrintCutline();
             tab->reportChangePrintNumber();
             tab->reportChangeCorner();
         },
         S({"createPositionTile", "pl_____ti", "pl_____lp", "layout:disp", "createPositionTile", "pl_____ti",
            "pl_____lp", "layout:disp", "createPositionTile", "pl_____ti", "pl_____lp", "layout:disp"})},
        {"parting line, end of a drag", [&] {
             // Neither of these changes where a tile lies, so the layout preview is redrawn
             // without createPositionTile.
             tab->reportChangePrintParting();
             tab->reportEndPrevMotion();
         },
         S({"pl_____lp", "layout:disp", "pl_____lp", "layout:disp"})},
        {"work offsets", [&] {
             // The two differ in who must follow. An offset typed in the panel redraws the tile
             // preview; an offset dragged in the tile preview refreshes the panel pl___c826
             // instead, and the tile preview itself is left out.
             tab->reportChangeWorkOffset();
             tab->reportChangeTilePrevWorkOffset();
         },
         S({"pl_____tp", "tile:disp", "pl_____lp", "layout:disp", "pl___c826", "pl_____lp", "layout:disp"})},
        {"tile moved or turned", [&] {
             // The placement has already been changed by the sender, so it is only shown again; a
             // restack here would put the moved tile back.
             tab->reportChangeTileMove();
             tab->reportChangeTileRotate();
         },
         S({"pl_____ti", "pl_____lp", "layout:disp", "pl_____ti", "pl_____lp", "layout:disp"})},
        {"dragged in the layout preview", [&] { tab->reportChangePrevMove(); }, S({"pl_____ti", "pl___e040"})},
        {"selected in the layout preview", [&] { tab->reportChangePrevSelected(QPoint(2, 1)); },
         S({"layout:select=2,1", "pl___e020", "pl___e040", "pl_____lp", "layout:disp"})},
        {"edge", [&] { tab->reportChangeEdge(); }, {}},
        // The rotation panel writes the angle for the selected tile and reports it.
        {"menu rotation", [&] { tab->reportChangeActionRotate(90); },
         S({"pl_____ti", "pl_____lp", "layout:disp", "pl___e020"})},
        {"even reverse", [&] { tab->reportChangeEvenReverse(); },
         S({"processEvenReverse", "pl_____ti", "pl___e020", "pl_____lp", "layout:disp"})},
        {"free location", [&] { tab->reportChangeFreeLocation(); },
         deselect + S({"createPositionTile", "layout:free=0", "pl_____ti", "pl___e020", "pl___e040", "pl_____lp",
                       "layout:disp"})},
        {"rearrange", [&] { tab->reportPressRearrange(); },
         deselect + S({"createPositionTile", "pl_____ti", "pl___e040", "pl_____lp", "layout:disp"})},
    };
    // The divide row has no tile preview trace entry of its own twice: the port logs its disp.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.report);
        log->clear();
        // Puts back the work area and both intervals, so that a row does not start from values
        // that the corrections of an earlier row have changed. It writes to the parameters
        // directly and so adds nothing to the log cleared just before.
        divide3x2();
        row.send();
        // A copy, so that leaving out tile:disp for the divide row does not touch the shared list.
        QStringList got = *log;
        // The tile preview's own line follows the trace of its name; keep the expected rows short.
        if (QString::fromLatin1(row.report) == QStringLiteral("divide"))
            got.removeAll(QStringLiteral("tile:disp"));
        EXPECT_EQ(got, row.expected);
    }
    // Specify order: the placements are not restacked.
    edit().setTilePrintOrder(rip::TilePrintPanel::IDX_TILE_PRINT_SPECIFY);
    // In this order the operator picks the tiles, so a restack would lay out tiles that were not
    // picked. The "print order" row above shows the other case, where createPositionTile is
    // expected.
    log->clear();
    tab->reportChangePrintOrder();
    EXPECT_FALSE(log->contains(QStringLiteral("createPositionTile")));
    // Free location: cut line, numbers and corners restack nothing.
    edit().setTileFeedDivision(2);
    // With free placement on, the same corner report that gave createPositionTile in the rows
    // above must leave it out, or tiles placed by hand would lose their places.
    edit().setTileFreeLocation(true);
    log->clear();
    tab->reportChangeCorner();
    EXPECT_EQ(*log, S({"pl_____ti", "pl_____lp", "layout:disp"}));
}

TEST_F(TileEditTabTest, TheLayoutPreviewRedrawsOnlyWhileItsPageShows)
{
    rip::FlTileEditPanel* tab = flatTab();
    // Page 0 is the tile page, which shows first. The check guards the rest of the test, which
    // depends on the layout page being hidden.
    ASSERT_EQ(tab->getTilePane()->currentIndex(), 0);
    tab->reportChangePrintParting();
    // The log must be quite empty: not even the preview's name is traced while its page is hidden.
    // In the report table the same report gives pl_____lp and layout:disp, because page 1 shows
    // there.
    EXPECT_TRUE(log->isEmpty()) << log->join(QLatin1Char(' ')).toStdString();
    tab->getTilePane()->setCurrentIndex(1);
    EXPECT_TRUE(log->contains(QStringLiteral("layout:disp"))) << "turning to the layout page redraws it";
    log->clear();
    tab->getTilePane()->setCurrentIndex(0);
    EXPECT_FALSE(log->contains(QStringLiteral("layout:disp")));
}

TEST_F(TileEditTabTest, BindingAJob)
{
    // A work area of exactly 0 x 0 becomes the whole scaled image.
    rip::FlTileEditPanel* tab = flatTab(1000, 800);
    // flatTab() has already bound the job, so the replacement can be read at once.
    EXPECT_EQ(*edit().getTileWorkSize(), cmn::RectDouble(0, 0, 1000, 800));

    // 0 wide but 300 high stays.
    edit().setTileWorkSize(std::make_shared<cmn::RectDouble>(0, 0, 0, 300));
    // Only a work area with both sides 0 counts as not set; one side of 0 is kept as a stored
    // value.
    bind(tab);
    EXPECT_EQ(*edit().getTileWorkSize(), cmn::RectDouble(0, 0, 0, 300));

    // Columns and rows without any placement: the tiling starts afresh, tiled.
    edit().setTileWorkSize(std::make_shared<cmn::RectDouble>(0, 0, 1000, 800));
    edit().setTileScanDivision(2);
    edit().setTileFeedDivision(2);
    edit().setTileOverlap(10.0);
    edit().setTiling(false);
    // Removes the placements while the counts stay at 2 and 2. It is this mismatch that makes the
    // next binding reset the division.
    job->getPositionJob().clearTile();
    log->clear();
    // Called directly and not through bind(), which would empty the log before the checks below
    // could read it.
    tab->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
    // The columns go from 2 to 0, the overlap from 10 to 0, and tiling from off to on.
    EXPECT_EQ(edit().getTileScanDivision().value_or(-1), 0);
    EXPECT_EQ(edit().getTileOverlap().value_or(-1), 0.0);
    EXPECT_TRUE(edit().getTiling().value_or(false));
    // Compares the whole filtered list, so the preview must be told exactly once that free
    // placement is off.
    EXPECT_EQ(log->filter(QStringLiteral("layout:free")), S({"layout:free=0"}));

    // A work area beyond the image is cut, and the division follows in order.
    edit().setTileWorkSize(std::make_shared<cmn::RectDouble>(0, 0, 1500, 800));
    log->clear();
    tab->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
    // Keeps the correction and rule names and drops targets, panel names and redraws, so the order
    // of the steps can be compared without the displays between them.
    const QStringList steps = log->filter(QRegularExpression(QStringLiteral("^(crct|create|update|force)")));
    // The work area comes first because intervals, overlap and positions are worked out from it.
    // createPositionTile is expected twice when the binding had to cut the work area.
    EXPECT_EQ(steps, S({"crctWorkSize", "forceCrctInterval", "forceCrctOverlap", "crctScanPosition", "crctFeedPosition",
                        "crctSelection", "updateTileRotates", "createPositionTile", "createPositionTile"}));
    // 1500 is cut to the 1000 of the scaled image; the height of 800 already fits.
    EXPECT_EQ(edit().getTileWorkSize()->getWidth(), 1000.0);

    // Placed freely: binding does not restack.
    edit().setTileFreeLocation(true);
    log->clear();
    // The same binding as before, yet without a restack, because it would overwrite the places the
    // operator chose. The preview is still told of the mode.
    tab->forceSetTarget(area, editor->getEditingLayoutParam(), editor->getEditingPrintParam(), job);
    EXPECT_FALSE(log->contains(QStringLiteral("createPositionTile")));
    EXPECT_TRUE(log->contains(QStringLiteral("layout:free=1")));
}

TEST_F(TileEditTabTest, IndexesFollowAShrinkingGrid)
{
    rip::FlTileEditPanel* tab = flatTab();
    divide3x2();
    tab->reportPressDivideAppllied();
    ASSERT_EQ(edit().getTileFeedDivision().value_or(0), 2);
    // Indexes count from 0, so this picks the second of two rows, and the next line the third of
    // three columns.
    tab->reportChangeTilePrevFeedDivIndex(1);
    tab->reportChangeTilePrevScanDivIndex(2);
    EXPECT_EQ(tab->getIndividualPanel()->getFeedIndex(), 1);
    // One row: the feed index becomes the last row; the scan index stays.
    edit().setTileFeedInterval(800.0);
    // The interval now equals the work height of 800, so pressing the button leaves a single row.
    log->clear();
    tab->reportPressDivideAppllied();
    // Feed index 1 no longer exists with one row and falls back to 0. Three columns remain, so
    // scan index 2 is still valid and must not be touched.
    EXPECT_EQ(tab->getFeedDivIndex(), 0);
    EXPECT_EQ(tab->getScanDivIndex(), 2);
    EXPECT_EQ(tab->getIndividualPanel()->getFeedIndex(), 0);
    // The tile preview is told of the corrected index as well; otherwise it would go on marking a
    // row that is gone.
    EXPECT_TRUE(log->contains(QStringLiteral("tile:feed=0")));
    // No rows at all: 0, not -1.
    edit().setTileFeedDivision(0);
    edit().setTileScanDivision(0);
    tab->reportChangeTilePrevWorkSize();
    // The last index is the count less one, which would be -1 for a count of 0; the tab holds it
    // at 0.
    EXPECT_EQ(tab->getFeedDivIndex(), 0);
    EXPECT_EQ(tab->getScanDivIndex(), 0);
}

TEST_F(TileEditTabTest, AFailingStepIsLoggedAndTheTabStaysUsable)
{
    rip::FlTileEditPanel* tab = flatTab();
    divide3x2();
    // This rule runs after the corrections and before the first redisplay, so a missing pl_____ti
    // shows that the report stopped right there.
    RecordingDelegator::failing = QStringLiteral("createPositionTile");
    // The exception must be caught within the tab, because a report is normally sent from an event
    // handler, and Qt does not support exceptions thrown out of those.
    EXPECT_NO_THROW(tab->reportPressDivideAppllied());
    EXPECT_FALSE(log->contains(QStringLiteral("pl_____ti"))) << "the report stops at the failing step";
    RecordingDelegator::failing.clear();
    log->clear();
    tab->reportPressDivideAppllied();
    EXPECT_TRUE(log->contains(QStringLiteral("pl_____ti")));
    // The repeated report runs to its end on the same parameters: 1000 divided by 400 gives three
    // columns, the last one narrower.
    EXPECT_EQ(edit().getTileScanDivision().value_or(0), 3);
}

// The real rules behind the reports: a 3 x 2 division with an overlap, typed and pressed.
TEST_F(TileEditTabTest, DividingAndTypingThroughThePanels)
{
    rip::FlTileEditPanel* tab = flatTab(1000, 800, 1000, 2000);
    // Mouse and key events need a shown window with its layout done: the clicks are aimed at
    // positions within the widgets, and focus goes to visible widgets only.
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    type(spinner(tab, "pl___e421", "sn______s"), QStringLiteral("400"));
    type(spinner(tab, "pl___e421", "sn______f"), QStringLiteral("500"));
    // Typing the intervals has not divided anything; this button sends the divide report.
    QTest::mouseClick(find<QPushButton>(tab, "pl___e421", "bt___o027"), Qt::LeftButton);
    // Full intervals are laid first and the last tile takes the rest: 1000 = 400 + 400 + 200, and
    // for the rows 800 = 500 + 300.
    EXPECT_EQ(sizes(edit(), true), (QList<double>{400, 400, 200}));
    EXPECT_EQ(sizes(edit(), false), (QList<double>{500, 300}));
    // Three columns by two rows give 6 entries in the print list, and a placement for each of
    // them.
    EXPECT_EQ(edit().getTilePrintTile()->size(), 6);
    EXPECT_EQ(job->getPositionJob().queryTileCounts(), 6);

    // Overlap 10 left and right; the side boxes wake up with the width.
    auto* left = find<cmn::StoppableCheckBox>(tab, "pl___e430", "cb______l");
    // With an overlap of 0 a side has no meaning, so its box cannot be set.
    EXPECT_FALSE(left->isEnabled());
    type(spinner(tab, "pl___e430", "sn_____ol"), QStringLiteral("10"));
    EXPECT_EQ(edit().getTileOverlap().value_or(0), 10.0);
    EXPECT_TRUE(left->isEnabled());
    clickIndicator(left);
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e430", "cb______r"));
    EXPECT_TRUE(edit().getTileOverlapLeft().value_or(false));
    EXPECT_TRUE(edit().getTileOverlapRight().value_or(false));
    // The corner lengths follow the set sides.
    EXPECT_TRUE(spinner(tab, "pl___e440", "sn_____vo")->isEnabled());
    EXPECT_TRUE(find<cmn::StoppableCheckBox>(tab, "pl___c813", "cb___e450")->isEnabled());

    // The individual panel: the second row typed 200 (less than the rest) adds none: 500/200
    // and the last... the second row is the last: a row is added and takes the rest.
    auto* individual = tab->getIndividualPanel();
    // Moves the individual panel from the first to the second row, and the tab's own index has to
    // follow.
    QTest::mouseClick(find<QPushButton>(tab, "pl___e422", "bt___e111"), Qt::LeftButton);
    EXPECT_EQ(individual->getFeedIndex(), 1);
    EXPECT_EQ(tab->getFeedDivIndex(), 1);
    type(spinner(tab, "pl___e422", "sn______f"), QStringLiteral("200"));
    // The first row stays at 500 and the second becomes 200, which leaves 800 - 700 = 100 for the
    // added row.
    EXPECT_EQ(sizes(edit(), false), (QList<double>{500, 200, 100}));
    // Rows below the smallest tile are raised before anything is stored.
    QTest::mouseClick(find<QPushButton>(tab, "pl___e422", "bt___e112"), Qt::LeftButton);
    // Back on the first row, 10 is below the smallest tile size of 25.4 and is stored as 25.4.
    type(spinner(tab, "pl___e422", "sn______f"), QStringLiteral("10"));
    EXPECT_EQ(sizes(edit(), false).first(), 25.4);
}

TEST_F(TileEditTabTest, TheIndividualEntryOfTheIssue)
{
    rip::FlTileEditPanel* tab = flatTab(1000, 1000, 1000, 2000);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    struct Case
    {
        int index;
        const char* typed;
        QList<double> expected;
    };
    // Both cases start from two rows of 500. Typing 300 into the last row leaves 1000 - 500 - 300
    // = 200, which becomes a new row. Typing 300 into the first row adds none, because the next
    // row takes the rest: 1000 - 300 = 700.
    for (const Case& c : QList<Case>{{1, "300", {500, 300, 200}}, {0, "300", {300, 700}}}) {
        SCOPED_TRACE(c.typed);
        // The division is written directly for each case, so the second does not build on the
        // three rows left by the first.
        edit().setTileScanDivision(1);
        edit().setTileScanPositions(std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::DoubleArray{1000.0}));
        edit().setTileFeedDivision(2);
        edit().setTileFeedPositions(std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::DoubleArray{500.0, 500.0}));
        tab->reportChangeTilePrevFeedDivIndex(c.index);
        // Makes the field show the row of this case before typing; the entry is meant for the row
        // that the panel is on.
        tab->forceDisp();
        type(spinner(tab, "pl___e422", "sn______f"), QString::fromLatin1(c.typed));
        EXPECT_EQ(sizes(edit(), false), c.expected);
    }
}

TEST_F(TileEditTabTest, EnterAfterTypingSendsTheFocusToTheDirectionButton)
{
    rip::FlTileEditPanel* tab = flatTab(1000, 800, 1000, 2000);
    pane->show();
    // QApplication::focusWidget() gives a widget only while one of the application's windows is
    // active, so showing the pane is not enough for this test.
    QApplication::setActiveWindow(pane);
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane));
    divide3x2();
    tab->reportPressDivideAppllied();
    auto* scan = spinner(tab, "pl___e422", "sn______s");
    auto* leftButton = find<QPushButton>(tab, "pl___e422", "bt___e113");
    auto* rightButton = find<QPushButton>(tab, "pl___e422", "bt___e114");

    // Typed, then Enter: the focus goes to the remembered direction (left at first).
    type(scan, QStringLiteral("350"));
    EXPECT_EQ(QApplication::focusWidget(), leftButton);

    // A press of the button moves on and puts the focus into the field; the release of a key
    // that was pressed elsewhere does not send it back.
    const auto inField = [scan] {
        // The spinner can hold the focus on behalf of its field, so either of the two counts as
        // being in the field.
        QWidget* f = QApplication::focusWidget();
        return f != nullptr && (f == scan->getTextField() || f == scan->getSpinner());
    };
    QTest::mouseClick(leftButton, Qt::LeftButton);
    EXPECT_TRUE(inField());
    // Only a release is sent, as when Enter was pressed on the button and let go after the focus
    // had moved. The jump to the button must depend on a press in the field itself.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(inField());

    // At the left-most column the remembered left is disabled: the focus goes right.
    QTest::mouseClick(leftButton, Qt::LeftButton);
    // The second click reaches the left-most of the three columns. The remembered direction is
    // still left, but a disabled button cannot take the focus, so the other one has to.
    ASSERT_FALSE(leftButton->isEnabled());
    type(scan, QStringLiteral("250"));
    EXPECT_EQ(QApplication::focusWidget(), rightButton);

    // One column: Enter keeps the focus in the field.
    edit().setTileScanInterval(1000.0);
    // An interval as wide as the work area gives one column, so there is no neighbour to move to
    // in either direction.
    tab->reportPressDivideAppllied();
    ASSERT_EQ(edit().getTileScanDivision().value_or(0), 1);
    // (The same width as stored: still one column; a narrower one would add a column.)
    type(scan, QStringLiteral("1000"));
    EXPECT_TRUE(inField());
}

TEST_F(TileEditTabTest, SnapsOfTheDivideAndOverlapPanels)
{
    // The narrow table of 240 is what makes the upper limits in this test take effect; with 1000
    // none of them would be reached.
    rip::FlTileEditPanel* tab = flatTab(1000, 800, 240, 2000);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    struct Case
    {
        const char* what;
        const char* panel;
        const char* spinner;
        // The value before the entry. It matters because the result for a too small number depends
        // on whether it was typed over a larger value or over 0.
        double stored;
        const char* typed;
        std::function<double()> read;
        double expected;
    };
    const auto scanInterval = [this] { return edit().getTileScanInterval().value_or(-1); };
    const auto overlap = [this] { return edit().getTileOverlap().value_or(-1); };
    // A number between 0 and the minimum cannot be kept. Coming down from a larger value it goes
    // to 0: 10 over 30 gives 0. Going up from 0 it goes to the minimum: 10 over 0 gives 25.4, and
    // 3 over 0 gives an overlap of 5. Above the table width the interval is cut to 240.
    const QList<Case> cases{
        {"10 over 30", "pl___e421", "sn______s", 30, "10", scanInterval, 0},
        {"10 over 0", "pl___e421", "sn______s", 0, "10", scanInterval, 25.4},
        {"an interval wider than the table", "pl___e421", "sn______s", 0, "500", scanInterval, 240},
        {"3 over 0", "pl___e430", "sn_____ol", 0, "3", overlap, 5},
        {"3 over 20", "pl___e430", "sn_____ol", 20, "3", overlap, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (QString::fromLatin1(c.spinner) == QStringLiteral("sn______s"))
            edit().setTileScanInterval(c.stored);
        else
            edit().setTileOverlap(c.stored);
        // The field must show the stored value before the typing starts, so that the entry really
        // goes from that value to the typed one.
        tab->forceDisp();
        log->clear();
        type(spinner(tab, c.panel, c.spinner), QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(c.read(), c.expected);
        // The corrected value must also be written back to the field, or the display would keep
        // the number as it was typed.
        EXPECT_DOUBLE_EQ(spinner(tab, c.panel, c.spinner)->getLength(), c.expected) << "the field shows it";
    }
    // The interval waits for the button: nothing was divided.
    EXPECT_FALSE(log->contains(QStringLiteral("initDivIntvl")));

    // The overlap is cut by the 240 mm table: a third with both sides set, a half with one.
    edit().setTileOverlapLeft(true);
    // With both sides set the limit is 240 / 3 = 80, so 90 becomes 80. With the left side alone it
    // is 240 / 2 = 120, and 90 is kept.
    edit().setTileOverlapRight(true);
    edit().setTileOverlap(90.0);
    tab->reportChangeOverlap();
    EXPECT_DOUBLE_EQ(edit().getTileOverlap().value_or(0), 80.0);
    edit().setTileOverlapRight(false);
    // Set again, because the report above has already stored 80.
    edit().setTileOverlap(90.0);
    tab->reportChangeOverlap();
    EXPECT_DOUBLE_EQ(edit().getTileOverlap().value_or(0), 90.0);
}

TEST_F(TileEditTabTest, WorkAreaIsKeptInsideTheImage)
{
    rip::FlTileEditPanel* tab = flatTab(1000, 800);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    struct Case
    {
        const char* spinner;
        const char* typed;
        cmn::RectDouble expected;
        // A panel name that only the expected report redisplays: pl___e422 for a change of size
        // and pl_____tp for a change of offset. Null means that nothing at all may be logged.
        const char* report;
    };
    // Each case starts from an area at 100 with a width of 500 in an image 1000 wide. The value
    // being typed gives way and the other is kept: a width of 950 is cut to 1000 - 100 = 900, and
    // an offset of 600 to 1000 - 500 = 500.
    const QList<Case> cases{
        {"sn______s", "950", {100, 0, 900, 800}, "pl___e422"},    // width: S.w - x
        {"sn_____so", "600", {500, 0, 500, 800}, "pl_____tp"},    // x: S.w - w, an offset report
        {"sn______f", "-5", {100, 0, 500, 0}, "pl___e422"},       // height below 0
        {"sn______s", "500", {100, 0, 500, 800}, nullptr},         // unchanged: no report
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Restores the area, as the previous case has changed it, and the redisplay below brings
        // the fields in line with it.
        edit().setTileWorkSize(std::make_shared<cmn::RectDouble>(100, 0, 500, 800));
        tab->forceDisp();
        log->clear();
        auto* s = spinner(tab, "pl___c826", c.spinner);
        type(s, QString::fromLatin1(c.typed));
        EXPECT_EQ(*edit().getTileWorkSize(), c.expected);
        if (c.report)
            EXPECT_TRUE(log->contains(QString::fromLatin1(c.report))) << log->join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_TRUE(log->isEmpty()) << log->join(QLatin1Char(' ')).toStdString();
    }
    // The whole image: one report; again: none.
    edit().setTileWorkSize(std::make_shared<cmn::RectDouble>(100, 0, 500, 800));
    tab->forceDisp();
    log->clear();
    QTest::mouseClick(find<QPushButton>(tab, "pl___c826", "bt___o026"), Qt::LeftButton);
    EXPECT_EQ(*edit().getTileWorkSize(), cmn::RectDouble(0, 0, 1000, 800));
    // The offset and the width both change here, yet a single report is expected. crctSelection
    // serves as the counter, because a work size report runs it once.
    EXPECT_EQ(log->count(QStringLiteral("crctSelection")), 1);
    log->clear();
    // The area is the whole image already, so the press changes nothing and must stay silent.
    QTest::mouseClick(find<QPushButton>(tab, "pl___c826", "bt___o026"), Qt::LeftButton);
    EXPECT_TRUE(log->isEmpty());
}

TEST_F(TileEditTabTest, PrintOrderAndItsClearButton)
{
    rip::FlTileEditPanel* tab = flatTab();
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    divide3x2();
    tab->reportPressDivideAppllied();
    auto* clear = find<QPushButton>(tab, "pl___e470", "bt___o020");
    auto* specify = find<cmn::StoppableRadioButton>(tab, "pl___e470", "rb___v024");
    // The list can be cleared only in the order where the operator picks the tiles, and the job
    // does not start in that one.
    EXPECT_FALSE(clear->isEnabled());
    // The stored order again: nothing.
    log->clear();
    // A click on the order that is already stored must not send a report, which would restack the
    // placements for nothing.
    clickIndicator(find<cmn::StoppableRadioButton>(tab, "pl___e470", "rb_____rb"));
    EXPECT_TRUE(log->isEmpty());
    clickIndicator(specify);
    EXPECT_EQ(edit().getTilePrintOrder().value_or(-1), 4);
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_EQ(edit().getTilePrintTile()->size(), 6) << "choosing the pick keeps the list";
    // Keeps the reference to the list, so the checks after the press can tell whether it was
    // emptied in place or replaced.
    const rip::XmlEdit::TileListRef list = edit().getTilePrintTile();
    log->clear();
    QTest::mouseClick(clear, Qt::LeftButton);
    // Compares the pointers: holders of this list see it empty without being told of a new one.
    EXPECT_EQ(edit().getTilePrintTile(), list) << "the same list object";
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(log->count(QStringLiteral("clearPositionTile")), 1);
    // Clearing the list removes the placements too, so nothing is left to print until tiles are
    // picked.
    EXPECT_EQ(job->getPositionJob().queryTileCounts(), 0);
    // Without a list: nothing.
    edit().setTilePrintTile(nullptr);
    log->clear();
    // The button is still enabled here, since the display has not been refreshed, so the press
    // does reach the handler and has to cope with the null list.
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(log->isEmpty());
    // An order outside 0..4 shows none of them.
    edit().setTilePrintOrder(9);
    tab->forceDisp();
    // One button of the group takes the check on behalf of an unknown order, so that none of the
    // real orders looks chosen.
    EXPECT_TRUE(find<cmn::StoppableRadioButton>(tab, "pl___e470", "rb____dmy")->isChecked());
    EXPECT_FALSE(specify->isChecked());
}

TEST_F(TileEditTabTest, MarginAndOutputFeedOfTheSizeInfo)
{
    // The model settings are made before the editor and the tab are opened, so both see them from
    // the start.
    flatModel->set(L(rip::AbPropModel::O_AFTER_FEED), true);
    flatModel->set(L(rip::AbPropModel::FF_MARGIN), 3.0);
    rip::FlTileEditPanel* tab = flatTab(1000, 1200, 1000, 2000);
    rip::XmlPrint& print = *editor->getEditingPrintParam();
    print.setBeforeMargin(10.0);
    print.setAfterMargin(5.0);
    print.setAfterFeed(20.0);
    // The intervals equal the job size, which gives one tile of 1000 x 1200 and keeps the feed sum
    // easy to follow.
    edit().setTileScanInterval(1000.0);
    edit().setTileFeedInterval(1200.0);
    tab->reportPressDivideAppllied();
    auto* margin = find<cmn::AbLengthTextField>(tab, "pl_____ti", "xf______m");
    auto* output = find<cmn::AbLengthTextField>(tab, "pl_____ti", "xf_____of");
    // The margin is the sum of all four values: 10 before, 5 after, 20 of feed after the print and
    // 3 from the model. That makes 38.
    EXPECT_DOUBLE_EQ(margin->getLength(), 38.0);
    // The output feed is the tile height with the values of the print settings: 1200 + 10 + 5 + 20
    // = 1235. The 3 from the model is not part of it.
    EXPECT_DOUBLE_EQ(output->getLength(), 1235.0);
    EXPECT_TRUE(margin->isEnabled());
    // Placed freely: greyed, still shown.
    edit().setTileFreeLocation(true);
    tab->forceDisp();
    EXPECT_FALSE(margin->isEnabled());
    EXPECT_DOUBLE_EQ(margin->getLength(), 38.0);
}

TEST_F(TileEditTabTest, CornerDiagramShowsTheFocusedPart)
{
    rip::FlTileEditPanel* tab = flatTab();
    pane->show();
    QApplication::setActiveWindow(pane);
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane));
    // The corner fields take the focus only with an overlap on a side.
    edit().setTileOverlap(10.0);
    // One side with a width above 0 is enough to enable the corner fields; a disabled field would
    // refuse the focus, and the diagram would stay blue.
    edit().setTileOverlapTop(true);
    tab->forceDisp();
    auto* diagram = tab->findChild<QWidget*>(QStringLiteral("pl_____ci"));
    ASSERT_NE(diagram, nullptr);
    // Paints the diagram anew at each call, so the colour always belongs to the focus of that
    // moment.
    const auto at = [&](int x, int y) { return diagram->grab().toImage().pixelColor(x, y); };
    // The top-left corner: feed bar x 11..14, y 3..22; its outer part y 3..14, its inner y 11..22.
    EXPECT_EQ(at(12, 5), QColor(Qt::blue));
    EXPECT_EQ(at(20, 20), QColor(Qt::lightGray)) << "inside the tile";
    EXPECT_EQ(at(1, 1), QColor(Qt::white));
    // For each field, one point in the part that must turn red and one in the other part of the
    // same bar, which must stay blue. This shows that only half of the bar is marked.
    struct Case
    {
        const char* spinner;
        QPoint red;
        QPoint blue;
    };
    const QList<Case> cases{
        {"sn_____vo", {12, 5}, {12, 20}},   // feed out: beyond the corner along the feed
        {"sn_____vi", {12, 20}, {12, 5}},   // feed in: along the edge
        {"sn_____ho", {5, 12}, {20, 12}},   // scan out
        {"sn_____hi", {20, 12}, {5, 12}},   // scan in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spinner);
        spinner(tab, "pl___e440", c.spinner)->getTextField()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(at(c.red.x(), c.red.y()), QColor(Qt::red));
        EXPECT_EQ(at(c.blue.x(), c.blue.y()), QColor(Qt::blue));
        // The bottom-right corner shows the same part.
        EXPECT_EQ(at(69 - c.red.x(), 69 - c.red.y()), QColor(Qt::red));
    }
    spinner(tab, "pl___e421", "sn______s")->getTextField()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(at(12, 5), QColor(Qt::blue)) << "no field focused: no red";
}

TEST_F(TileEditTabTest, EnablingFollowsTheOverlap)
{
    rip::FlTileEditPanel* tab = flatTab();
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    edit().setTileOverlap(0.0);
    tab->forceDisp();
    // Reads the state of the widget itself at each call, so it can be used again after every
    // redisplay.
    const auto enabled = [&](const char* panel, const char* name) { return find<QWidget>(tab, panel, name)->isEnabled(); };
    EXPECT_FALSE(enabled("pl___e430", "cb______t"));
    EXPECT_FALSE(enabled("pl___e440", "sn_____vo"));
    EXPECT_FALSE(enabled("pl___c813", "cb___e450"));
    // This box of the same panel does not depend on the overlap, which shows that the panel is not
    // disabled as a whole.
    EXPECT_TRUE(enabled("pl___c813", "cb___e451"));
    // Enabling goes in two stages: a width above 0 frees the side boxes, and only a set side frees
    // the corner lengths and the box cb___e450.
    edit().setTileOverlap(10.0);
    tab->forceDisp();
    EXPECT_TRUE(enabled("pl___e430", "cb______t"));
    EXPECT_FALSE(enabled("pl___e440", "sn_____vo")) << "no side set yet";
    EXPECT_FALSE(enabled("pl___c813", "cb___e450"));
    edit().setTileOverlapTop(true);
    tab->forceDisp();
    EXPECT_TRUE(enabled("pl___e440", "sn_____vo"));
    EXPECT_TRUE(enabled("pl___c813", "cb___e450"));
    // Free placement off: rule, gaps and rearrange disabled.
    EXPECT_FALSE(enabled("pl___e200", "mx400____"));
    EXPECT_FALSE(enabled("pl___e200", "bt404o009"));
    // No forceDisp() follows, because the click sends its own report, and that has to refresh the
    // panel.
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e200", "cb___e480"));
    EXPECT_TRUE(edit().getTileFreeLocation().value_or(false));
    EXPECT_TRUE(enabled("pl___e200", "mx400____"));
    EXPECT_TRUE(enabled("pl___e200", "bt404o009"));
}

TEST_F(TileEditTabTest, NoCaptionFallsBackToTheUndefinedText)
{
    rip::FlTileEditPanel* tab = flatTab();
    pane->show();
    EXPECT_EQ(testsupport::undefinedTexts(tab), QStringList());
}

// Without a layout preview (a flatbed model has none) every report still runs.
TEST_F(TileEditTabTest, WorksWithoutPreviews)
{
    // Replaces the recorders of SetUp. It has to come before flatTab(), since the previews are
    // made along with the tab.
    rip::AbTileEditPanel::setTilePreviewFactory([](rip::AbTileEditPanel*) { return nullptr; });
    rip::AbTileEditPanel::setLayoutPreviewFactory([](rip::AbTileEditPanel*) { return nullptr; });
    rip::FlTileEditPanel* tab = flatTab();
    // Turns to the layout page, because on the tile page the layout preview is not redrawn anyway
    // and its absence would not be tested.
    tab->getTilePane()->setCurrentIndex(1);
    divide3x2();
    EXPECT_NO_THROW({
        tab->reportPressDivideAppllied();
        tab->reportChangePrevSelected(QPoint(1, 1));
        tab->reportPressInit();
        tab->forceDisp();
    });
    // With no preview there is nothing to redisplay, so its name must not be traced either.
    EXPECT_FALSE(log->contains(QStringLiteral("pl_____lp")));
}

// The tile-exec button of the colour layout tab.
TEST_F(TileEditTabTest, TileExecEnabling)
{
    // Counts the presses passed on by the panel, in place of the tab that would normally react to
    // them.
    struct Exec final : rip::IfTileExecMediator
    {
        void reportPressExecTile() override { ++presses; }
        int presses = 0;
    } mediator;
    // Called only for the editor and the job it sets up; the panel under test is built separately
    // below.
    flatTab();
    rip::ImageEditState state;
    rip::TileExecPanel panel(&mediator, state);
    panel.build();
    auto* button = panel.findChild<QPushButton*>(QStringLiteral("bt___t203"));
    ASSERT_NE(button, nullptr);
    struct Case
    {
        const char* what;
        int jobState;
        int mode;
        // Changes the edit parameters for this case; an empty function means that they stay as
        // they are.
        std::function<void(rip::XmlEdit&)> change;
        bool enabled;
    };
    // The button is enabled only if all conditions hold: one job, normal mode and no trimming.
    // Each later case breaks exactly one of them.
    const QList<Case> cases{
        {"a single job in normal mode", rip::ImageEditState::JOB_SINGLE, rip::ImageEditState::EDIT_NORMAL, {}, true},
        {"two jobs", rip::ImageEditState::JOB_MULTIPLE, rip::ImageEditState::EDIT_NORMAL, {}, false},
        {"duplicates", rip::ImageEditState::JOB_SINGLE, rip::ImageEditState::EDIT_DUPLICATE, {}, false},
        {"trimmed", rip::ImageEditState::JOB_SINGLE, rip::ImageEditState::EDIT_NORMAL,
         [](rip::XmlEdit& e) { e.setTrimTop(10.0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes back the trimming of an earlier case, so that a new case may be added after the
        // trimmed one.
        edit().setTrimTop(0.0);
        if (c.change)
            c.change(edit());
        // The panel was given this state object when it was made and looks at it again on
        // redisplay, so writing to its fields is enough.
        state.i_iJobState = c.jobState;
        state.i_iEditMode = c.mode;
        panel.forceSetTarget(editor->getEditingPrintParam(), job);
        panel.forceDisp();
        EXPECT_EQ(button->isEnabled(), c.enabled);
    }
    edit().setTrimTop(0.0);
    // Switched off first, so the check after the click proves that the button switches tiling on
    // by itself before reporting.
    edit().setTiling(false);
    state.i_iEditMode = rip::ImageEditState::EDIT_NORMAL;
    state.i_iJobState = rip::ImageEditState::JOB_SINGLE;
    panel.forceDisp();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(edit().getTiling().value_or(false));
    EXPECT_EQ(mediator.presses, 1);
}

// The roll family: the media advice, the centring across the media and the tile offsets.
TEST_F(TileEditTabTest, RollTabFollowsTheMediaAndItsCentring)
{
    rip::VrTileEditPanel* tab = rollTab();
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    // Taken from the localizer under the same key, so the test holds for any language that is
    // loaded.
    const QString advice = rip::MsgLocalizer::getInstance().getString(L(rip::AbTileEditPanel::MSG_MEDIA_CHANGE));
    // What the message facility was handed for the editor's guidance line.
    const auto guidance = [this] {
        // Collects all messages shown so far and not just the last one, so the first check also
        // proves that the advice had not appeared earlier.
        QStringList texts;
        for (const auto& m : presenter->shown())
            texts.append(m.text);
        return texts.join(QLatin1Char('\n'));
    };
    // Only the media width and the get-size button are shown.
    QWidget* media = tab->findChild<QWidget*>(QStringLiteral("pl_____mi"));
    ASSERT_NE(media, nullptr);
    EXPECT_TRUE(media->findChild<QWidget*>(QStringLiteral("xf____817"))->isVisible());
    EXPECT_TRUE(media->findChild<QWidget*>(QStringLiteral("bt446o050"))->isVisible());
    EXPECT_FALSE(media->findChild<QWidget*>(QStringLiteral("xf____818"))->isVisible());
    // The media changed: the size info redisplays and the advice is shown; unchanged: only the redisplay.
    tab->mediaStatusChanged();
    EXPECT_EQ(*log, S({"pl_____ti"}));
    EXPECT_FALSE(guidance().contains(advice));
    // The tab holds no copy of the flag: the next status call asks the controller again and finds
    // the change.
    roll->changed = true;
    tab->mediaStatusChanged();
    EXPECT_TRUE(guidance().contains(advice));
    // The tab and its media panel follow the printer's status.
    rip::ImageEditPrnStatListener listener;
    // The tab passes the listener on to its media panel, which is why both are expected among the
    // followers.
    tab->forceSetPrnStatListener(&listener);
    const QList<QObject*> followers = listener.getPrnStatRelatedObjects();
    EXPECT_TRUE(followers.contains(tab));
    EXPECT_TRUE(followers.contains(tab->findChild<QWidget*>(QStringLiteral("pl_____mi"))));

    // Two stacked tiles; the second one selected in the layout preview.
    edit().setTileScanInterval(1000.0);
    // One column of 1000 and two rows of 400 in a work area of 1000 x 800, so two tiles.
    edit().setTileFeedInterval(400.0);
    tab->reportPressDivideAppllied();
    ASSERT_EQ(job->getPositionJob().queryTileCounts(), 2);
    // Selected tiles are counted from 1, column first: this is column 1, row 2. The division
    // indexes used elsewhere count from 0.
    tab->reportChangePrevSelected(QPoint(1, 2));
    auto* scan = spinner(tab, "pl___e040", "sn______s");
    auto* feed = spinner(tab, "pl___e040", "sn______f");
    EXPECT_TRUE(scan->isEnabled());
    const double y = job->getPositionJob().getPosition(QPoint(1, 2)).getOffset()->getY();
    EXPECT_DOUBLE_EQ(feed->getLength(), y);
    // A typed offset is written back into the placement.
    log->clear();
    // The new offset is worked out from the present one, so the test does not depend on margins
    // that may be part of it.
    type(feed, QString::number(y + 50));
    EXPECT_DOUBLE_EQ(job->getPositionJob().getPosition(QPoint(1, 2)).getOffset()->getY(), y + 50);
    // Only the size info is redisplayed. The layout preview does not appear, because its page is
    // not showing here.
    EXPECT_EQ(*log, S({"pl_____ti"}));

    // Centred across the media: the scan offset is held.
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e200", "cb___e220"));
    EXPECT_TRUE(rollArea->isScanCentering());
    // Centring sets the place across the media, so a typed scan offset would have no effect; the
    // feed offset remains free.
    EXPECT_FALSE(scan->isEnabled());
    EXPECT_TRUE(feed->isEnabled());
    // No tile selected: both empty and disabled.
    tab->reportChangeOverlap();
    EXPECT_FALSE(feed->isEnabled());
    EXPECT_TRUE(feed->getTextField()->text().isEmpty());
}

// The arrangement rule and the gaps are kept for the next arrangement, reporting nothing.
TEST_F(TileEditTabTest, RuleAndGapsWaitForTheRearrangement)
{
    // Intervals of 300 x 100 on a job of 1200 x 100 give four tiles in one row, which together are
    // wider than the table of 1000.
    rip::FlTileEditPanel* tab = flatTab(1200, 100, 1000, 2000);
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    edit().setTileScanInterval(300.0);
    edit().setTileFeedInterval(100.0);
    tab->reportPressDivideAppllied();
    // The rule, the gaps and the rearrange button are enabled only with free placement.
    clickIndicator(find<cmn::StoppableCheckBox>(tab, "pl___e200", "cb___e480"));
    ASSERT_TRUE(edit().getTileFreeLocation().value_or(false));
    const auto offsets = [this] {
        QList<QPointF> all;
        for (const rip::PositionTile& t : job->getPositionJob().getPositions())
            all.append(QPointF(t.getOffset()->getX(), t.getOffset()->getY()));
        return all;
    };
    // Taken after free placement was switched on, as that report restacks the tiles itself.
    const QList<QPointF> before = offsets();
    log->clear();
    type(spinner(tab, "pl___e200", "sn______s"), QStringLiteral("10"));
    find<cmn::StoppableComboBox>(tab, "pl___e200", "mx400____")->setCurrentIndex(1);
    EXPECT_TRUE(log->isEmpty()) << log->join(QLatin1Char(' ')).toStdString();
    // The values are kept in the tab's own place parameter and not in the job.
    EXPECT_EQ(tab->getTilePlaceParam()->getMargin().getWidth(), 10.0);
    EXPECT_EQ(tab->getTilePlaceParam()->getAlignPolicy(), rip::TilePlaceParam::IDX_PLCY_SEQUENTIAL);
    EXPECT_EQ(offsets(), before) << "no tile moves until the rearrangement";
    // Back to rows, then rearranged: three to a row with the 10 mm gap, the fourth opens a row.
    find<cmn::StoppableComboBox>(tab, "pl___e200", "mx400____")->setCurrentIndex(0);
    QTest::mouseClick(find<QPushButton>(tab, "pl___e200", "bt404o009"), Qt::LeftButton);
    // Each tile is 300 wide with a gap of 10, so they start at 0, 310 and 620, and the third ends
    // at 920. A fourth at 930 would end at 1230, beyond the 1000 of the table, so it opens a row
    // at 100, the tile height with no gap along the feed.
    EXPECT_EQ(offsets(), (QList<QPointF>{{0, 0}, {310, 0}, {620, 0}, {0, 100}}));
}

// The rotation actions of the tab's own popup turn the selected tile.
TEST_F(TileEditTabTest, RotationActionsTurnTheSelectedTile)
{
    rip::FlTileEditPanel* tab = flatTab();
    divide3x2();
    tab->reportPressDivideAppllied();
    // Column 2, row 1, counted from 1. The rotation list counts from 0 with the column first, so
    // the same tile is at(1).at(0) below.
    tab->reportChangePrevSelected(QPoint(2, 1));
    ASSERT_NE(tab->getActions(), nullptr);
    // Fetches the action by its key and triggers it directly, so the popup need not be opened.
    cmn::ObservableAction* turn = tab->getActions()->getActionMapper().getAction(L(rip::TileEditActions::M_ROTATE_90));
    ASSERT_NE(turn, nullptr);
    log->clear();
    turn->trigger();
    EXPECT_EQ(edit().getTileRotates()->at(1).at(0).value_or(-1), 90);
    EXPECT_EQ(edit().getTileRotates()->at(0).at(0).value_or(-1), 0) << "only the selected tile";
    EXPECT_TRUE(log->contains(QStringLiteral("pl_____ti"))) << "the turn is reported";
    // The same angle again reports nothing.
    log->clear();
    turn->trigger();
    // The rotation panel is still redisplayed, but without a change of angle it sends no report,
    // so pl_____ti is missing.
    EXPECT_EQ(*log, S({"pl___e020"}));
    ASSERT_NE(tab->getMenus()->getLayPrevPopup(), nullptr);
    EXPECT_EQ(testsupport::undefinedTexts(tab->getMenus()->getLayPrevPopup()), QStringList());
}

// The init button starts the division afresh; the window settings are kept by the tab.
TEST_F(TileEditTabTest, InitStartsAfreshAndTheSettingsAreKept)
{
    rip::FlTileEditPanel* tab = flatTab();
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    divide3x2();
    edit().setTileOverlap(10.0);
    tab->reportPressDivideAppllied();
    ASSERT_EQ(job->getPositionJob().queryTileCounts(), 6);
    // Turned off so that the check after the press shows that the button turns it on again.
    edit().setTiling(false);
    log->clear();
    QTest::mouseClick(find<QPushButton>(tab, "pl____ini", "bt___o011"), Qt::LeftButton);
    EXPECT_TRUE(edit().getTiling().value_or(false));
    EXPECT_EQ(edit().getTileScanDivision().value_or(-1), 0);
    EXPECT_EQ(edit().getTileOverlap().value_or(-1), 0.0);
    EXPECT_EQ(job->getPositionJob().queryTileCounts(), 0);
    // Only the first two steps are compared: free placement is ended before the placements are
    // cleared. The many redisplays that follow are left to the check below.
    EXPECT_EQ(log->mid(0, 2), S({"layout:free=0", "clearPositionTile"}));
    EXPECT_TRUE(log->contains(QStringLiteral("tile:disp"))) << "every colleague redisplays";

    // Rule, gaps and divider positions go to the editor window's settings and come back.
    tab->getTilePlaceParam()->setAlignPolicy(rip::TilePlaceParam::IDX_PLCY_SEQUENTIAL);
    tab->getTilePlaceParam()->setMargin(cmn::DimDouble(12.0, 7.0));
    // Writes the tab's values into the window settings; before this call they exist only in the
    // tab.
    tab->updateProperty();
    rip::PropEditorWindow& window = rip::PropEditorWindow::getInstance();
    EXPECT_EQ(window.getInteger(L(rip::PropEditorWindow::TILE_PLACE_ALIGNMENT)), 1);
    EXPECT_EQ(window.getDouble(L(rip::PropEditorWindow::TILE_PLACE_MARGIN_SCAN)), 12.0);
    EXPECT_EQ(window.getDouble(L(rip::PropEditorWindow::TILE_PLACE_MARGIN_FEED)), 7.0);
    // The divider position depends on the size the window was given, so the test asks only that
    // one was stored.
    EXPECT_GT(window.getInteger(L(rip::PropEditorWindow::TILE_SPLIT_SETUP)), 0);
    // A second tab with a place parameter of its own, so the values checked below can have come
    // only through the settings.
    auto* other = new rip::FlTileEditPanel(editor, L(rip::EditorTabs::PNL_TILE), pane, rip::AbJobEditor::JOB_EDIT_MODE_TILE);
    other->loadProperty();
    EXPECT_EQ(other->getTilePlaceParam()->getAlignPolicy(), rip::TilePlaceParam::IDX_PLCY_SEQUENTIAL);
    EXPECT_EQ(other->getTilePlaceParam()->getMargin(), cmn::DimDouble(12.0, 7.0));
}

} // namespace
