/*
 * Runs the job edit and job composite commands against the job store of CommandFixture and checks
 * the editor, the saved documents, the messages and the log they leave. SetUp installs
 * process-wide hooks (message presenter, printer keys, editor factories, profile sources) and
 * TearDown takes them out again, so the two must stay paired. The edit tests select rows, call
 * exec and read the result back from the editor singleton. Most composite tests call the command's
 * inner steps directly on the test thread; one goes through exec with a locking window, because
 * there the work runs on another thread.
 */
#include "CommandFixture.h"

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/InkLiteral.h"
#include "rip/logging/LogCapture.h"
#include "rip/main/command/CmdJobComposite.h"
#include "rip/main/command/CmdJobEdit.h"
#include "rip/main/MainCommandRegistry.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace commandtest;

// Adds no behaviour of its own; the fixture holds one by value and fills it through
// setDeviceProfiles.
class TestProfiles final : public rip::AbDeviceProfileControler
{
public:
    TestProfiles() = default;
};

// The job list with the roll printer's editor class registered (an editor without a window),
// a presenter that answers questions from a script, and a device profile "Glossy" whose
// special ink sets the composite tests choose from.
class EditCompositeTest : public CommandFixture
{
public:
    // These codes tie the ink sets built in SetUp to the table in CompositeSpecialInkTable. Codes
    // 1 to 3 are given to the profile; 0 and 9 are not, and the command treats those two
    // differently.
    static constexpr qint32 NO_SET = 0;
    static constexpr qint32 CLEAR_ONLY = 1;
    static constexpr qint32 WHITE_AND_CLEAR = 2;
    static constexpr qint32 WHITE_ONLY = 3;
    static constexpr qint32 UNKNOWN_SET = 9;
    // An ink code the command must not take for a clear ink. WHITE + 1 serves as a second one
    // where a set needs two.
    static constexpr qint32 WHITE = 0x40;

    // The base runs first, since the hooks below are laid over the state it prepares. Two tests
    // also call this themselves, once per case, after a TearDown.
    void SetUp() override
    {
        CommandFixture::SetUp();
        scripted = std::make_shared<rip::ScriptedMsgPresenter>(1);
        // The former presenter is kept so that TearDown can put it back; without that, later tests
        // would go on talking to this script.
        i_oldPresenter = rip::MsgIssue::setPresenter(scripted);
        // Only the ROLL printer has keys; other printer numbers get no value.
        rip::ClassUtil::setPrinterKeySource([](qint32 printerNo) -> std::optional<rip::ClassUtil::PrinterKeys> {
            if (printerNo != ROLL)
                return std::nullopt;
            return rip::ClassUtil::PrinterKeys{true, L("0102"), L("01"), L("Roll 1")};
        });
        // Kept in a member because the same name registers both factories here and unregisters the
        // class in TearDown.
        editorName = rip::ClassUtil::getEditorName(ROLL, 0);
        // Two factories share one name and differ in their argument types: one opens a layout, the
        // next opens a layout with a list of jobs. Both return a plain pointer, while the fixture
        // owns the editor through keep.
        rip::ClassUtil::registerWindowFactory<rip::AbJobEditor, QString>(
            editorName, rip::ClassUtil::WindowFactory<rip::AbJobEditor, QString>(
                            [this](QString layout) { return keep(new rip::AbJobEditor(layout)); }));
        rip::ClassUtil::registerWindowFactory<rip::AbJobEditor, QString, QStringList>(
            editorName, rip::ClassUtil::WindowFactory<rip::AbJobEditor, QString, QStringList>(
                            [this](QString layout, QStringList jobs) { return keep(new rip::AbJobEditor(layout, jobs)); }));

        auto glossy = std::make_shared<rip::DeviceProfile>();
        glossy->setCode(1);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", L("Glossy"));
        glossy->setRecord(rows.getRecord());
        // The three sets cover clear inks only, a mix, and no clear ink. Each holds two inks,
        // which is why the lists expected later have two entries where they count inks.
        glossy->setSpecialInksets({inkset(CLEAR_ONLY, {rip::InkLiteral::CLEAR, rip::InkLiteral::CLEAR2}),
                                   inkset(WHITE_AND_CLEAR, {WHITE, rip::InkLiteral::CLEAR}),
                                   inkset(WHITE_ONLY, {WHITE, WHITE + 1})});
        profiles.setDeviceProfiles({{1, glossy}});
        // Both sources ignore their argument and hand out the address of a fixture member, so they
        // have to be withdrawn before the fixture is destroyed.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; }, {}, {});
        // The move step is static and outlives a test, so it is reset on the way in as well as on
        // the way out.
        rip::CmdJobComposite::setMoveStep({});
        makeTabler();
    }

