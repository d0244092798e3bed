/*
 * Runs the job editor's update on stored jobs and checks what reaches the disk, the job list and
 * the window. A test builds jobs with result files, opens an UpdateEditor on their layout, changes
 * the editor's working parameters and calls the update or the clearing of the group. Then it looks
 * at which documents were written, which results are gone and what the editor recorded. The editor
 * reaches the test's job list through the shell that SetUp installs, and its messages land in a
 * scripted presenter. Stored parameters are set before the editor opens, and files are taken away
 * after that.
 */
#include "EditorTestSupport.h"

#include "rip/dir/LayoutDir.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/IfEditorShell.h"
#include "rip/main/EditorShell.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/EditableListTableModel.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/stat/AppStat.h"

#include "support/TestSupport.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace editortest;

namespace {

// The job list of the colour method as the update sees it, and the regroupings it asks for.
class ListTabler final : public rip::AbJobTabler
{
public:
    ListTabler() : rip::AbJobTabler(nullptr, nullptr, {}), model(nullptr, 0) {}
    rip::AbJobTableModel* getListModel(int method) const override
    {
        // The override is const but has to hand out a model that can be written to. The list
        // object itself is not const, so the cast is legal. A method other than 0 has no model
        // here and gets null.
        return method == 0 ? const_cast<rip::EditableListTableModel*>(&model) : nullptr;
    }
    void updateListGroup(rip::EditableListTableModel*, int row) override { regrouped.append(row); }

    void addRow(const QString& subDir, qint32 copies)
    {
        auto row = std::make_shared<rip::JobInfo>(subDir, ROLL, 0);
        row->put(L(rip::JobInfo::CYCLE), copies);
        model.addJob(row);
    }
    qint32 copies(const QString& subDir) const
    {
        return model.getJob(model.getJobIndex(subDir))->getInteger(L(rip::JobInfo::CYCLE));
    }

    rip::EditableListTableModel model;
    QList<int> regrouped;
};

// The editor as the update drives it: the window operations are recorded, the layout tab's
// selection is set by the test.
class UpdateEditor final : public rip::AbJobEditor
{
public:
    explicit UpdateEditor(const QString& layout) : rip::AbJobEditor(layout) {}
    void setWindowEnabled(bool on) override { window.append(on ? L("enabled") : L("disabled")); }
    void startProgress() override { window.append(L("progress")); }
    void stopProgress() override { window.append(L("stopped")); }
    bool _checkParam() override
    {
        // Tested before pass, so a throwing check wins: with failCheck set, pass is not read.
        if (failCheck)
            throw std::runtime_error("check failed");
        return pass;
    }
    void _updateProperty() override { ++propertyUpdates; }
    // Takes the place of a selection made in a tab. It is empty until a test fills it.
    rip::EditJobLister::Jobs forceGetEditingJobs() const override { return selected; }
    void _retargetAfterClearGroup() override { ++retargets; }
    void closeJobEditor() override
    {
        // Count and hook come before the base class closes the editor, so the hook sees the state
        // in which the close was asked for.
        ++closes;
        if (onClose)
            onClose();
        rip::AbJobEditor::closeJobEditor();
    }

    // Gives the editor's own entry for a job, whose edit parameter a test changes to make an
    // unsaved edit. The result is null for a job the lister does not know, and the tests use it
    // unchecked, so pass only jobs of the opened layout.
    rip::EditJobLister::Job job(const QString& subDir) const
    {
        for (const auto& j : getJobLister().getAllJobs())
            if (j->getSubDir() == subDir)
                return j;
        return nullptr;
    }

