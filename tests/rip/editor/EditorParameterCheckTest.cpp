/*
 * Runs the parameter checks of a job editor one at a time, for tile division, clear inks, cutting,
 * label width and composition, and compares both the answer and the messages shown. The fixture
 * puts a recording presenter in place and builds an editor on a layout of the wanted number of
 * jobs. A test then switches model features, changes the jobs' edit parameters in memory, clears
 * the recorded messages, calls a check and reads the messages back as keys. The model's features
 * and the presenter are shared by the cases of a test, while the table-driven cases each get a
 * fresh editor, so leftovers of one case do not reach the next.
 */
#include "EditorTestSupport.h"

#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <functional>

using namespace editortest;

namespace {

// A concrete editor whose edit mode a test can change after construction: getEditMode() reads the
// member on each call, so the next check sees the new mode. The member is initialised only after
// the base constructor has run.
class CheckedEditor final : public rip::AbJobEditor
{
public:
    explicit CheckedEditor(const QString& layout) : rip::AbJobEditor(layout) {}
    qint32 getEditMode() const override { return mode; }
    // Hands out the job's own parameter object, so changes made through it are what the checks
    // read, with nothing to save or reload. The index must be below the number of jobs.
    std::shared_ptr<rip::XmlEdit> edit(int i) const { return getJobLister().getJobs().at(i)->getEditParam(); }
    qint32 mode = JOB_EDIT_MODE_JOBS;
};

class EditorParameterCheckTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        messages = std::make_shared<rip::ScriptedMsgPresenter>(0);
        // The presenter replaced here is kept so that TearDown can put it back; otherwise later
        // tests would go on writing into this recorder.
        oldPresenter = rip::MsgIssue::setPresenter(messages);
        controler().setMethod(0);
        controler().setPrinterNo(ROLL);
    }
    void TearDown() override
    {
        // The editors go first, while the recording presenter and everything the base fixture set
        // up are still there.
        editors_.clear();
        rip::MsgIssue::setPresenter(oldPresenter);
        EditorTest::TearDown();
    }

    // An editor on a layout of that many jobs.
    CheckedEditor& editor(int jobs)
    {
        // The count must be at least 1, because the first job's layout becomes the common one. For
        // editor(2), j0.ps and j1.ps are spooled, then j1.ps is moved into the layout of j0.ps.
        QStringList keys;
        for (int i = 0; i < jobs; ++i)
            keys.append(newJob(L("j%1.ps").arg(i)));
        const QString layout = cl().getJobDir(keys.first())->getLayoutDir();
        const std::shared_ptr<rip::LayoutDir> dir = cl().getLayoutDir(layout);
        for (int i = 1; i < jobs; ++i) {
            // Moving a job takes two steps: its parent is changed, and its key is added to the
            // layout's parameters. Both come before the editor is built, whose job list is checked
            // for the full count below.
            EXPECT_TRUE(cl().changeJobsParent(keys[i], layout));
            dir->getLayoutParam()->addJob(keys[i]);
        }
        // Held by pointer, so a reference returned earlier stays valid when a later call makes the
        // vector grow. The editors live until TearDown.
        editors_.push_back(std::make_unique<CheckedEditor>(layout));
        controler().i_edtrJob = editors_.back().get();
        EXPECT_EQ(editors_.back()->getJobLister().getJobs().size(), jobs);
        return *editors_.back();
    }

    // The warnings shown since the last call, as their keys.
    QStringList warnings(const QStringList& keys)
    {
        // Keeps the order in which messages were shown and keeps repeats, so a rule that speaks
        // once per job yields its key twice for two jobs. A message matches on its whole text,
        // either plain or with 100 filled in as its argument; one that matches none of the given
        // keys is dropped without notice. Clearing at the end makes the next call start from
        // nothing.
        QStringList shown;
        for (const auto& e : messages->messages()) {
            for (const QString& key : keys) {
                if (e.text == rip::MsgLocalizer::getInstance().getString(key)
                    || e.text == rip::MsgLocalizer::getInstance().getFormatString(key, L("100")))
                    shown.append(key);
            }
        }
        messages->clear();
        return shown;
    }

    // The value stays on the shared model until it is set again, so a test that needs a feature
    // off after its table has to switch it off itself.
    void setFeature(const char* key, bool on) { rollModel->set(L(key), on); }

    std::shared_ptr<rip::ScriptedMsgPresenter> messages;
    std::shared_ptr<rip::IfMsgPresenter> oldPresenter;
    std::vector<std::unique_ptr<CheckedEditor>> editors_;
};