    // Must leave a state from which SetUp can start again, because some tests call the pair inside
    // their loop. There the first TearDown matches the framework's SetUp, and the framework's own
    // TearDown matches the last SetUp of the loop.
    void TearDown() override
    {
        // CompositeFailedMoveIsRolledBack installs a lambda that captures its locals by reference;
        // they are gone by now, so the lambda must not stay installed.
        rip::CmdJobComposite::setMoveStep({});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::ClassUtil::unregisterClass(editorName);
        rip::ClassUtil::setPrinterKeySource({});
        // The singleton lets go of its editor before the vector destroys it; the other way round
        // it would briefly point at a dead object.
        rip::EditorControler::getInstance().i_edtrJob = nullptr;
        editors.clear();
        rip::MsgIssue::setPresenter(i_oldPresenter);
        CommandFixture::TearDown();
    }

    // Takes ownership of a freshly made editor and returns the same pointer for the factory to
    // pass on. The editor is freed in TearDown, so nobody else may delete it.
    rip::AbJobEditor* keep(rip::AbJobEditor* editor)
    {
        editors.emplace_back(editor);
        return editor;
    }

    // Names are derived from the codes: inkset(3, {WHITE, WHITE + 1}) gives "Set 3" with the items
    // "Ink 64" and "Ink 65".
    static std::shared_ptr<rip::SpecialInksetItem> inkset(qint32 code, const QList<qint32>& inks)
    {
        QList<std::shared_ptr<cmn::NameItem>> items;
        for (qint32 c : inks)
            items.append(std::make_shared<cmn::NameItem>(c, QStringLiteral("Ink %1").arg(c)));
        return std::make_shared<rip::SpecialInksetItem>(code, QStringLiteral("Set %1").arg(code), items);
    }

    // Returns the keys in the order of creation, which the tests rely on when they compare lists.
    // jobs(3, "p") makes p0.ps, p1.ps and p2.ps; the prefix lets a test recognise its jobs in
    // messages and log lines.
    QStringList jobs(int count, const QString& prefix = L("job"))
    {
        QStringList keys;
        for (int i = 0; i < count; ++i)
            keys.append(newJob(QStringLiteral("%1%2.ps").arg(prefix).arg(i)));
        return keys;
    }

    // Goes from the job to the name of its layout directory and from there to the directory
    // object. The job has to exist, as neither step is checked for null.
    std::shared_ptr<rip::LayoutDir> layoutOf(const QString& job)
    {
        return cl().getLayoutDir(cl().getJobDir(job)->getLayoutDir());
    }

    // Gives the job's layout print settings of their own.
    void changePrint(const QString& job, const QString& profile)
    {
        const std::shared_ptr<rip::LayoutDir> layout = layoutOf(job);
        layout->getPrintParam()->setDeviceProfileName(profile);
        // A failed assertion here leaves only this helper, not the calling test, which goes on
        // with its next statement.
        ASSERT_TRUE(layout->savePrintParam());
    }

    // The jobs the open editor holds; none without an editor.
    std::optional<QStringList> editing() const
    {
        const rip::AbJobEditor* editor = rip::EditorControler::getInstance().getJobEditor();
        // No value means that no editor is open, which differs from an open editor holding an
        // empty list; the tests use the first to prove that a command opened nothing.
        if (!editor)
            return std::nullopt;
        return editor->getJobDirs();
    }

    QStringList spoken() const
    {
        QStringList texts = window.said;
        for (const auto& e : scripted->messages())
            texts.append(e.text);
        return texts;
    }

    // Compares only the localized text in front of its first placeholder, so the filled-in values
    // do not matter: for "Up to {0} jobs" the prefix is "Up to ". Without a placeholder indexOf
    // gives -1 and left(-1) returns the whole text.
    static bool startsWith(const QString& said, const char* key)
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        return said.startsWith(text.left(text.indexOf(QLatin1Char('{'))));
    }

    std::shared_ptr<rip::ScriptedMsgPresenter> scripted;
    TestProfiles profiles;
    QString editorName;
    // Owner of the editors the factories made; the editor singleton only refers to one of them.
    std::vector<std::unique_ptr<rip::AbJobEditor>> editors;

private:
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
};

// ---------------------------------------------------------------- edit