    QStringList window;
    bool pass = true;
    bool failCheck = false;
    int propertyUpdates = 0;
    int retargets = 0;
    int closes = 0;
    std::function<void()> onClose;
    rip::EditJobLister::Jobs selected;
};

// Owns the editors of a test through updateEditors; the controller only gets a plain pointer to
// the latest one.
class EditorUpdateTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The shell is a member of the fixture and is installed by address, so TearDown has to
        // take it out before the fixture goes.
        rip::IfEditorShell::install(&shell);
        messages = std::make_shared<rip::ScriptedMsgPresenter>(0);
        oldPresenter = rip::MsgIssue::setPresenter(messages);
        rip::AppStat::getInstance().setOutOfMemory(false);
        // Method 0 is the one for which ListTabler has a model, and ROLL is the printer its rows
        // are made with.
        controler().setMethod(0);
        controler().setPrinterNo(ROLL);
    }
    void TearDown() override
    {
        // An update started by reportUpdateParam may still be running on its own thread, so it has
        // to end before the editors, the shell and the presenter are taken away.
        for (auto& e : updateEditors)
            e->waitUpdateParam();
        updateEditors.clear();
        rip::IfEditorShell::install(nullptr);
        rip::MsgIssue::setPresenter(oldPresenter);
        rip::AppStat::getInstance().setOutOfMemory(false);
        EditorTest::TearDown();
    }

    // Three jobs in one layout, with RIP data and tile files, in the job list with copies 4, 1, 2.
    QStringList group()
    {
        const QStringList jobs{newJob(L("a.ps")), newJob(L("b.ps")), newJob(L("c.ps"))};
        const QString layout = layoutOf(jobs[0]);
        const std::shared_ptr<rip::LayoutDir> dir = cl().getLayoutDir(layout);
        for (int i = 1; i < jobs.size(); ++i) {
            // Two steps for each job: the store moves it under the layout, and the layout's own
            // document gets an entry for it. The document is saved once, after the loop.
            EXPECT_TRUE(cl().changeJobsParent(jobs[i], layout));
            dir->getLayoutParam()->addJob(jobs[i]);
        }
        // As an earlier update left it: the layout records the area's print area.
        if (const auto area = dir->getAreaParam()->queryPrintArea())
            dir->getLayoutParam()->setPrintArea(*area);
        EXPECT_TRUE(dir->saveLayoutParam());
        // The first count differs from the other two, so a 4 in every row can only have come from
        // the first job.
        const qint32 copies[] = {4, 1, 2};
        for (int i = 0; i < jobs.size(); ++i) {
            addResults(jobs[i]);
            list.addRow(jobs[i], copies[i]);
        }
        return jobs;
    }

    // Asks the store anew on each call, so it gives the layout the job belongs to now. ClearGroup
    // needs this to see a job move.
    QString layoutOf(const QString& job) { return cl().getJobDir(job)->getLayoutDir(); }

    void addResults(const QString& job)
    {
        const QString dir = cl().getJobDir(job)->getDir();
        // The checks look only at whether these files exist, not at their content.
        EXPECT_TRUE(testsupport::writeFile(dir + L("/page_001.") + L(rip::XmlRip::BIN_EXTENSION), "b"));
        EXPECT_TRUE(testsupport::writeFile(dir + L("/page_001.") + L(rip::XmlRip::CMYK_EXTENSION), "c"));
        EXPECT_TRUE(testsupport::writeFile(dir + L("/") + L(rip::XmlRip::TILE_PREFIX) + L("_01_01.") + L(rip::XmlRip::BIN_EXTENSION), "t"));
    }
    bool hasRip(const QString& job)
    {
        return QFile::exists(cl().getJobDir(job)->getDir() + L("/page_001.") + L(rip::XmlRip::CMYK_EXTENSION));
    }
    bool hasTiles(const QString& job)
    {
        return QFile::exists(cl().getJobDir(job)->getDir() + L("/") + L(rip::XmlRip::TILE_PREFIX) + L("_01_01.")
                             + L(rip::XmlRip::BIN_EXTENSION));
    }

    UpdateEditor* edit(const QString& layout)
    {
        // Goes past createJobEditor and the class registry and sets the editor as the controller's
        // current one directly. Opening another replaces that pointer but leaves the earlier
        // editor alive until TearDown.
        auto* e = new UpdateEditor(layout);
        updateEditors.emplace_back(e);
        controler().i_edtrJob = e;
        return e;
    }

    // The stored documents' files are taken away so that a save shows as a file again.
    void forgetFiles(const QStringList& jobs, const QString& layout)
    {
        for (const QString& j : jobs)
            QFile::remove(cl().getJobDir(j)->getDir() + L("/") + rip::XmlEdit::getFileName());
        QFile::remove(cl().getLayoutDir(layout)->getDir() + L("/") + rip::XmlPrint::getFileName());
    }
    bool editWritten(const QString& job)
    {
        return QFile::exists(cl().getJobDir(job)->getDir() + L("/") + rip::XmlEdit::getFileName());
    }
    bool printWritten(const QString& layout)
    {
        return QFile::exists(cl().getLayoutDir(layout)->getDir() + L("/") + rip::XmlPrint::getFileName());
    }

    // Whether the message of the key was shown; forgets what was shown.
    bool shown(const char* key)
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        // A message with placeholders is shown filled in, so only the text before the first brace
        // can be compared: "Cannot write {0}" would give the head "Cannot write ". Without a brace
        // indexOf gives -1, left(-1) returns the whole string, and only an exact match counts.
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        bool found = false;
        for (const auto& e : messages->messages())
            found = found || e.text == text || (head != text && e.text.startsWith(head));
        // Emptied even when nothing matched, so a second call sees only messages that came later.
        messages->clear();
        return found;
    }

    std::shared_ptr<rip::ScriptedMsgPresenter> messages;
    std::shared_ptr<rip::IfMsgPresenter> oldPresenter;
    ListTabler list;
    // The main window's side the editor reaches: the test's job list.
    rip::EditorShell shell{[this]() -> rip::AbJobTabler* { return &list; }};
    std::vector<std::unique_ptr<UpdateEditor>> updateEditors;
};

