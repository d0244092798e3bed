/*
 * Puts the job list, its selection, the printer model and the editor into a known state, then asks
 * the enabling conditions or runs the commands and compares both the answer and the advice that
 * was spoken. Tests that select jobs build the tabler first, make and change jobs next, select
 * them, and take a mark of the messages shown just before the call under test. The conditions are
 * singletons that read shared controllers, so the table-driven tests rebuild the fixture for each
 * case and clear the editor's job afterwards. The later tests leave the conditions and drive the
 * select, stop, power-off and run commands through recorders that keep what was said, started or
 * shown on the progress bar.
 */
#include "CommandFixture.h"

#include "rip/instance/Controlers.h"
#include "rip/main/command/CmdEditSelAll.h"
#include "rip/main/command/CmdEditUnselAll.h"
#include "rip/main/command/CmdJobPowerOff.h"
#include "rip/main/command/CmdJobStop.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/command/JobRunStarter.h"
#include "rip/main/enabler/EnblrCloseJobEditor.h"
#include "rip/main/enabler/EnblrCompositableJob.h"
#include "rip/main/enabler/EnblrEditableTable.h"
#include "rip/main/enabler/EnblrExecListActive.h"
#include "rip/main/enabler/EnblrFullColorTable.h"
#include "rip/main/enabler/EnblrJobListActive.h"
#include "rip/main/enabler/EnblrJobStandby.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/EnblrNotArranged.h"
#include "rip/main/enabler/EnblrNotEditing.h"
#include "rip/main/enabler/EnblrNotGrouping.h"
#include "rip/main/enabler/EnblrOneMoreJobsSelecting.h"
#include "rip/main/enabler/EnblrOnlyOneJobSelecting.h"
#include "rip/main/enabler/EnblrRipped.h"
#include "rip/main/enabler/EnblrSameEditorMethod.h"
#include "rip/main/enabler/EnblrSamePrinterSelecting.h"
#include "rip/main/enabler/EnblrSinglePrint.h"
#include "rip/main/enabler/EnblrSupportComposition.h"
#include "rip/main/enabler/EnblrSupportCut.h"
#include "rip/main/enabler/EnblrSimultaneouslyEdit.h"
#include "rip/main/enabler/EnblrSupportPowerOff.h"
#include "rip/main/enabler/EnblrTwoMoreJobsSelecting.h"
#include "rip/properties/AbPropModel.h"

#include <QFile>
#include <QItemSelectionModel>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace commandtest;

using Checker = std::function<cmn::IfEnableChecker&()>;

// Gives conditions of different classes one common type for the table. The instance is fetched
// when the checker is called, not when the table is built. The written return type matters: a
// deduced one would drop the reference and yield a copy instead of the singleton.
template <class T>
Checker of()
{
    return []() -> cmn::IfEnableChecker& { return T::getInstance(); };
}

// These names are the keys the refusal maps use. A refusal has to be spelled exactly as here,
// because a condition with no matching entry is expected to answer true.
const std::map<QString, Checker>& checkers()
{
    // Built on the first call and kept for the rest of the run. Being a map, it is walked in the
    // order of the names, not in the order written here.
    static const std::map<QString, Checker> all{
        {L("JobListActive"), of<rip::EnblrJobListActive>()},
        {L("ExecListActive"), of<rip::EnblrExecListActive>()},
        {L("EditableTable"), of<rip::EnblrEditableTable>()},
        {L("FullColorTable"), of<rip::EnblrFullColorTable>()},
        {L("OneMore"), of<rip::EnblrOneMoreJobsSelecting>()},
        {L("TwoMore"), of<rip::EnblrTwoMoreJobsSelecting>()},
        {L("OnlyOne"), of<rip::EnblrOnlyOneJobSelecting>()},
        {L("SamePrinter"), of<rip::EnblrSamePrinterSelecting>()},
        {L("SameEditorMethod"), of<rip::EnblrSameEditorMethod>()},
        {L("JobStandby"), of<rip::EnblrJobStandby>()},
        {L("NotEditing"), of<rip::EnblrNotEditing>()},
        {L("NotGrouping"), of<rip::EnblrNotGrouping>()},
        {L("NotArranged"), of<rip::EnblrNotArranged>()},
        {L("SinglePrint"), of<rip::EnblrSinglePrint>()},
        {L("Ripped"), of<rip::EnblrRipped>()},
        {L("SupportComposition"), of<rip::EnblrSupportComposition>()},
        {L("SupportCut"), of<rip::EnblrSupportCut>()},
        {L("SupportPowerOff"), of<rip::EnblrSupportPowerOff>()},
        {L("Compositable"), of<rip::EnblrCompositableJob>()},
        {L("NoOutOfMemory"), of<rip::EnblrNoOutOfMemory>()},
        {L("CloseJobEditor"), of<rip::EnblrCloseJobEditor>()},
    };
    return all;
}