// The limit of 30 counts the jobs of the selected layouts, for a new editor and when adding.
TEST_F(EditCompositeTest, EditLimitCountsTheJobsOfTheSelectedLayouts)
{
    // 25 and 6 jobs make 31, one over the limit, with each job still in a layout of its own.
    const QStringList single = jobs(25, L("s"));
    const QStringList more = jobs(6, L("m"));
    rip::CmdJobEdit edit;

    // 31 rows: refused with the limit named; nothing opens.
    select(single + more);
    edit.exec(nullptr);
    EXPECT_FALSE(editing());
    ASSERT_EQ(window.said.size(), 1);
    EXPECT_TRUE(startsWith(window.said.first(), rip::CmdJobEdit::MSG_NEW_MAX_OVER));
    EXPECT_TRUE(window.said.first().contains(L("30"))) << window.said.first().toStdString();

    // Two rows whose layouts hold 31 jobs are refused as well.
    window.said.clear();
    // All 25 jobs of the first list and 5 of the second form one layout of 30, and the last job
    // stays alone. Selecting one row of the group and that single job is just two rows but 30 + 1
    // = 31 jobs.
    group(single.mid(0, 30 - 5) + more.mid(0, 5), JobStatLiteral::IDX_GRP_ARRANGED);
    select({single.first(), more.last()});
    edit.exec(nullptr);
    EXPECT_FALSE(editing());
    ASSERT_EQ(window.said.size(), 1);
    EXPECT_TRUE(startsWith(window.said.first(), rip::CmdJobEdit::MSG_NEW_MAX_OVER));

    // 30 jobs open.
    window.said.clear();
    // One selected row brings in its whole layout, so this reaches the limit exactly and must
    // pass.
    select({single.first()});
    edit.exec(nullptr);
    ASSERT_TRUE(editing());
    EXPECT_EQ(editing()->size(), 30);
    EXPECT_TRUE(window.said.isEmpty()) << window.said.join(L(" | ")).toStdString();
    EXPECT_TRUE(cl().isJobEditing(single.first()));
}

// When an editor is already open, its jobs count towards the limit too: 25 + 6 = 31 is refused as
// a whole, 25 + 5 = 30 is accepted.
TEST_F(EditCompositeTest, EditAppendsUpToThirtyJobs)
{
    const QStringList open = jobs(25, L("o"));
    const QStringList added = jobs(6, L("a"));
    rip::CmdJobEdit edit;
    // Grouping the 25 jobs lets a single selected row open them all.
    group(open, JobStatLiteral::IDX_GRP_ARRANGED);
    select({open.first()});
    edit.exec(nullptr);
    ASSERT_TRUE(editing());
    ASSERT_EQ(rip::EditorControler::getInstance().getEditingJobCount(), 25);

    // 25 + 6: refused, nothing added.
    select(added);
    edit.exec(nullptr);
    // The refusal must not add the first five and drop the sixth; the editor keeps its old list.
    EXPECT_EQ(editing()->size(), 25);
    ASSERT_EQ(window.said.size(), 1);
    EXPECT_TRUE(startsWith(window.said.first(), rip::CmdJobEdit::MSG_ADD_MAX_OVER));

    // 25 + 5: added, in the order selected.
    window.said.clear();
    select(added.mid(0, 5));
    edit.exec(nullptr);
    EXPECT_EQ(*editing(), open + added.mid(0, 5));
    EXPECT_EQ(rip::EditorControler::getInstance().getEditingJobCount(), 30);
    EXPECT_TRUE(window.said.isEmpty()) << window.said.join(L(" | ")).toStdString();
    // The new jobs were left with the print settings they were created with, so adding them raises
    // no question.
    EXPECT_TRUE(scripted->questions().isEmpty());
}