// Which documents are written and which results removed, by what changed in the editor.
TEST_F(EditorUpdateTest, SavesChangesAndRemovesStaleResults)
{
    // One change in the editor and what the update should make of it. The lists have one entry per
    // job, in the order group() returns them.
    struct Case {
        const char* name;
        std::function<void(UpdateEditor&, const QStringList&)> change;
        QList<bool> editsWritten;
        bool printSaved;
        QList<bool> ripKept; // also the tile files
    };
    // A change to the second job also costs the third its results, while the first keeps its
    // files: {true, false, false}. Halftone belongs to the print document and duplex to the
    // layout, which all three jobs share, so there no job keeps anything. Duplex touches neither
    // an edit document nor the print document, hence false in all the columns for written files.
    const QList<Case> cases{
        {"nothing", [](UpdateEditor&, const QStringList&) {}, {false, false, false}, false, {true, true, true}},
        {"rotation of the second job",
         [](UpdateEditor& e, const QStringList& jobs) { e.job(jobs[1])->getEditParam()->setRotate(90); },
         {false, true, false}, false, {true, false, false}},
        // Reversing makes the RIP results stale, not the tiles: the later jobs lose theirs all the same.
        {"reverse of the second job",
         [](UpdateEditor& e, const QStringList& jobs) { e.job(jobs[1])->getEditParam()->setReverse(true); },
         {false, true, false}, false, {true, false, false}},
        {"halftone", [](UpdateEditor& e, const QStringList&) {
             // Adding one gives a value that differs from the stored one: an unset halftone
             // becomes 1, a 2 becomes 3.
             e.getEditingPrintParam()->setHalftone(e.getEditingPrintParam()->getHalftone().value_or(0) + 1);
         }, {false, false, false}, true, {false, false, false}},
        {"duplex", [](UpdateEditor& e, const QStringList&) { e.getEditingLayoutParam()->setDuplexPrint(1); },
         {false, false, false}, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets new jobs and a new layout, because the case before may have removed
        // results and has closed its editor.
        const QStringList jobs = group();
        const QString layout = layoutOf(jobs[0]);
        UpdateEditor* e = edit(layout);
        ASSERT_EQ(e->getJobLister().getJobs().size(), 3);
        forgetFiles(jobs, layout);
        c.change(*e, jobs);
        list.regrouped.clear();

        // Runs to its end before returning, unlike reportUpdateParam, so the checks can follow at
        // once.
        e->runUpdateParam();

        EXPECT_TRUE(e->isUpdated());
        EXPECT_EQ(e->closes, 1);
        EXPECT_EQ(e->propertyUpdates, 1);
        EXPECT_EQ(e->window, (QStringList{L("progress"), L("disabled"), L("enabled"), L("stopped")}));
        EXPECT_EQ(printWritten(layout), c.printSaved);
        for (int i = 0; i < jobs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(editWritten(jobs[i]), c.editsWritten[i]);
            EXPECT_EQ(hasRip(jobs[i]), c.ripKept[i]);
            EXPECT_EQ(hasTiles(jobs[i]), c.ripKept[i]);
            EXPECT_EQ(controler().isEditingJob(jobs[i]), false);
        }
        // The copies start as 4, 1 and 2, and the update levels them even without an edit. That
        // alone must not ask for a regrouping.
        if (QString::fromLatin1(c.name) == L("nothing")) {
            EXPECT_TRUE(list.regrouped.isEmpty());
        }
    }
}

TEST_F(EditorUpdateTest, TiledJobWithNewDivisionLosesItsResults)
{
    const QStringList jobs = group();
    // Set on the stored parameters before the editor opens, so that it starts from division 2. The
    // step from 2 to 3 on the second job is then the only edit; it costs that job and the one
    // after it their results.
    for (const QString& j : jobs) {
        cl().getJobDir(j)->getEditParam()->setTiling(true);
        cl().getJobDir(j)->getEditParam()->setTileScanDivision(2);
    }
    UpdateEditor* e = edit(layoutOf(jobs[0]));
    e->job(jobs[1])->getEditParam()->setTileScanDivision(3);
    e->runUpdateParam();
    EXPECT_TRUE(hasRip(jobs[0]) && hasTiles(jobs[0]));
    EXPECT_FALSE(hasRip(jobs[1]));
    EXPECT_FALSE(hasTiles(jobs[1]));
    EXPECT_FALSE(hasRip(jobs[2]));
    EXPECT_FALSE(hasTiles(jobs[2]));
}

// Nothing is edited here: the rows hold 4, 1 and 2 before the update and 4 three times after it.
TEST_F(EditorUpdateTest, EveryJobGetsTheFirstJobsPrintCount)
{
    const QStringList jobs = group();
    edit(layoutOf(jobs[0]))->runUpdateParam();
    for (const QString& j : jobs)
        EXPECT_EQ(list.copies(j), 4) << j.toStdString();
}

TEST_F(EditorUpdateTest, RefusedOrFailingCheckWritesNothingAndEnablesTheWindow)
{
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        const QStringList jobs = group();
        const QString layout = layoutOf(jobs[0]);
        UpdateEditor* e = edit(layout);
        e->pass = false;
        e->failCheck = throws;
        forgetFiles(jobs, layout);
        // One change for the print document and one for an edit document, so that a write of
        // either kind would show.
        e->getEditingPrintParam()->setHalftone(e->getEditingPrintParam()->getHalftone().value_or(0) + 1);
        e->job(jobs[0])->getEditParam()->setRotate(90);

        e->runUpdateParam();

        EXPECT_FALSE(e->isUpdated());
        EXPECT_EQ(e->closes, 0);
        EXPECT_EQ(e->window.last(), L("stopped"));
        EXPECT_TRUE(e->window.contains(L("enabled")));
        EXPECT_FALSE(printWritten(layout));
        EXPECT_FALSE(editWritten(jobs[0]));
        EXPECT_TRUE(hasRip(jobs[0]));
    }
}