std::shared_ptr<rip::XmlEdit::DoubleArray> mm(const QList<double>& sizes)
{
    // A new list on each call, so two edits given the same sizes do not share one object.
    auto list = std::make_shared<rip::XmlEdit::DoubleArray>();
    for (double s : sizes)
        list->append(s);
    return list;
}

// The order here does not matter, as warnings() follows the order of the messages. A refusal with
// a key not listed here still fails a passing case, through the check's return value.
const QStringList TILE_KEYS{
    L(rip::AbJobEditor::MSG_TILE_SCAN_SIZE_ZERO), L(rip::AbJobEditor::MSG_TILE_FEED_SIZE_ZERO),
    L(rip::AbJobEditor::MSG_TILE_NUMBER_LIMIT),   L(rip::AbJobEditor::MSG_PRINT_TILE_NOTHING),
    L(rip::AbJobEditor::MSG_TOP_TILE_SIZE_SMALL), L(rip::AbJobEditor::MSG_LEFT_TILE_SIZE_SMALL),
    L(rip::AbJobEditor::MSG_TILE_SIZE_SMALL),     L(rip::AbJobEditor::MSG_TILE_SIZE_OVER)};

// The tile division rules of a tiling job, each refusal with its own message.
TEST_F(EditorParameterCheckTest, TileParameters)
{
    using Edit = std::function<void(rip::XmlEdit&)>;
    // The columns are the scan divisions and the rows the feed divisions. An empty list of
    // messages also means that the check must return true, so one field gives both expectations.
    struct Case {
        const char* name;
        qint32 columns, rows;
        Edit change;
        QStringList shown;
    };
    // The lists are kept by value: the cases run after the braced lists are gone.
    const auto sizes = [](const QList<double>& w, const QList<double>& h) {
        // Widths run from right to left and heights from bottom to top, as the cases use them:
        // {100, 20} is a narrow left column, {20, 100} a short bottom row.
        return [w, h](rip::XmlEdit& e) {
            e.setTileScanPositions(mm(w));
            e.setTileFeedPositions(mm(h));
        };
    };
    const auto none = [](rip::XmlEdit&) {};
    // One column of rows of these heights under a 40 mm overlap on one side.
    const auto rowsUnder = [sizes](const QList<double>& heights, void (rip::XmlEdit::*side)(const std::optional<bool>&)) {
        // The side is a pointer to one of the overlap setters, so the same row heights can be
        // tried with the overlap on the top or on the bottom.
        return [sizes, heights, side](rip::XmlEdit& e) {
            sizes({100}, heights)(e);
            e.setTileOverlap(40.0);
            (e.*side)(true);
        };
    };
    // The number limit is met exactly by 10 x 10 = 100 tiles and passed by 10 x 11 = 110. A side
    // of 20 is refused as too small, while 30 is not, so the overlap cases with 30 against an
    // overlap of 40 can bring up only the overlap message. Having no divisions brings both zero
    // messages: the first does not stop the second.
    const QList<Case> cases{
        {"10 by 10", 10, 10, none, {}},
        {"10 by 11", 10, 11, none, {L(rip::AbJobEditor::MSG_TILE_NUMBER_LIMIT)}},
        {"no divisions", 0, 0, none,
         {L(rip::AbJobEditor::MSG_TILE_SCAN_SIZE_ZERO), L(rip::AbJobEditor::MSG_TILE_FEED_SIZE_ZERO)}},
        {"no print tile", 2, 2, [](rip::XmlEdit& e) { e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>()); },
         {L(rip::AbJobEditor::MSG_PRINT_TILE_NOTHING)}},
        {"small top-right tile", 2, 1, sizes({20, 100}, {20}), {L(rip::AbJobEditor::MSG_TOP_TILE_SIZE_SMALL)}},
        {"narrow left column", 2, 2, sizes({100, 20}, {100, 100}), {L(rip::AbJobEditor::MSG_LEFT_TILE_SIZE_SMALL)}},
        {"short bottom row", 2, 2, sizes({100, 100}, {20, 100}), {L(rip::AbJobEditor::MSG_TILE_SIZE_SMALL)}},
        {"one column narrower than the overlap", 1, 1,
         [sizes](rip::XmlEdit& e) {
             // A single column has no neighbour to overlap, so 30 under an overlap of 40 is
             // accepted even with both sides on.
             sizes({30}, {100})(e);
             e.setTileOverlap(40.0);
             e.setTileOverlapLeft(true);
             e.setTileOverlapRight(true);
         },
         {}},
        {"middle column narrower than the overlap, right on", 3, 1,
         [sizes](rip::XmlEdit& e) {
             // The middle column has neighbours on both sides; the right side alone is enough for
             // 30 against 40 to be refused.
             sizes({100, 30, 100}, {100})(e);
             e.setTileOverlap(40.0);
             e.setTileOverlapRight(true);
         },
         {L(rip::AbJobEditor::MSG_TILE_SIZE_OVER)}},
        {"middle row lower than the overlap, top on", 1, 3, rowsUnder({100, 30, 100}, &rip::XmlEdit::setTileOverlapTop),
         {L(rip::AbJobEditor::MSG_TILE_SIZE_OVER)}},
        {"bottom row lower than the overlap, its bottom on", 1, 2, rowsUnder({30, 100}, &rip::XmlEdit::setTileOverlapBottom),
         {L(rip::AbJobEditor::MSG_TILE_SIZE_OVER)}},
        {"bottom row lower than the overlap, top on", 1, 2, rowsUnder({30, 100}, &rip::XmlEdit::setTileOverlapTop), {}},
        {"middle column narrower than the overlap, sides off", 3, 1,
         [sizes](rip::XmlEdit& e) {
             // Only the top is on, so the column widths are not held against the overlap.
             sizes({100, 30, 100}, {100})(e);
             e.setTileOverlap(40.0);
             e.setTileOverlapTop(true);
         },
         {}},
    };
    // Without this feature the check passes whatever the divisions are, as the end of the test
    // shows, and the refusals below would not appear.
    setFeature(rip::AbPropModel::F_TILING, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedEditor& e = editor(1);
        rip::XmlEdit& edit = *e.edit(0);
        edit.setTiling(true);
        edit.setTileScanDivision(c.columns);
        edit.setTileFeedDivision(c.rows);
        // Sizes of 50 pass the size rules. At least one entry is made even for zero divisions, so
        // that case differs by its divisions and not by empty lists.
        QList<double> w(std::max(c.columns, 1), 50.0), h(std::max(c.rows, 1), 50.0);
        auto ws = std::make_shared<rip::XmlEdit::DoubleArray>(), hs = std::make_shared<rip::XmlEdit::DoubleArray>();
        for (double v : w)
            ws->append(v);
        for (double v : h)
            hs->append(v);
        edit.setTileScanPositions(ws);
        edit.setTileFeedPositions(hs);
        // One print tile is enough to pass the rule against an empty list. The case's change comes
        // after these defaults, so it can replace any of them.
        edit.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{QPoint(1, 1)}));
        c.change(edit);
        // Drops whatever was said while the editor was being built, so that only the check's own
        // messages are compared.
        messages->clear();

        EXPECT_EQ(e._checkTileParam(), c.shown.isEmpty());
        EXPECT_EQ(warnings(TILE_KEYS), c.shown);
    }

    // Without the model's tiling, or with more than one job, there is no tiling job.
    CheckedEditor& two = editor(2);
    // Zero scan divisions are refused for a tiling job, as in the table above, so a pass here
    // shows that the rule was skipped.
    two.edit(0)->setTiling(true);
    two.edit(0)->setTileScanDivision(0);
    EXPECT_TRUE(two._checkTileParam());
    setFeature(rip::AbPropModel::F_TILING, false);
    CheckedEditor& off = editor(1);
    off.edit(0)->setTiling(true);
    off.edit(0)->setTileScanDivision(0);
    EXPECT_TRUE(off._checkTileParam());
}