// Layouts of other print settings are put together only when the operator agrees, row by row.
TEST_F(EditCompositeTest, EditAsksBeforeDifferentPrintSettings)
{
    // The number of questions shows that a "no" ends the asking: with the answer 1 to the first
    // question, the third row is never asked about.
    struct Case {
        const char* name;
        QList<int> answers; // 0 yes, 1 no
        int questions;
        bool opens;
    };
    const QList<Case> cases{
        {"yes to both", {0, 0}, 2, true},
        {"yes, then no", {0, 1}, 2, false},
        {"no to the first", {1}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh store, script and closed editor, since a case answered with
        // "yes" leaves an editor open, and a further edit would then add to it.
        TearDown();
        SetUp();
        // The application log is not part of the fixture, so lines of an earlier case could
        // satisfy the search below.
        testlog::appLog()->clear();
        const QStringList keys = jobs(3, L("p"));
        // The second and third rows get settings that differ from the first row and from each
        // other, which gives one question per row.
        changePrint(keys[1], L("Matte"));
        changePrint(keys[2], L("Satin"));
        scripted->addAnswers(c.answers);
        select(keys);
        rip::CmdJobEdit().exec(nullptr);
        const auto questions = scripted->questions();
        ASSERT_EQ(questions.size(), c.questions);
        for (const auto& q : questions) {
            EXPECT_TRUE(startsWith(q.text, rip::CmdJobEdit::MSG_NEW_DIF_PRINT)) << q.text.toStdString();
            // Both questions name the first row's job, so each row is compared with the first and
            // not with the one before it.
            EXPECT_TRUE(q.text.contains(L("p0.ps"))) << q.text.toStdString();
        }
        // The log line lists the jobs in selection order and is expected only when the editor
        // really opens.
        const bool logged = testlog::appLog()->lines().join(QString()).contains(L("Open Job Editor [p0.ps p1.ps p2.ps]"));
        EXPECT_EQ(logged, c.opens);
        EXPECT_EQ(editing().has_value(), c.opens);
        if (c.opens) {
            EXPECT_EQ(*editing(), keys);
        }
    }
}

// Rows of one layout open it without a question; a second edit adds a job of other print
// settings only after the question.
TEST_F(EditCompositeTest, EditOneLayoutThenAddWithTheQuestion)
{
    const QStringList grouped = jobs(2, L("g"));
    group(grouped, JobStatLiteral::IDX_GRP_ARRANGED);
    const QString other = newJob(L("other.ps"));
    changePrint(other, L("Matte"));
    // Both rows lead to the same layout; it must be opened once, with its two jobs listed once
    // each.
    select(grouped);
    rip::CmdJobEdit edit;
    edit.exec(nullptr);
    ASSERT_TRUE(editing());
    EXPECT_EQ(*editing(), grouped);
    EXPECT_TRUE(scripted->questions().isEmpty());

    select({other});
    // Answer 1 is "no": the question is asked, and the open editor stays as it was.
    scripted->addAnswers({1});
    edit.exec(nullptr);
    ASSERT_EQ(scripted->questions().size(), 1);
    EXPECT_TRUE(startsWith(scripted->questions().first().text, rip::CmdJobEdit::MSG_ADD_DIF_PRINT));
    EXPECT_EQ(*editing(), grouped);

    testlog::appLog()->clear();
    scripted->addAnswers({0});
    // The same selection is sent again, now with "yes", which shows that the earlier refusal left
    // nothing behind that blocks the job.
    edit.exec(nullptr);
    EXPECT_EQ(*editing(), grouped + QStringList{other});
    EXPECT_TRUE(testlog::appLog()->lines().join(QString()).contains(L("Add jobs to Job Editor [other.ps]")));
    EXPECT_TRUE(cl().isJobEditing(other));

    // Closing the editor puts the jobs back on standby.
    rip::EditorControler::getInstance().getJobEditor()->procJobEditorClose();
    EXPECT_FALSE(rip::EditorControler::getInstance().isJobEditorAlive());
    EXPECT_FALSE(cl().isJobEditing(other));
    EXPECT_TRUE(cl().isJobStandby(grouped.first()));
}

// A missing input file in the last row stops the whole command, for a new editor and when
// adding.
TEST_F(EditCompositeTest, EditRefusesAMissingInputFile)
{
    const QStringList keys = jobs(3, L("f"));
    // Only the file on disk goes; the job itself stays in the store and can still be selected.
    ASSERT_TRUE(QFile::remove(cl().getJobDir(keys[2])->_getInputFilePath()));
    rip::CmdJobEdit edit;
    // The pass without an editor has to come first: it must open nothing, so the second pass can
    // open keys[0] itself and then try to add the other two.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "adding" : "new editor");
        if (open) {
            select({keys[0]});
            edit.exec(nullptr);
            ASSERT_TRUE(editing());
        }
        window.said.clear();
        select(open ? keys.mid(1) : keys);
        edit.exec(nullptr);
        // Two messages are expected in this order, the missing file first and the advice on
        // restoring it second.
        ASSERT_EQ(window.said.size(), 2) << window.said.join(L(" | ")).toStdString();
        EXPECT_TRUE(startsWith(window.said[0], "EJ1_JOB424_NO_FILE"));
        EXPECT_TRUE(startsWith(window.said[1], "AJ0_JOB425_RESTORE_FILE"));
        if (open) {
            // keys[1] has its file and still is not added, because the missing file of keys[2]
            // refuses the whole selection.
            EXPECT_EQ(*editing(), QStringList{keys[0]});
        } else {
            EXPECT_FALSE(editing());
        }
    }
}