TEST_F(EditorUpdateTest, UpdateButtonRunsOnItsOwnThread)
{
    const QStringList jobs = group();
    UpdateEditor* e = edit(layoutOf(jobs[0]));
    e->job(jobs[0])->getEditParam()->setRotate(90);
    // May return while the update is still running, so nothing is read from the editor or the disk
    // before waitUpdateParam.
    e->reportUpdateParam();
    e->waitUpdateParam();
    EXPECT_TRUE(e->isUpdated());
    EXPECT_FALSE(hasRip(jobs[2]));
}

// Out of memory the window closes without asking, once, after everything was saved.
TEST_F(EditorUpdateTest, ExhaustedMemorySavesThenClosesOnce)
{
    const QStringList jobs = group();
    UpdateEditor* e = edit(layoutOf(jobs[0]));
    e->job(jobs[1])->getEditParam()->setRotate(90);
    rip::AppStat::getInstance().setOutOfMemory(true);
    bool savedAtClose = false;
    // Looks at the disk from inside the close. The local captured by reference is still alive,
    // because the close happens before runUpdateParam returns.
    e->onClose = [&] { savedAtClose = editWritten(jobs[1]); };
    e->runUpdateParam();
    EXPECT_EQ(e->closes, 1);
    EXPECT_TRUE(savedAtClose);
    EXPECT_TRUE(editWritten(jobs[1]));
    EXPECT_FALSE(hasRip(jobs[1]));
}