// Adds no state to the fixture, so a test may tear it down and set it up again between the cases
// of one table.
class EnablerTest : public CommandFixture
{
public:
    // Every condition answers true except those listed: false with the advice key (advise
    // set), or false with no advice at all (an empty key).
    void expectConditions(const std::map<QString, const char*>& refusals)
    {
        // Every condition is asked twice, first silently and then with advice. Both forms have to
        // give the same answer, and the silent one must leave no message whatever the answer is.
        for (const auto& [name, checker] : checkers()) {
            SCOPED_TRACE(name.toStdString());
            const auto refusal = refusals.find(name);
            const bool expected = refusal == refusals.end();
            // The number of messages shown so far marks where this call's advice would begin. It
            // is taken again before the second call so that each form is judged on its own output.
            qsizetype mark = presenter->shown().size();
            EXPECT_EQ(checker().isEnabled(false), expected);
            EXPECT_TRUE(advicesSince(mark).isEmpty()) << "silent form spoke";
            mark = presenter->shown().size();
            EXPECT_EQ(checker().isEnabled(true), expected);
            const QList<QString> said = advicesSince(mark);
            // The order of this test matters: an expected condition has no entry, so the iterator
            // is the end and must not be read. Otherwise the first character tells a silent
            // refusal, whose key is empty, from one with advice.
            if (expected || !*refusal->second) {
                EXPECT_TRUE(said.isEmpty()) << said.value(0).toStdString();
            } else {
                // A failure here leaves only this helper, so the remaining conditions of the case
                // are skipped while the caller goes on with its next case. It also guards the
                // access to the first message below.
                ASSERT_EQ(said.size(), 1);
                // Only the beginning is compared, which lets an advice carry further text after
                // the message itself.
                EXPECT_TRUE(said.first().startsWith(textOf(refusal->second))) << said.first().toStdString();
            }
        }
    }

};