// A model without an editor class opens nothing, and says so only in the log.
TEST_F(EditCompositeTest, EditWithoutAnEditorClassOpensNothing)
{
    // Undoes the registration made in SetUp; TearDown unregisters the same name once more.
    rip::ClassUtil::unregisterClass(editorName);
    const QString key = newJob(L("alone.ps"));
    select({key});
    rip::CmdJobEdit().exec(nullptr);
    EXPECT_FALSE(rip::EditorControler::getInstance().isJobEditorAlive());
    EXPECT_FALSE(cl().isJobEditing(key));
    EXPECT_TRUE(window.said.isEmpty());
}

// ---------------------------------------------------------------- composite

struct Placement {
    QString job;
    double x;
    double y;
    qint32 z;
    bool operator==(const Placement&) const = default;
};

// Lets the test framework print readable placements when two lists differ.
std::ostream& operator<<(std::ostream& os, const Placement& p)
{
    return os << p.job.toStdString() << " (" << p.x << ", " << p.y << ") z" << p.z;
}

QList<Placement> placements(const rip::XmlLayout& layout)
{
    QList<Placement> out;
    for (const rip::PositionJob& p : layout.getPositions()) {
        // A missing offset or z-order turns into -1, so a position that was never set cannot pass
        // for the expected (0, 0).
        const cmn::PtDouble offset = p.getOffset().value_or(cmn::PtDouble(-1.0, -1.0));
        out.append({p.getSubDir(), offset.getX(), offset.getY(), p.getZOrder().value_or(-1)});
    }
    return out;
}