// A document that cannot be written: the error is shown, the window stays open and not marked
// updated, and the next update writes the document although it now equals the stored one.
TEST_F(EditorUpdateTest, SaveFailureKeepsTheWindowOpenAndWritesAgain)
{
    const QStringList jobs = group();
    UpdateEditor* e = edit(layoutOf(jobs[1]));
    e->job(jobs[1])->getEditParam()->setRotate(90);
    const QString file = cl().getJobDir(jobs[1])->getDir() + L("/") + rip::XmlEdit::getFileName();
    QFile::remove(file);
    // A directory under the document's own name makes writing the file fail.
    ASSERT_TRUE(QDir().mkpath(file));
    e->runUpdateParam();
    EXPECT_TRUE(shown(rip::AbJobEditor::MSG_SAVE_FAILED));
    EXPECT_FALSE(e->isUpdated());
    EXPECT_EQ(e->closes, 0);
    EXPECT_FALSE(QFileInfo(file).isFile());

    ASSERT_TRUE(QDir(file).removeRecursively());
    // No parameter is touched between the two runs, so this write can only come from the first one
    // having failed.
    e->runUpdateParam();
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(e->isUpdated());
    EXPECT_EQ(e->closes, 1);
}

// Taking jobs out of the group: refused for all of them, carried out by the update, dropped by
// cancelling.
TEST_F(EditorUpdateTest, ClearGroup)
{
    for (bool update : {true, false}) {
        SCOPED_TRACE(update);
        const QStringList jobs = group();
        const QString layout = layoutOf(jobs[0]);
        UpdateEditor* e = edit(layout);

        // Selecting all three jobs would leave the layout empty, so the call shows the error and
        // changes nothing.
        e->selected = e->getJobLister().getJobs();
        e->reportClearGroup();
        EXPECT_TRUE(shown(rip::AbJobEditor::MSG_CLEAR_GROUP_ERROR));
        EXPECT_EQ(e->getJobLister().getJobs().size(), 3);
        EXPECT_EQ(e->retargets, 0);

        e->selected = {e->job(jobs[1]), e->job(jobs[2])};
        e->reportClearGroup();
        EXPECT_TRUE(shown(rip::AbJobEditor::MSG_CLEAR_GROUP));
        EXPECT_EQ(e->retargets, 1);
        ASSERT_EQ(e->getJobLister().getJobs().size(), 1);
        int inLayout = 0;
        // Counts the entries in the editor's working layout, which falls from 3 to 1 as soon as
        // the group is cleared, before any update.
        for (auto it = e->getEditingLayoutParam()->queryJobIterator(); it.hasNext(); it.next())
            ++inLayout;
        EXPECT_EQ(inLayout, 1);
        list.regrouped.clear();

        if (update)
            e->runUpdateParam();
        else
            e->procJobEditorClose();

        EXPECT_EQ(layoutOf(jobs[0]), layout);
        for (int i : {1, 2}) {
            // With the update the two jobs have left the layout, so both sides are true. After
            // cancelling the store still has them in it, and both sides are false.
            EXPECT_EQ(layoutOf(jobs[i]) != layout, update) << i;
        }
        if (update) {
            // Jobs taken out do not stay together: each gets a layout of its own.
            EXPECT_NE(layoutOf(jobs[1]), layoutOf(jobs[2]));
            EXPECT_FALSE(list.regrouped.isEmpty());
        }
    }
}

TEST_F(EditorUpdateTest, ClearGroupWithOneJobOrNoneSelectedDoesNothing)
{
    const QString single = newJob(L("single.ps"));
    UpdateEditor* one = edit(layoutOf(single));
    // One job out of one is also the whole selection, yet it is passed over silently and not
    // refused with the error as three out of three are.
    one->selected = one->getJobLister().getJobs();
    one->reportClearGroup();

    const QStringList jobs = group();
    UpdateEditor* none = edit(layoutOf(jobs[0]));
    none->reportClearGroup();

    EXPECT_EQ(one->retargets + none->retargets, 0);
    EXPECT_FALSE(shown(rip::AbJobEditor::MSG_CLEAR_GROUP_ERROR));
    EXPECT_EQ(none->getJobLister().getJobs().size(), 3);
}

} // namespace