// A clear ink on a compositing model is for one job, or for the composite mode.
TEST_F(EditorParameterCheckTest, ClearInksNeedOneJobOrTheCompositeMode)
{
    ClearInkProfiles profiles;
    // Both lambdas refer to the local profiles object, so these sources must not outlive this test
    // body.
    rip::ClassUtil::setDeviceProfileControlerSources([&](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
                                                     [&](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
                                                     {}, {});
    // Declared after the profiles, so it runs before they are destroyed, also when the test is
    // left early.
    const auto restore = qScopeGuard([] { rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {}); });
    using rip::AbJobEditor;
    struct Case {
        const char* name;
        int jobs;
        qint32 mode;
        qint32 inkset;
        bool composites, layered;
        bool passes;
    };
    // The first case is refused; each passing case changes just one of its conditions: the mode,
    // the number of jobs, the ink set or the model's compositing. Layers alone do not lift the
    // refusal.
    const Case cases[] = {
        {"two jobs with clear inks", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, ClearInkProfiles::INKSET, true, false, false},
        {"the same in layers", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, ClearInkProfiles::INKSET, true, true, false},
        {"composite mode", 2, AbJobEditor::JOB_EDIT_MODE_COMPOSITE, ClearInkProfiles::INKSET, true, false, true},
        {"one job", 1, AbJobEditor::JOB_EDIT_MODE_JOBS, ClearInkProfiles::INKSET, true, false, true},
        {"no special ink set", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, 0, true, false, true},
        {"a model that does not composite", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, ClearInkProfiles::INKSET, false, false, true},
    };
    const QStringList keys{L(AbJobEditor::MSG_CLEAR_LIQUID)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both features are set for every case, since the model would otherwise keep the values of
        // the case before.
        setFeature(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION, c.composites);
        setFeature(rip::AbPropModel::F_COMPOSITION, c.layered);
        CheckedEditor& e = editor(c.jobs);
        e.mode = c.mode;
        e.getEditingPrintParam()->setDeviceProfile(ClearInkProfiles::CODE, L(ClearInkProfiles::NAME));
        e.getEditingPrintParam()->setSpecialColorset(c.inkset);
        messages->clear();
        EXPECT_EQ(e._checkClearFluid(), c.passes);
        // The key is expected once, even though the layout has two jobs: this rule speaks for the
        // layout, not for each job.
        EXPECT_EQ(warnings(keys), c.passes ? QStringList() : keys);
    }
}

// A cut set is for one job of one page, untrimmed, unpaneled and untiled.
TEST_F(EditorParameterCheckTest, CutRules)
{
    using rip::AbJobEditor;
    struct Case {
        const char* name;
        int jobs;
        qint32 mode;
        std::function<void(CheckedEditor&)> change;
        QStringList shown;
    };
    // In page mode the page message stands alone, although the job is paneled too. For a single
    // job, trimming and tiling are both reported, in that order. With several jobs the group
    // message comes first, then those of the jobs scanned.
    const QList<Case> cases{
        {"single plain job", 1, AbJobEditor::JOB_EDIT_MODE_JOBS, [](CheckedEditor&) {}, {}},
        {"single paneled job", 1, AbJobEditor::JOB_EDIT_MODE_JOBS,
         [](CheckedEditor& e) { e.edit(0)->setPanelType(1); }, {L(AbJobEditor::MSG_PANERING_JOB_CUT)}},
        {"single trimmed and tiled job", 1, AbJobEditor::JOB_EDIT_MODE_JOBS,
         [](CheckedEditor& e) {
             e.edit(0)->setTrimTop(5.0);
             e.edit(0)->setTiling(true);
         },
         {L(AbJobEditor::MSG_TRIMMING_JOB_CUT), L(AbJobEditor::MSG_TILING_JOB_CUT)}},
        {"page mode", 1, AbJobEditor::JOB_EDIT_MODE_PAGE, [](CheckedEditor& e) { e.edit(0)->setPanelType(1); },
         {L(AbJobEditor::MSG_PAGES_JOB_CUT)}},
        // The first job is trimmed, only the second has the cut set: the scan stops at the second.
        {"grouped, first trimmed", 2, AbJobEditor::JOB_EDIT_MODE_JOBS,
         [](CheckedEditor& e) {
             // Takes back the cut set that the loop below gives to every job before it applies the
             // case's change.
             e.edit(0)->setCutFile(QString());
             e.edit(0)->setTrimTop(5.0);
             e.edit(1)->setPanelType(1);
         },
         {L(AbJobEditor::MSG_GROUPED_JOB_CUT), L(AbJobEditor::MSG_TRIMMING_JOB_CUT)}},
        {"grouped without a cut set", 2, AbJobEditor::JOB_EDIT_MODE_JOBS,
         [](CheckedEditor& e) {
             e.edit(0)->setCutFile(QString());
             e.edit(1)->setCutFile(QString());
         },
         {}},
    };
    const QStringList keys{L(AbJobEditor::MSG_PAGES_JOB_CUT), L(AbJobEditor::MSG_GROUPED_JOB_CUT),
                           L(AbJobEditor::MSG_TRIMMING_JOB_CUT), L(AbJobEditor::MSG_PANERING_JOB_CUT),
                           L(AbJobEditor::MSG_TILING_JOB_CUT)};
    setFeature(rip::AbPropModel::F_CUTTING, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedEditor& e = editor(c.jobs);
        e.mode = c.mode;
        // Every job starts with a cut set, because without one the rules have nothing to refuse,
        // as the last case shows.
        for (int i = 0; i < c.jobs; ++i)
            e.edit(i)->setCutFile(L("Contour"));
        c.change(e);
        messages->clear();
        EXPECT_EQ(e._checkCutControl(), c.shown.isEmpty());
        EXPECT_EQ(warnings(keys), c.shown);
    }

    setFeature(rip::AbPropModel::F_CUTTING, false);
    CheckedEditor& e = editor(1);
    e.edit(0)->setCutFile(L("Contour"));
    // The same paneled job was refused in the table; with cutting off it passes.
    e.edit(0)->setPanelType(1);
    EXPECT_TRUE(e._checkCutControl());
}

// A label needs a job at least 25.4 mm wide; when the rule fails the update check answers at
// once, without the arrangement check.
TEST_F(EditorParameterCheckTest, LabelPrintNeedsAWideEnoughJob)
{
    const QStringList keys{L(rip::AbJobEditor::MSG_SMALL_LABEL_PRINT)};
    CheckedEditor& e = editor(2);
    // The jobs are already too narrow here, but no label is asked for, so the width does not
    // count.
    EXPECT_TRUE(e._checkLabelPrint());
    e.edit(0)->setLabelPrint(true);
    e.edit(1)->setLabelPrint(true);
    messages->clear();
    // The spooled test jobs have no size.
    EXPECT_FALSE(e._checkLabelPrint());
    // One message for each job: the check goes on after the first job that is too narrow.
    EXPECT_EQ(warnings(keys), (QStringList{keys[0], keys[0]}));
    EXPECT_FALSE(e._checkParam());
    // The call to warnings() emptied the record, so these two come from the update check alone.
    // The count covers messages of any key, so one from a later rule would make it three.
    EXPECT_EQ(messages->messages().size(), 2);
}

// Special-colour and clear composition on a compositing model: one job of one page, unpaneled
// and untiled; the print document's overprint counts as composition for every job.
TEST_F(EditorParameterCheckTest, CompositionRules)
{
    using rip::AbJobEditor;
    // The overprint flag belongs to the print document and is set by the loop; everything else
    // about the jobs is set by the change.
    struct Case {
        const char* name;
        int jobs;
        qint32 mode;
        bool overprint;
        std::function<void(CheckedEditor&)> change;
        QStringList shown;
    };
    // Paneling without composition passes, and so does composition on a single plain job. With
    // overprint over a group the scan does not stop at the first job: the tiling of the second is
    // still reported after the group message.
    const QList<Case> cases{
        {"nothing composited", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, false, [](CheckedEditor& e) { e.edit(0)->setPanelType(1); }, {}},
        {"single composited job", 1, AbJobEditor::JOB_EDIT_MODE_JOBS, false,
         [](CheckedEditor& e) { e.edit(0)->setClearComposition(true); }, {}},
        {"single paneled and tiled", 1, AbJobEditor::JOB_EDIT_MODE_JOBS, false,
         [](CheckedEditor& e) {
             // One composition flag is enough to bring the job under the rule; paneling and tiling
             // are then both reported.
             e.edit(0)->setSpecialColorComposition(true);
             e.edit(0)->setPanelType(1);
             e.edit(0)->setTiling(true);
         },
         {L(AbJobEditor::MSG_PANERING_JOB_SP_CL_COMPOSITION), L(AbJobEditor::MSG_TILING_JOB_SP_CL_COMPOSITION)}},
        // The scan stops at the composited job: its own paneling is not reported.
        {"grouped", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, false,
         [](CheckedEditor& e) {
             e.edit(0)->setSpecialColorComposition(true);
             e.edit(0)->setPanelType(1);
         },
         {L(AbJobEditor::MSG_GROUPED_JOB_SP_CL_COMPOSITION)}},
        {"overprint over a group", 2, AbJobEditor::JOB_EDIT_MODE_JOBS, true,
         [](CheckedEditor& e) { e.edit(1)->setTiling(true); },
         {L(AbJobEditor::MSG_GROUPED_JOB_SP_CL_COMPOSITION), L(AbJobEditor::MSG_TILING_JOB_SP_CL_COMPOSITION)}},
        {"page mode", 1, AbJobEditor::JOB_EDIT_MODE_PAGE, false,
         [](CheckedEditor& e) { e.edit(0)->setClearComposition(true); },
         {L(AbJobEditor::MSG_PAGES_JOB_SP_CL_COMPOSITION)}},
    };
    const QStringList keys{L(AbJobEditor::MSG_PAGES_JOB_SP_CL_COMPOSITION), L(AbJobEditor::MSG_GROUPED_JOB_SP_CL_COMPOSITION),
                           L(AbJobEditor::MSG_PANERING_JOB_SP_CL_COMPOSITION), L(AbJobEditor::MSG_TILING_JOB_SP_CL_COMPOSITION)};
    // Compositing is on for the whole table; the check after the loop turns it off to show that
    // the rule depends on it.
    setFeature(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION, true);
    setFeature(rip::AbPropModel::F_COMPOSITION, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedEditor& e = editor(c.jobs);
        e.mode = c.mode;
        e.getEditingPrintParam()->setSpecialColorOverPrint(c.overprint);
        c.change(e);
        messages->clear();
        EXPECT_EQ(e._checkSpecialColorComposition(), c.shown.isEmpty());
        EXPECT_EQ(warnings(keys), c.shown);
    }

    // A model that does not composite has no such rule.
    setFeature(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION, false);
    CheckedEditor& e = editor(2);
    // A composited job in a group is refused on a compositing model, so passing here comes from
    // the feature being off.
    e.edit(0)->setClearComposition(true);
    EXPECT_TRUE(e._checkSpecialColorComposition());
}

} // namespace