// What every condition says of the common situations of the job list.
TEST_F(EnablerTest, ConditionsByTableAndSelection)
{
    // An empty key rather than a null one: the condition is still listed as refusing, but nothing
    // may be said.
    const char* const none = "";
    // The refusals of an untouched job list: three for the missing selection and two because no
    // execution tab is active. The first case uses them as they are and the last one extends a
    // copy.
    const std::map<QString, const char*> selectionCounts{
        {L("OneMore"), rip::EnblrOneMoreJobsSelecting::MSG_ADVICE},
        {L("TwoMore"), rip::EnblrTwoMoreJobsSelecting::MSG_ADVICE},
        {L("OnlyOne"), rip::EnblrOnlyOneJobSelecting::MSG_ADVICE},
        {L("ExecListActive"), none},
        {L("SupportPowerOff"), none},
    };
    // The refusals have to be complete for the situation, since each condition left out is checked
    // to answer true without a word.
    struct Case {
        const char* name;
        std::function<void(EnablerTest&)> arrange;
        std::map<QString, const char*> refusals;
    };
    const QList<Case> cases{
        {"nothing selected", [](EnablerTest&) {}, selectionCounts},
        {"one job, no cutting, no composition",
         [](EnablerTest& t) { t.select({t.newJob(L("one.ps"))}); },
         {{L("TwoMore"), rip::EnblrTwoMoreJobsSelecting::MSG_ADVICE},
          {L("Ripped"), rip::EnblrRipped::MSG_ADVICE},
          {L("SupportComposition"), none},
          {L("SupportCut"), none},
          {L("ExecListActive"), none},
          {L("SupportPowerOff"), none}}},
        {"one job on a cutting model without cut lines, composing, two copies",
         [](EnablerTest& t) {
             // With both features on, composition is no longer refused, and the cut condition
             // changes from a silent refusal to one with advice: the model can cut, but the job
             // has no cut lines.
             t.setFeature(rip::AbPropModel::F_CUTTING, true);
             t.setFeature(rip::AbPropModel::F_COMPOSITION, true);
             const QString key = t.newJob(L("cut.ps"));
             t.select({key});
             // The copies go into the selected table rows, which is enough for the single-print
             // condition to refuse. The composite condition still accepts, as the job's own
             // duplicate count is left alone.
             for (const auto& row : rip::SelectionWalk::getSelectedJobs())
                 row->put(L(rip::JobInfo::CYCLE), 2);
         },
         {{L("TwoMore"), rip::EnblrTwoMoreJobsSelecting::MSG_ADVICE},
          {L("Ripped"), rip::EnblrRipped::MSG_ADVICE},
          {L("SinglePrint"), rip::EnblrSinglePrint::MSG_ADVICE},
          {L("SupportCut"), rip::EnblrSupportCut::MSG_ADVICE},
          {L("ExecListActive"), none},
          {L("SupportPowerOff"), none}}},
        {"two jobs composited in one layout (group kind 2)",
         [](EnablerTest& t) {
             // Two selected jobs satisfy the two-or-more condition and fail the only-one
             // condition. The layered kind counts as grouping but not as arranged, so one of the
             // two group conditions refuses here and both refuse in the next case.
             const QStringList jobs{t.newJob(L("a.ps")), t.newJob(L("b.ps"))};
             t.group(jobs, JobStatLiteral::IDX_GRP_LAYERED);
             t.select(jobs);
         },
         {{L("OnlyOne"), rip::EnblrOnlyOneJobSelecting::MSG_ADVICE},
          {L("NotGrouping"), rip::EnblrNotGrouping::MSG_ADVICE},
          {L("Ripped"), rip::EnblrRipped::MSG_ADVICE},
          {L("SupportComposition"), none},
          {L("SupportCut"), none},
          {L("ExecListActive"), none},
          {L("SupportPowerOff"), none}}},
        {"two jobs arranged in one layout (group kind 1)",
         [](EnablerTest& t) {
             const QStringList jobs{t.newJob(L("a.ps")), t.newJob(L("b.ps"))};
             t.group(jobs, JobStatLiteral::IDX_GRP_ARRANGED);
             t.select(jobs);
         },
         {{L("OnlyOne"), rip::EnblrOnlyOneJobSelecting::MSG_ADVICE},
          {L("NotGrouping"), rip::EnblrNotGrouping::MSG_ADVICE},
          {L("NotArranged"), rip::EnblrNotArranged::MSG_ADVICE},
          {L("Ripped"), rip::EnblrRipped::MSG_ADVICE},
          {L("SupportComposition"), none},
          {L("SupportCut"), none},
          {L("ExecListActive"), none},
          {L("SupportPowerOff"), none}}},
        {"a job open in the editor",
         [](EnablerTest& t) {
             // The edit status fails two conditions with advice, the one for standing by and the
             // one for not being edited.
             const QString key = t.newJob(L("edit.ps"));
             t.cl().setJobStatus(key, JobStatLiteral::IDX_JOB_EDIT);
             t.select({key});
         },
         {{L("TwoMore"), rip::EnblrTwoMoreJobsSelecting::MSG_ADVICE},
          {L("JobStandby"), rip::EnblrJobStandby::MSG_ADVICE},
          {L("NotEditing"), rip::EnblrNotEditing::MSG_ADVICE},
          {L("Ripped"), rip::EnblrRipped::MSG_ADVICE},
          {L("SupportComposition"), none},
          {L("SupportCut"), none},
          {L("ExecListActive"), none},
          {L("SupportPowerOff"), none}}},
        {"the execution tab of a printer without power-off, its job being edited",
         [](EnablerTest& t) {
             // The job has to be in the execution table before that table becomes active and the
             // job is selected in it. The roles then swap: the job-list condition refuses and the
             // execution-list condition accepts. Although the status is again that of an edited
             // job, the not-editing condition accepts here, and power-off now refuses with advice
             // instead of silently.
             const QString key = t.newJob(L("run.ps"));
             t.cl().setJobStatus(key, JobStatLiteral::IDX_JOB_EDIT);
             t.tabler->addVxlJob(*t.cl().getJobDir(key), QDateTime::currentDateTime());
             t.tabler->setActiveTable(&t.exec);
             t.select({key});
         },
         {{L("TwoMore"), rip::EnblrTwoMoreJobsSelecting::MSG_ADVICE},
          {L("JobListActive"), none},
          {L("JobStandby"), rip::EnblrJobStandby::MSG_ADVICE},
          {L("Ripped"), rip::EnblrRipped::MSG_ADVICE},
          {L("SupportComposition"), none},
          {L("SupportCut"), none},
          {L("SupportPowerOff"), rip::EnblrSupportPowerOff::MSG_ADVICE}}},
        {"the printer-data list",
         [](EnablerTest& t) {
             // The window's method and the tabler's list model are changed together so that they
             // agree. Nothing is selected, so the three selection counts refuse as well as the two
             // table conditions.
             t.window.method = 3;
             t.tabler->setListModel(3);
         },
         {{L("EditableTable"), rip::EnblrEditableTable::MSG_ADVICE},
          {L("FullColorTable"), rip::EnblrFullColorTable::MSG_ADVICE},
          {L("OneMore"), rip::EnblrOneMoreJobsSelecting::MSG_ADVICE},
          {L("TwoMore"), rip::EnblrTwoMoreJobsSelecting::MSG_ADVICE},
          {L("OnlyOne"), rip::EnblrOnlyOneJobSelecting::MSG_ADVICE},
          {L("ExecListActive"), none},
          {L("SupportPowerOff"), none}}},
        {"an editor open for another method",
         [](EnablerTest& t) {
             t.openEditor();
             // The window stays at method 0, so an editor at method 1 makes the same-method
             // condition refuse. The open editor by itself accounts for the close-editor refusal.
             rip::EditorControler::getInstance().i_idxMethod = 1;
         },
         [&] {
             // Works on a copy, since the common map also serves the first case. The lambda is
             // called on the spot and yields the five common refusals plus these two.
             auto r = selectionCounts;
             r[L("SameEditorMethod")] = rip::EnblrSameEditorMethod::MSG_ADVICE;
             r[L("CloseJobEditor")] = rip::EnblrCloseJobEditor::MSG_ADVICE;
             return r;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets up and tears down once per test, not per case. Tearing down first
        // releases the state of the previous case, or the framework's own set-up on the first
        // pass, and leaves the last set-up for the framework to undo.
        TearDown();
        SetUp();
        // Cases change the method and both features, so each one starts again from the same values
        // before the tabler is built.
        window.method = 0;
        setFeature(rip::AbPropModel::F_CUTTING, false);
        setFeature(rip::AbPropModel::F_COMPOSITION, false);
        makeTabler();
        c.arrange(*this);
        expectConditions(c.refusals);
        // The editor job hangs on a singleton, so it is dropped here before the next case is
        // arranged.
        rip::EditorControler::getInstance().i_edtrJob = nullptr;
    }
}

// The first failing test of a composite candidate decides; copies come before tiling.
TEST_F(EnablerTest, CompositionRefusalsInOrder)
{
    // The change gets the job's edit parameters and spool data. A null key means the candidate is
    // accepted and nothing is said.
    struct Case {
        const char* name;
        std::function<void(rip::XmlEdit&, rip::XmlSpool&)> change;
        const char* key;
    };
    // The first candidate fails on two counts and must yield the message about copies alone. The
    // second repeats the tiling without the copies, which shows that tiling is a reason by itself
    // and was merely masked before.
    const QList<Case> cases{
        {"two copies and tiling", [](rip::XmlEdit& e, rip::XmlSpool&) { e.setDuplicateCount(2); e.setTiling(true); },
         rip::EnblrCompositableJob::MSG_DUP},
        {"tiling", [](rip::XmlEdit& e, rip::XmlSpool&) { e.setTiling(true); }, rip::EnblrCompositableJob::MSG_TILING},
        {"two pages", [](rip::XmlEdit&, rip::XmlSpool& s) { s.setPages(2); }, rip::EnblrCompositableJob::MSG_MULTI_PAGE},
        {"one plain page", [](rip::XmlEdit&, rip::XmlSpool&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        makeTabler();
        const QString key = newJob(L("c.ps"));
        // The changes are made to the documents in memory and not saved here, so the condition
        // sees them through the job object that the controller hands out.
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        c.change(*job->getEditParam(), *job->getSpoolInfo());
        select({key});
        const qsizetype mark = presenter->shown().size();
        EXPECT_EQ(rip::EnblrCompositableJob::getInstance().isEnabled(true), c.key == nullptr);
        const QList<QString> said = advicesSince(mark);
        if (c.key) {
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said.first().startsWith(textOf(c.key)));
        } else {
            EXPECT_TRUE(said.isEmpty());
        }
    }
}

// A job folder that cannot be read is refused quietly, not thrown out of the event handler.
TEST_F(EnablerTest, UnreadableJobIsRefusedNotThrown)
{
    makeTabler();
    const QString key = newJob(L("gone.ps"));
    select({key});
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
    // The layout is redirected after the selection, so the job is intact while it is made and
    // selected, and reading its layout fails only once a condition asks for it.
    job->setLayoutDir(L("no-such-layout"));
    for (const auto& name : {L("NotGrouping"), L("NotArranged"), L("Ripped"), L("SupportCut")}) {
        SCOPED_TRACE(name.toStdString());
        // Starts as true so that a throwing call, which would skip the assignment, also fails the
        // check of the answer.
        bool answer = true;
        EXPECT_NO_THROW(answer = checkers().at(name)().isEnabled(true));
        EXPECT_FALSE(answer);
    }
}

// Which selections may be opened together in a new editor, or added to the open one.
TEST_F(EnablerTest, SimultaneousEditOpenAndAppend)
{
    using E = rip::EnblrSimultaneouslyEdit;
    // The flag chooses between opening a new editor and appending to an open one. An empty name
    // from the arrangement means that the advice is not searched for a file name.
    struct Case {
        const char* name;
        bool editorOpen;
        // Makes the jobs, selects them and answers the name the refusal shows ("" none).
        std::function<QString(EnablerTest&)> arrange;
        const char* key; // null: accepted
    };
    // Changes the second job only and returns its file name, so a refusal has to name the job that
    // causes it and not simply the first one selected.
    auto two = [](EnablerTest& t, const std::function<void(rip::JobDir&)>& second) {
        const QString a = t.newJob(L("first.ps")), b = t.newJob(L("second.ps"));
        second(*t.cl().getJobDir(b));
        t.select({a, b});
        return L("second.ps");
    };
    const QList<Case> cases{
        {"open: one job, whatever it holds", false,
         [](EnablerTest& t) {
             const QString a = t.newJob(L("one.ps"), 3);
             t.select({a});
             return QString();
         },
         nullptr},
        {"open: two plain jobs", false, [&](EnablerTest& t) { two(t, [](rip::JobDir&) {}); return QString(); }, nullptr},
        {"open: the second has two pages", false,
         [&](EnablerTest& t) { return two(t, [](rip::JobDir& j) { j.getSpoolInfo()->setPages(2); }); }, E::MSG_MULTI_PAGE},
        {"open: the second has copies", false,
         [&](EnablerTest& t) { return two(t, [](rip::JobDir& j) { j.getEditParam()->setDuplicateCount(2); }); }, E::MSG_DUP},
        {"open: the second has a cut-line file", false,
         [&](EnablerTest& t) { return two(t, [](rip::JobDir& j) { j.getEditParam()->setCutFile(L("cut.plt")); }); },
         E::MSG_CUT_DEFINE},
        {"open: two jobs of one composited layout", false,
         [](EnablerTest& t) {
             // Jobs sharing a composited layout are accepted together. The next case selects just
             // one of such a pair along with an unrelated job, and that is already refused.
             const QStringList jobs{t.newJob(L("a.ps")), t.newJob(L("b.ps"))};
             t.group(jobs, JobStatLiteral::IDX_GRP_LAYERED);
             t.select(jobs);
             return QString();
         },
         nullptr},
        {"open: a composited layout with another layout", false,
         [](EnablerTest& t) {
             const QStringList jobs{t.newJob(L("a.ps")), t.newJob(L("b.ps"))};
             t.group(jobs, JobStatLiteral::IDX_GRP_LAYERED);
             t.select({jobs.first(), t.newJob(L("other.ps"))});
             return QString();
         },
         E::MSG_MULTI_COMPOSITIONS},
        {"append: to an editor without a job", true,
         [](EnablerTest& t) {
             // The editor is open but was given no job, so there is no printer for the added job
             // to match, and the refusal is the one about different printers.
             t.select({t.newJob(L("add.ps"))});
             return QString();
         },
         E::MSG_DIF_PRINTER},
        {"append: a job of the editor's printer", true,
         [](EnablerTest& t) {
             const QString top = t.newJob(L("top.ps"));
             t.edit(top, nullptr);
             t.select({t.newJob(L("add.ps"))});
             return QString();
         },
         nullptr},
        {"append: to an editor of a composited layout", true,
         [](EnablerTest& t) {
             const QString top = t.newJob(L("top.ps"));
             // Here the composited layout belongs to the editor's own job and the added job is
             // plain. In the next case it is the other way round, and each direction has its own
             // message.
             auto layout = std::make_shared<rip::XmlLayout>();
             layout->setGroupKind(JobStatLiteral::IDX_GRP_LAYERED);
             t.edit(top, layout);
             t.select({t.newJob(L("add.ps"))});
             return QString();
         },
         E::MSG_COMPOSITION},
        {"append: a job of a composited layout", true,
         [](EnablerTest& t) {
             t.edit(t.newJob(L("top.ps")), nullptr);
             const QStringList jobs{t.newJob(L("a.ps")), t.newJob(L("b.ps"))};
             t.group(jobs, JobStatLiteral::IDX_GRP_LAYERED);
             t.select({jobs.first()});
             return QString();
         },
         E::MSG_MULTI_COMPOSITIONS},
        {"append: a job whose top job has copies", true,
         [](EnablerTest& t) {
             const QString top = t.newJob(L("top.ps"));
             // The copies are on the job already in the editor, while the selected job is plain.
             // The advice therefore has to name the editor's job, not the one being added.
             t.cl().getJobDir(top)->getEditParam()->setDuplicateCount(3);
             t.edit(top, nullptr);
             t.select({t.newJob(L("add.ps"))});
             return L("top.ps");
         },
         E::MSG_DUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        makeTabler();
        // The editor has to exist before the arrangement runs, because some arrangements put a job
        // into it.
        if (c.editorOpen)
            openEditor();
        const QString name = c.arrange(*this);
        // Taken after the arrangement, so that messages from making or selecting jobs are not
        // counted as advice.
        const qsizetype mark = presenter->shown().size();
        EXPECT_EQ(E::getInstance().isEnabled(true), c.key == nullptr);
        const QList<QString> said = advicesSince(mark);
        if (c.key) {
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said.first().startsWith(textOf(c.key))) << said.first().toStdString();
            if (!name.isEmpty()) {
                EXPECT_TRUE(said.first().contains(name)) << said.first().toStdString();
            }
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.value(0).toStdString();
        }
        rip::EditorControler::getInstance().i_edtrJob = nullptr;
    }
}

// The separation lists are refused for more than one job with no editor open, and for any
// job with one open.
TEST_F(EnablerTest, SimultaneousEditSeparationMethods)
{
    makeTabler();
    const QStringList jobs{newJob(L("a.ps")), newJob(L("b.ps"))};
    window.method = 1;
    // Combines the refusal, the single message and its text into one answer. The size is tested
    // before the first message is read, so silence gives false instead of an invalid access.
    auto refusedWith = [&](const char* key) {
        const qsizetype mark = presenter->shown().size();
        const bool answer = rip::EnblrSimultaneouslyEdit::getInstance().isEnabled(true);
        const QList<QString> said = advicesSince(mark);
        return !answer && said.size() == 1 && said.first().startsWith(textOf(key));
    };
    select({jobs.first()});
    EXPECT_TRUE(rip::EnblrSimultaneouslyEdit::getInstance().isEnabled(true));
    select(jobs);
    EXPECT_TRUE(refusedWith(rip::EnblrSimultaneouslyEdit::MSG_APP_SEP));
    // The selection is unchanged. The method alone decides which of the two messages is given.
    window.method = 2;
    EXPECT_TRUE(refusedWith(rip::EnblrSimultaneouslyEdit::MSG_RIP_SEP));
    window.method = 1;
    openEditor();
    // The same single job under the same method was accepted at the start, so only the open editor
    // can account for this refusal.
    select({jobs.first()});
    EXPECT_TRUE(refusedWith(rip::EnblrSimultaneouslyEdit::MSG_APP_SEP));
    rip::EditorControler::getInstance().i_edtrJob = nullptr;
}

// Select all and none: on the job list only the selection changes; on an execution tab the
// first row's progress is shown, and cleared again.
TEST_F(EnablerTest, SelectAllAndNone)
{
    makeTabler();
    const QStringList jobs{newJob(L("1.ps")), newJob(L("2.ps")), newJob(L("3.ps"))};
    // One object of each command serves both the job list and the execution tab, so the table has
    // to be looked up when the command is executed, not when it is created.
    rip::CmdEditSelAll all;
    rip::CmdEditUnselAll none;

    all.exec(nullptr);
    EXPECT_EQ(rip::SelectionWalk::getSelectedRows().size(), 3);
    none.exec(nullptr);
    EXPECT_TRUE(rip::SelectionWalk::getSelectedRows().isEmpty());
    EXPECT_TRUE(root.shown.isEmpty());
    EXPECT_TRUE(root.cleared.isEmpty());

    tabler->setActiveTable(&exec);
    all.exec(nullptr); // an empty execution tab: nothing to show
    EXPECT_TRUE(rip::SelectionWalk::getSelectedRows().isEmpty());
    EXPECT_TRUE(root.shown.isEmpty());

    const QDateTime base = QDateTime::currentDateTime();
    // Each job gets its own time, one second apart, so the recorded time tells which row was
    // shown.
    for (int i = 0; i < jobs.size(); ++i)
        tabler->addVxlJob(*cl().getJobDir(jobs.at(i)), base.addSecs(i));
    // Empties the selection and both records, so the checks below count only what the next two
    // commands do.
    exec.clearSelection();
    root.shown.clear();
    root.cleared.clear();
    all.exec(nullptr);
    EXPECT_EQ(rip::SelectionWalk::getSelectedRows().size(), 3);
    ASSERT_EQ(root.shown.size(), 1);
    // The base time belongs to the job added first. Three rows are selected, yet progress is shown
    // once, for that row.
    EXPECT_EQ(root.shown.first(), qMakePair(ROLL, base));
    none.exec(nullptr);
    EXPECT_TRUE(rip::SelectionWalk::getSelectedRows().isEmpty());
    EXPECT_EQ(root.cleared, QList<int>{ROLL});
}

// Stop counts the jobs on the progress bar, last selected first, and gives the window back;
// keys no longer running are passed over.
TEST_F(EnablerTest, StopCountsProgressAndEnablesTheWindow)
{
    rip::CmdJobStop stop;
    const QDateTime base = QDateTime::currentDateTime();
    // Called directly with three times for which no job was started. Each is still counted: one of
    // three gives 33, two give 66, three give 100, and the final 0 resets the bar.
    stop._processStopJob({base, base.addSecs(1), base.addSecs(2)});
    EXPECT_EQ(window.progress, (QList<qint32>{33, 66, 100, 0}));
    // The window is disabled once at the beginning and enabled once at the end, even though no job
    // was found to stop.
    EXPECT_EQ(window.enabledStates, (QList<bool>{false, true}));
}

// Without a model controller (during start-up or shut-down) power-off is refused, quietly
// or with its advice without a printer name, and nothing is dereferenced.
TEST_F(EnablerTest, PowerOffWithoutModelControlerIsRefused)
{
    makeTabler();
    const QString key = newJob(L("off.ps"));
    tabler->addVxlJob(*cl().getJobDir(key), QDateTime::currentDateTime());
    tabler->setActiveTable(&exec);
    select({key});
    rip::AbModelControler* const kept = rip::Controlers::getModelControler();
    rip::Controlers::setModelControler(nullptr);
    // One mark covers both calls below, so finding a single advice afterwards also shows that the
    // silent form said nothing.
    const qsizetype mark = presenter->shown().size();
    EXPECT_FALSE(rip::EnblrSupportPowerOff::getInstance().isEnabled(false));
    EXPECT_FALSE(rip::EnblrSupportPowerOff::getInstance().isEnabled(true));
    // Put back before the first assertion that can leave the test, since the controller is global
    // and a null one would stay behind for the tests that follow.
    rip::Controlers::setModelControler(kept);
    const QList<QString> said = advicesSince(mark);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().startsWith(textOf(rip::EnblrSupportPowerOff::MSG_ADVICE)))
        << said.first().toStdString();
}

// Power-off marks the first selected job of the execution tab; a second use takes it back.
TEST_F(EnablerTest, PowerOffTwiceRestoresTheStatus)
{
    makeTabler();
    const QString key = newJob(L("off.ps"));
    tabler->addVxlJob(*cl().getJobDir(key), QDateTime::currentDateTime());
    tabler->setActiveTable(&exec);
    select({key});
    // Kept because the second use has to bring back the status the job had before, not merely
    // clear the power-off mark.
    const qint32 before = cl().getJobStatus(key);
    rip::CmdJobPowerOff off;
    off.exec(nullptr);
    EXPECT_TRUE(cl().isJobPowerOffSpecifing(key));
    off.exec(nullptr);
    EXPECT_FALSE(cl().isJobPowerOffSpecifing(key));
    EXPECT_EQ(cl().getJobStatus(key), before);
    // Each use disables and then enables the window, so two uses leave two such pairs.
    EXPECT_EQ(window.enabledStates, (QList<bool>{false, true, false, true}));
}


// What the run commands say, in order, and what they start, for a selection.
TEST_F(EnablerTest, RunCommandsTestBeforeStarting)
{
    // The fixture is not rebuilt between commands. Each pass makes a new tabler and a new job, and
    // empties the window's messages at the end so that the next command's first check starts from
    // silence.
    for (const RunCommand& c : runCommands()) {
        // Print starts ripped layouts without looking at their input files.
        if (c.make == &command<rip::CmdJobPrn>)
            continue;
        const char* name = c.name;
        const auto make = c.make;
        SCOPED_TRACE(name);
        makeTabler();
        // Nothing selected: nothing said, nothing started.
        StartRecorder starts;
        make()->exec(nullptr);
        EXPECT_TRUE(window.said.isEmpty());

        // A job whose input file went missing is named, the restore is advised, and it is
        // neither started nor stripped of its RIP data.
        const QString key = newJob(L("gone.ps"));
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        // The job is created complete and loses its input file only now. If the removal failed,
        // the checks below would test an ordinary job.
        ASSERT_TRUE(QFile::remove(job->_getInputFilePath()));
        select({key});
        window.said.clear();
        make()->exec(nullptr);
        // The order counts: the error naming the missing file comes first and the advice to
        // restore second.
        ASSERT_EQ(window.said.size(), 2) << window.said.join(L(" | ")).toStdString();
        EXPECT_TRUE(window.said[0].startsWith(textOf("EJ1_JOB424_NO_FILE"))) << window.said[0].toStdString();
        EXPECT_TRUE(window.said[1].startsWith(textOf("AJ0_JOB425_RESTORE_FILE"))) << window.said[1].toStdString();
        EXPECT_TRUE(starts.calls.isEmpty()) << starts.calls.join(L(" | ")).toStdString();
        window.said.clear();
    }
}

// Simultaneous RIP and print refuses a job that shares its layout and goes on with the next.
TEST_F(EnablerTest, SimultaneousRunRefusesGroupedJobs)
{
    makeTabler();
    const QStringList jobs{newJob(L("a.ps")), newJob(L("b.ps"))};
    group(jobs, JobStatLiteral::IDX_GRP_ARRANGED);
    select(jobs);
    window.said.clear();
    StartRecorder starts;
    rip::CmdJobRIPnPrn().exec(nullptr);
    // Two messages for two jobs show that the refusal is made per job and that the first one does
    // not end the command.
    ASSERT_EQ(window.said.size(), 2) << window.said.join(L(" | ")).toStdString();
    for (const QString& said : window.said)
        EXPECT_TRUE(said.startsWith(textOf("IJ0_JOB300_RIPnPRN_GRP"))) << said.toStdString();
    EXPECT_TRUE(starts.calls.isEmpty());
}

// The two-pass walk: each layout once, in the order first met, with the copies of its last
// selected row, standing on its first job; a layout one of whose jobs failed is held back.
TEST_F(EnablerTest, TwoPassWalkHoldsBackFailedLayouts)
{
    makeTabler();
    const QStringList shared{newJob(L("a.ps")), newJob(L("b.ps"))};
    group(shared, JobStatLiteral::IDX_GRP_ARRANGED);
    const QString alone = newJob(L("c.ps"));
    select({shared[0], shared[1], alone});
    const QStringList order{shared[0], shared[1], alone};
    QList<rip::JobRun::Row> rows = rip::JobRun::captureSelection();
    ASSERT_EQ(rows.size(), 3);
    // The walk depends on the order of the rows, since it takes the first and last row of a
    // layout. Sorting by position in the expected list makes the result independent of the order
    // in which the selection was captured.
    std::sort(rows.begin(), rows.end(), [&](const auto& x, const auto& y) {
        return order.indexOf(x.subDir) < order.indexOf(y.subDir);
    });
    // Distinct counts reveal which row was used: the shared layout has 2 on its first job and 3 on
    // its last, and the lone job has 5.
    for (rip::JobRun::Row& row : rows)
        row.copies = row.subDir == shared[1] ? 3 : row.subDir == alone ? 5 : 2;

    // An empty failing name matches no job, so the first pass accepts all three.
    struct Case {
        const char* name;
        QString failing; // the job the first pass refuses
        QStringList expected;
    };
    // With all passing, the shared layout starts as its first job with 3 copies, taken from the
    // second row, and the lone job with 5. When the second shared job fails, the first is not
    // started either, although it passed its own test.
    const QList<Case> cases{
        {"all pass", QString(), {shared[0] + L(" 3"), alone + L(" 5")}},
        {"one job of the shared layout fails", shared[1], {alone + L(" 5")}},
        {"the lone job fails", alone, {shared[0] + L(" 3")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList tested;
        QStringList started;
        rip::JobRun::eachLayout(
            rows,
            [&](rip::RunJob& j) {
                tested.append(j.subDir);
                return j.subDir != c.failing;
            },
            [&](rip::RunJob& j) { started.append(QStringLiteral("%1 %2").arg(j.subDir).arg(j.copies)); });
        // Holds in all three cases: a failure neither stops the first pass nor skips later jobs,
        // so each selected job gets tested.
        EXPECT_EQ(tested, order);
        EXPECT_EQ(started, c.expected);
    }
}

} // namespace