// The target is the first group met, else the first row's layout; every job is placed at
// (0, 0) stacked in list order, and the layout becomes a composited group.
TEST_F(EditCompositeTest, CompositeTargetOrderAndOffsets)
{
    struct Case {
        const char* name;
        bool grouped; // the second row belongs to a group of two
    };
    for (const Case& c : {Case{"two single jobs", false}, Case{"a single job, then a job of a group", true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The progress and enabled states are compared as complete lists below, so records from
        // before this case must not remain.
        window.progress.clear();
        window.enabledStates.clear();
        const QString a = newJob(L("a.ps"));
        QStringList list{a};
        QString targetOf = a;
        QStringList selected{a};
        if (c.grouped) {
            const QStringList g = jobs(2, L("g"));
            group(g, JobStatLiteral::IDX_GRP_ARRANGED);
            list += g;
            // Here the group's layout is the target although the single job was selected first, so
            // being a group outweighs the order of rows.
            targetOf = g.first();
            selected.append(g.first());
        } else {
            const QString b = newJob(L("b.ps"));
            list.append(b);
            selected.append(b);
        }
        const QString target = cl().getJobDir(targetOf)->getLayoutDir();
        const QString aLayout = cl().getJobDir(a)->getLayoutDir();
        // The job that changes its layout: a when the group is the target, otherwise b.
        const QString moved = c.grouped ? a : list[1];
        const QString movedLayout = cl().getJobDir(moved)->getLayoutDir();
        // The target has no special ink set: the moved job loses its special-colour
        // composition and the target its overprint choices, both saved.
        const std::shared_ptr<rip::LayoutDir> targetDir = cl().getLayoutDir(target);
        targetDir->getPrintParam()->setOverPrintColor(std::make_shared<QList<bool>>(QList<bool>{true}));
        ASSERT_TRUE(targetDir->savePrintParam());
        cl().getJobDir(moved)->getEditParam()->setSpecialColorComposition(true);
        ASSERT_TRUE(cl().getJobDir(moved)->saveEditParam());
        select(selected);

        rip::CmdJobComposite composite;
        QList<rip::CmdJobComposite::Selected> rows;
        for (const QString& key : selected)
            rows.append({key, 0});
        // Called directly rather than through exec, so the work is finished when the checks begin.
        composite._processComposite(rows);

        EXPECT_TRUE(window.said.isEmpty()) << window.said.join(L(" | ")).toStdString();
        // The layout is released and fetched again so that the checks do not rest on the object
        // the test changed above.
        cl().disposeLayoutDir(target);
        const std::shared_ptr<rip::XmlLayout> doc = cl().getLayoutDir(target)->getLayoutParam();
        ASSERT_TRUE(doc);
        QList<Placement> expected;
        // The z-order starts at 1 and follows the list: with the group, a gets 1, g0 gets 2 and g1
        // gets 3, even though a is the job that moved into the group's layout.
        for (int k = 0; k < list.size(); ++k)
            expected.append({list[k], 0.0, 0.0, k + 1});
        EXPECT_EQ(placements(*doc), expected);
        EXPECT_EQ(doc->queryGroupKind(), JobStatLiteral::IDX_GRP_LAYERED);
        for (const QString& key : list)
            EXPECT_EQ(cl().getJobDir(key)->getLayoutDir(), target);
        // The moved job was alone in its old layout, so that directory has to disappear.
        EXPECT_FALSE(QDir(layoutPath(0, movedLayout)).exists());
        EXPECT_FALSE(cl().getLayoutDir(target)->getPrintParam()->getOverPrintColor());
        EXPECT_EQ(cl().getJobDir(moved)->getEditParam()->getSpecialColorComposition(), false);
        EXPECT_EQ(window.enabledStates, (QList<bool>{false, true}));
        // Progress counts jobs, not selected rows, in whole percent: two rows covering three jobs
        // give 33, 66 and 100, two jobs give 50 and 100. The closing 0 is the reset.
        const QList<qint32> progress = c.grouped ? QList<qint32>{33, 66, 100, 0} : QList<qint32>{50, 100, 0};
        EXPECT_EQ(window.progress, progress);
    }
}

// More than 30 rows: the advice, nothing read, the window given back at once.
TEST_F(EditCompositeTest, CompositeRefusesMoreThanThirtyRows)
{
    QList<rip::CmdJobComposite::Selected> rows;
    // Pads the counter to two digits, so that 7 becomes 07. These keys belong to no job created
    // here, so the limit has to act on the number of rows before a job is looked up.
    for (int i = 0; i < 31; ++i)
        rows.append({QStringLiteral("20260101_0000%1_000").arg(i, 2, 10, QLatin1Char('0')), 0});
    rip::CmdJobComposite()._processComposite(rows);
    ASSERT_EQ(window.said.size(), 1);
    EXPECT_TRUE(startsWith(window.said.first(), rip::CmdJobComposite::MSG_MAX_OVER));
    EXPECT_TRUE(window.said.first().contains(L("30")));
    EXPECT_EQ(window.enabledStates, (QList<bool>{false, true}));
    // The single 0 is the reset at the end; no step was reported before it.
    EXPECT_EQ(window.progress, QList<qint32>{0});
}

// The special-colour settings of a job moved into a layout, by the layout's special ink set.
TEST_F(EditCompositeTest, CompositeSpecialInkTable)
{
    using IntList = QList<std::optional<qint32>>;
    struct Case {
        const char* name;
        qint32 set;
        bool emphasis;
        // No value stands for a list that is not set, which the table keeps apart from an empty
        // list.
        std::optional<IntList> maxDensity;
        bool composition;
        bool clear;
        std::optional<IntList> density;
        QString adjust;
        std::optional<QList<bool>> overprint;
    };
    const QString file = L("spot");
    // The maximum density gets one 0 for each ink that is not clear: none for the clear set, one
    // for the mix, two for the last known set. Emphasis and composition stay on only if such an
    // ink exists, and the clear flag needs a clear ink. Code 0 switches everything off and empties
    // the file name, while the unknown code 9 drops the lists but keeps emphasis, composition and
    // the file.
    const QList<Case> cases{
        {"no special ink set", NO_SET, false, std::nullopt, false, false, std::nullopt, QString(), std::nullopt},
        {"only clear inks", CLEAR_ONLY, false, IntList{}, false, true, IntList{255, 255}, file, QList<bool>{true, true}},
        {"white and clear", WHITE_AND_CLEAR, true, IntList{0}, true, true, IntList{255, 255}, file,
         QList<bool>{true, true}},
        {"no clear ink", WHITE_ONLY, true, IntList{0, 0}, true, false, IntList{255, 255}, file,
         QList<bool>{true, true}},
        {"a set the profile does not have", UNKNOWN_SET, true, std::nullopt, true, false, std::nullopt, file,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto print = jobdocs::JobDocsTest::newDoc<rip::XmlPrint>(ROLL);
        print->setDeviceProfileName(L("Glossy"));
        print->setSpecialColorset(c.set);
        // The starting lists {false}, {7, 7, 7} and {9} match none of the expected results, so a
        // list left untouched shows up as a failure.
        print->setOverPrintColor(std::make_shared<QList<bool>>(QList<bool>{false}));
        auto edit = jobdocs::JobDocsTest::newDoc<rip::XmlEdit>(ROLL);
        edit->setSpecialInkEmphasis(true);
        edit->setSpecialInkEmphasisMaxDensity(std::make_shared<IntList>(IntList{7, 7, 7}));
        edit->setSpecialColorComposition(true);
        edit->setClearComposition(true);
        edit->setSpecialColorCompositionDensity(std::make_shared<IntList>(IntList{9}));
        edit->setSpecialColorAdjustFile(file);

        // Changes both documents in place: the overprint choices in the print document, the
        // remaining settings in the edit document.
        rip::CmdJobComposite::_checkSpecialColorsetParam(*print, *edit);

        EXPECT_EQ(edit->getSpecialInkEmphasis(), c.emphasis);
        const auto maxDensity = edit->getSpecialInkEmphasisMaxDensity();
        // The getter returns a pointer, so the contents are copied into an optional; otherwise the
        // check would compare addresses instead of values.
        EXPECT_EQ(maxDensity ? std::optional<IntList>(*maxDensity) : std::nullopt, c.maxDensity);
        EXPECT_EQ(edit->getSpecialColorComposition(), c.composition);
        EXPECT_EQ(edit->getClearComposition(), c.clear);
        const auto density = edit->getSpecialColorCompositionDensity();
        EXPECT_EQ(density ? std::optional<IntList>(*density) : std::nullopt, c.density);
        EXPECT_EQ(edit->getSpecialColorAdjustFile(), c.adjust);
        const auto overprint = print->getOverPrintColor();
        EXPECT_EQ(overprint ? std::optional<QList<bool>>(*overprint) : std::nullopt, c.overprint);
    }
}

// A move that fails leaves nothing half-done: the moved job goes back to its own layout, and
// the target's layout and print documents and the jobs' edit documents are as before.
TEST_F(EditCompositeTest, CompositeFailedMoveIsRolledBack)
{
    const QStringList keys = jobs(3, L("r"));
    const QString target = cl().getJobDir(keys[0])->getLayoutDir();
    QStringList before;
    for (const QString& key : keys) {
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        // Set and saved on all three jobs because a composite into a target without an ink set
        // turns it off; only a real rollback can bring it back.
        job->getEditParam()->setSpecialColorComposition(true);
        ASSERT_TRUE(job->saveEditParam());
        before.append(job->getLayoutDir());
    }
    const std::shared_ptr<rip::LayoutDir> targetDir = cl().getLayoutDir(target);
    targetDir->getPrintParam()->setOverPrintColor(std::make_shared<QList<bool>>(QList<bool>{true}));
    ASSERT_TRUE(targetDir->savePrintParam());
    // Taken before the command runs, to compare with the directory of keys[1] after its move has
    // been undone.
    const QStringList layoutFiles = tree(layoutPath(0, before[1]));

    QStringList moves;
    // Replaces the step that moves one job. The first two keys go through the store's real
    // compositeJob, so there is work to undo, while the third fails without reaching the store.
    rip::CmdJobComposite::setMoveStep([&](rip::AbEditableDirControler& store, const QString& key, const QString& layout) {
        moves.append(key);
        return key != keys[2] && store.compositeJob(key, layout);
    });
    QList<rip::CmdJobComposite::Selected> rows;
    for (const QString& key : keys)
        rows.append({key, 0});
    rip::CmdJobComposite()._processComposite(rows);

    // The step is called for the target's own job as well, and in the order of the rows.
    EXPECT_EQ(moves, keys);
    ASSERT_EQ(window.said.size(), 1);
    EXPECT_TRUE(startsWith(window.said.first(), rip::CmdJobComposite::MSG_NOT_COMPOSITED)) << window.said.first().toStdString();
    EXPECT_TRUE(window.said.first().contains(L("r2.ps")));
    EXPECT_EQ(window.enabledStates, (QList<bool>{false, true}));

    // Drops the store instance, so that the state is judged through a new one and not through
    // objects the command changed in memory.
    rip::ClDirControler::disposeInstance();
    for (int i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].toStdString());
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(keys[i]);
        EXPECT_EQ(job->getLayoutDir(), before[i]);
        EXPECT_EQ(job->getEditParam()->getSpecialColorComposition(), true);
        const std::shared_ptr<rip::XmlLayout> doc = cl().getLayoutDir(before[i])->getLayoutParam();
        ASSERT_TRUE(doc);
        // Each layout is back to holding its own job alone and is no longer marked as a group.
        EXPECT_EQ(doc->getPositions().size(), 1);
        EXPECT_EQ(doc->getJobDir(0), keys[i]);
        EXPECT_EQ(doc->queryGroupKind(), JobStatLiteral::IDX_GRP_NONE);
    }
    EXPECT_EQ(tree(layoutPath(0, before[1])), layoutFiles);
    const auto overprint = cl().getLayoutDir(target)->getPrintParam()->getOverPrintColor();
    ASSERT_TRUE(overprint);
    EXPECT_EQ(*overprint, QList<bool>{true});
}

// The main window as a worker thread reaches it: it records under a lock and lets the test
// wait until the window is enabled again.
class WorkerWindow final : public rip::IfMainWindow
{
public:
    // Advice and warnings go into the same list, so an empty list at the end means that neither
    // was shown. Information and progress calls are ignored.
    void showAdvice(const QString& text) override { record(text); }
    void showInfo(const QString&) override {}
    void showQuietInfo(const QString&) override {}
    void showWarning(const QString& text) override { record(text); }
    void startProgress() override {}
    void stopProgress() override {}
    void clearProgress() override {}
    void setProgress(qint32) override {}
    qint32 getProgress() const override { return 0; }
    bool isProgressIndeterminate() const override { return false; }
    void setWindowEnabled(bool enabled) override
    {
        QMutexLocker guard(&i_lock);
        // The state changes under the lock before the waiting thread is woken, so the waiter
        // cannot miss it between its test and its wait.
        i_enabled.append(enabled);
        i_changed.wakeAll();
    }
    qint32 getMethod() const override { return 0; }

    // Waits until the window was disabled and enabled again.
    bool waitForTheEnd()
    {
        QMutexLocker guard(&i_lock);
        // The wait releases the lock while it sleeps and is repeated, because the first wake-up
        // comes with {false} alone and a wake-up may also come without a change. The limit of 10
        // seconds applies to each wait, not to the total.
        while (i_enabled != QList<bool>{false, true}) {
            if (!i_changed.wait(&i_lock, 10000))
                return false;
        }
        return true;
    }
    QStringList said() const
    {
        // Returns a copy made under the lock, so the caller can read it while the worker may still
        // be recording.
        QMutexLocker guard(&i_lock);
        return i_said;
    }

private:
    void record(const QString& text)
    {
        QMutexLocker guard(&i_lock);
        i_said.append(text);
    }
    // Mutable because the const method said has to lock it too.
    mutable QMutex i_lock;
    QWaitCondition i_changed;
    QList<bool> i_enabled;
    QStringList i_said;
};

// The worker composites the jobs selected when the command was chosen, whatever is selected
// afterwards.
TEST_F(EditCompositeTest, CompositeWorkerActsOnTheJobsChosen)
{
    const QStringList keys = jobs(3, L("w"));
    const QString target = cl().getJobDir(keys[0])->getLayoutDir();
    select({keys[0], keys[1]});
    WorkerWindow worker;
    rip::MainWindow::setIfMainWindow(&worker);
    // The command outlives the detached worker.
    static rip::CmdJobComposite composite;
    composite.exec(nullptr);
    // Changes the selection as soon as exec returns, possibly while the worker is still busy; the
    // worker must therefore use the rows taken during exec.
    select({keys[2]});
    ASSERT_TRUE(worker.waitForTheEnd());
    rip::MainWindow::setIfMainWindow(&window);
    EXPECT_TRUE(worker.said().isEmpty()) << worker.said().join(L(" | ")).toStdString();
    EXPECT_EQ(cl().getJobDir(keys[1])->getLayoutDir(), target);
    // Had the worker read the selection late, keys[2] could have ended up in the target layout; it
    // has to stay in its own.
    EXPECT_NE(cl().getJobDir(keys[2])->getLayoutDir(), target);
    const std::shared_ptr<rip::XmlLayout> doc = cl().getLayoutDir(target)->getLayoutParam();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->queryJobCounts(), 2);
}

// The commands are bound by name to the Job menu's edit and composite items.
TEST_F(EditCompositeTest, CommandsAreRegisteredByName)
{
    // Registration has to come before createCommand, which finds the classes by name.
    rip::MainCommandRegistry::registerShellClasses();
    // The cast yields null both for a null command and for one of another class, so either makes
    // the check fail. The created command lives until the end of the statement, long enough for
    // the cast.
    EXPECT_TRUE(dynamic_cast<rip::CmdJobEdit*>(rip::MainCommandRegistry::createCommand(L("CmdJobEdit")).get()));
    EXPECT_TRUE(dynamic_cast<rip::CmdJobComposite*>(rip::MainCommandRegistry::createCommand(L("CmdJobComposite")).get()));
}

} // namespace
