/*
 * Drives the job editor controller through opening, editing and closing an editor and through
 * binding printers, and checks what it answers at each stage. Most tests make jobs with newJob and
 * hand their keys to open with a printer number and a method, which yields a BareEditor or null.
 * The controller keeps its method, printer and editor pointer between calls, so the table-driven
 * tests set or clear that state again for every row. Closing goes through the editor's
 * procJobEditorClose, and the tests then look at the controller, the job status or the condition
 * window for the effect.
 */
#include "EditorTestSupport.h"

#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/CutControler.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionControlers.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/unit/UnitUtil.h"

#include <gtest/gtest.h>

using namespace editortest;
using rip::JobStatLiteral;
using rip::MsgKind;

namespace {

class EditorControlerTest : public EditorTest
{
};

// The editor class follows the method and the printer's model; a model without an editor of
// that method opens nothing.
TEST_F(EditorControlerTest, EditorClassByMethodAndModel)
{
    struct Case {
        const char* name;
        int printerNo;
        qint32 method;
        const char* opened; // null: no editor
    };
    // Rows one and three use the same flatbed printer, so the null in row three comes from method
    // 2 and not from the printer. In the same way rows two and four share the roll printer, and
    // there method 3 is what leaves it without an editor.
    const Case cases[] = {
        {"flatbed colour", FLAT, 0, "zorvik.rip.editor.ClEditor030201"},
        {"roll application separation", ROLL, 1, "zorvik.rip.editor.ApEditor010401"},
        {"flatbed RIP separation", FLAT, 2, nullptr},
        {"printer data", ROLL, 3, nullptr},
    };
    const QString job = newJob(L("a.ps"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row closes its editor, so the pointer left by the row before is dropped here.
        // Otherwise the editor of row two could still count as alive in row three, which expects
        // none.
        controler().i_edtrJob = nullptr;
        BareEditor* editor = open(c.printerNo, c.method, {job});
        if (c.opened) {
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->name, L(c.opened));
            EXPECT_TRUE(controler().isJobEditorAlive());
        } else {
            EXPECT_EQ(editor, nullptr);
            EXPECT_FALSE(controler().isJobEditorAlive());
        }
    }
}

// An editor marks its jobs as being edited, the top job is the one that sorts first whatever
// the order of opening, and closing gives every job back to standby.
TEST_F(EditorControlerTest, EditingSetFollowsTheOpenEditor)
{
    const QString older = newJob(L("older.ps"));
    const QString newer = newJob(L("newer.ps"));
    // The top job is expected by key order, so the test has a meaning only if the key made first
    // sorts first.
    ASSERT_LT(older, newer);
    EXPECT_EQ(controler().getTopEditingJobDir(), std::nullopt);

    // Opened against the sort order on purpose: an answer that simply took the first opened job
    // would give newer and fail below.
    BareEditor* editor = open(ROLL, 0, {newer, older});
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getJobDirs(), (QStringList{newer, older}));
    EXPECT_EQ(controler().getEditingJobCount(), 2);
    EXPECT_EQ(controler().getTopEditingJobDir(), older);
    for (const QString& key : {older, newer}) {
        EXPECT_TRUE(controler().isEditingJob(key));
        EXPECT_EQ(cl().getJobStatus(key), JobStatLiteral::IDX_JOB_EDIT);
    }
    // The table is told of the changes in opening order, unlike the top job, which goes by key.
    EXPECT_EQ(tabler->changed, (QStringList{newer, older}));
    // Compared by pointer: the controller must hand out the very document the editor lists first,
    // not an equal copy.
    EXPECT_EQ(controler().getTopEditingJobEditParam(), editor->getEditingAllEditParams().first());

    editor->procJobEditorClose();
    EXPECT_FALSE(controler().isJobEditorAlive());
    EXPECT_EQ(controler().getEditingJobCount(), 0);
    EXPECT_EQ(controler().getTopEditingJobDir(), std::nullopt);
    for (const QString& key : {older, newer}) {
        EXPECT_FALSE(controler().isEditingJob(key));
        EXPECT_EQ(cl().getJobStatus(key), JobStatLiteral::IDX_JOB_STANDBY);
    }
    // Without an editor the forwarding answers nothing and fails nothing.
    EXPECT_EQ(controler().getEditingLayoutParam(), nullptr);
    EXPECT_TRUE(controler().getEditingAllEditParams().isEmpty());
    EXPECT_EQ(controler().getTopEditingJobEditParam(), nullptr);
    // These two calls have no result to compare; the test passes if they return normally with no
    // editor open.
    controler().startProgress();
    controler().rearrangeJobs();
}

// A failing editor operation reaches no caller of the controller: it is logged and the
// answer is empty.
TEST_F(EditorControlerTest, ForwardingHandsFailuresToTheHandler)
{
    class FailingEditor final : public rip::AbJobEditor
    {
    public:
        std::shared_ptr<rip::XmlLayout> getEditingLayoutParam() const override { throw std::runtime_error("layout"); }
        QList<std::shared_ptr<rip::XmlEdit>> getEditingAllEditParams() const override
        {
            throw std::runtime_error("edits");
        }
        void rearrangeJobs() override { throw std::runtime_error("arrange"); }
    };
    FailingEditor editor;
    // The editor is put into the controller directly, without open, so no job, layout or printer
    // takes part and the exceptions thrown above are the sole source of failure.
    controler().i_edtrJob = &editor;
    // An exception that escaped one call would end this block and skip the calls after it, so the
    // first failure reported may hide others.
    EXPECT_NO_THROW({
        EXPECT_EQ(controler().getEditingLayoutParam(), nullptr);
        EXPECT_TRUE(controler().getEditingAllEditParams().isEmpty());
        EXPECT_EQ(controler().getTopEditingJobEditParam(), nullptr);
        controler().rearrangeJobs();
    });
    // The editor is a local object; the controller must let go of it before it is destroyed at the
    // end of the test.
    controler().i_edtrJob = nullptr;
}

// The editor works on copies: the working layout and edit documents are not the stored ones.
TEST_F(EditorControlerTest, EditorHoldsWorkingCopies)
{
    const QString a = newJob(L("a.ps")), b = newJob(L("b.ps"));
    BareEditor* editor = open(ROLL, 0, {a, b});
    ASSERT_NE(editor, nullptr);
    const std::shared_ptr<rip::XmlLayout> stored = cl().getLayoutDir(cl().getJobDir(a)->getLayoutDir())->getLayoutParam();
    const std::shared_ptr<rip::XmlLayout> working = controler().getEditingLayoutParam();
    ASSERT_TRUE(stored && working);
    EXPECT_NE(stored, working);
    // Job a holds index 0 of the layout and b follows it at 1. The stored layout answers -1 for b,
    // so the joining has not been written back.
    EXPECT_EQ(working->getJobIndex(b), 1) << "the appended job joins the working layout";
    EXPECT_EQ(stored->getJobIndex(b), -1);

    const QList<std::shared_ptr<rip::XmlEdit>> edits = controler().getEditingAllEditParams();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_NE(edits.first(), cl().getJobDir(a)->getEditParam());
    // Two different pointers could still share their data, so a value is also written through the
    // working copy and looked for in the stored one.
    edits.first()->setDuplicateCount(7);
    EXPECT_NE(cl().getJobDir(a)->getEditParam()->getDuplicateCount(), 7);
}

// The stores of the bound printer follow the method and the model's features.
TEST_F(EditorControlerTest, PrinterBindingPicksTheStoresThatApply)
{
    struct Case {
        const char* name;
        int printerNo;
        qint32 method;
        bool replaceable;
        bool cutting;
        // Whether each store is expected to exist after the binding; replace stands for both the
        // colour replace store and the special colour store.
        bool colour, separation, area, replace, cut;
    };
    // Rows one and two differ in the cutting feature alone, and the cut store appears with it. Row
    // three has the feature too but method 1, and gets no cut store. The print area store is
    // expected in the flatbed separation row alone.
    const Case cases[] = {
        {"roll colour, replaceable, no cutting", ROLL, 0, true, false, true, false, false, true, false},
        {"roll colour, replaceable, cutting", ROLL, 0, true, true, true, false, false, true, true},
        {"not replaceable, cutting", ROLL, 1, false, true, false, true, false, false, false},
        {"flatbed separation", FLAT, 2, true, false, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both models get the same features, so a row's result does not depend on which model the
        // bound printer uses.
        for (const auto& model : {rollModel, flatModel}) {
            model->replaceable = c.replaceable;
            model->set(L(rip::AbPropModel::F_CUTTING), c.cutting);
        }
        // The method is set before the printer so that the binding is made with this row's method,
        // not with the one left by the row before.
        controler().setMethod(c.method);
        controler().setPrinterNo(c.printerNo);
        EXPECT_EQ(controler().getPrinterNo(), c.printerNo);
        EXPECT_EQ(controler().getPrinter(), c.printerNo == ROLL ? rollPrinter : flatPrinter);
        EXPECT_EQ(controler().getPrnStatControler(), stats.value(c.printerNo).get());
        EXPECT_EQ(controler().getClColorAdjustControler() != nullptr, c.colour);
        EXPECT_EQ(controler().getSpColorAdjustControler() != nullptr, c.separation);
        EXPECT_EQ(controler().getPrintAreaControler() != nullptr, c.area);
        EXPECT_EQ(controler().getColorReplaceControler() != nullptr, c.replace);
        EXPECT_EQ(controler().getSpecialColorAdjustControler() != nullptr, c.replace);
        EXPECT_EQ(controler().getCutControler() != nullptr, c.cut);
    }
    // A printer-data binding keeps the colour stores of the binding before.
    controler().setMethod(0);
    controler().setPrinterNo(ROLL);
    rip::ClColorAdjustControler* colour = controler().getClColorAdjustControler();
    ASSERT_NE(colour, nullptr);
    controler().setMethod(3);
    controler().setPrinterNo(ROLL);
    // The same address, not merely some colour store, shows that the earlier one was kept. The
    // separation store was already absent under the colour binding, so there is none to keep.
    EXPECT_EQ(controler().getClColorAdjustControler(), colour);
    EXPECT_EQ(controler().getSpColorAdjustControler(), nullptr);
}

// A roll printer's media width is shown in the guidance when the editor opens (detected or
// specified), and the media event is fired even without a width; a flatbed printer shows and
// fires nothing.
TEST_F(EditorControlerTest, MediaStatusOnOpening)
{
    struct Case {
        const char* name;
        int printerNo;
        bool autoWidth;
        std::optional<qint64> reported;
        double userWidth;
        double shown; // 0: no message
        const char* label;
        int events;
    };
    // Reported and user widths differ wherever both are given, so the shown number tells its
    // source: row one must show 1370 and not 500, row three 610 and not 1370. Row two shows that
    // the user width does not step in when detection has no reading.
    const Case cases[] = {
        {"detected", ROLL, true, 1370, 500.0, 1370.0, rip::EditorControler::LTR_DETECT, 1},
        {"no status", ROLL, true, std::nullopt, 500.0, 0.0, nullptr, 1},
        {"specified", ROLL, false, 1370, 610.0, 610.0, rip::EditorControler::LTR_SPECIFY, 1},
        {"specified as none", ROLL, false, std::nullopt, 0.0, 0.0, nullptr, 1},
        {"flatbed", FLAT, true, 1370, 610.0, 0.0, nullptr, 0},
    };
    const QString job = newJob(L("a.ps"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), c.autoWidth);
        setup->set(L(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), c.userWidth);
        SteeredStat& stat = *stats.value(c.printerNo);
        // The status object is shared by the rows; without the reset the row with no status would
        // still see the 1370 of the row before.
        stat.reading.reset();
        if (c.reported)
            stat.reportWidth(*c.reported);
        // Zeroed after the reading is fed in, so that what is counted below comes from opening the
        // editor.
        stat.mediaEvents = 0;
        // The presenter collects messages over all rows; those from this position on belong to
        // this opening.
        const qsizetype mark = presenter->shown().size();
        ASSERT_NE(open(c.printerNo, 0, {job}), nullptr);

        QStringList quiet;
        const auto shown = presenter->shown();
        for (qsizetype i = mark; i < shown.size(); ++i) {
            if (shown.at(i).kind == MsgKind::QuietInfo)
                quiet.append(shown.at(i).text);
        }
        // The expected text is built with the same localizer and length formatting, so the check
        // holds in any language or unit. Comparing whole lists also demands that the message
        // appears exactly once.
        if (c.shown > 0) {
            const QString expected = rip::MsgLocalizer::getInstance().getFormatString(
                L(rip::EditorControler::MSG_MEDIA_WIDTH), QVariant(rip::UnitUtil::getLengthString(c.shown)),
                QVariant(rip::LiteralLocalizer::getInstance().getString(L(c.label))));
            EXPECT_EQ(quiet, QStringList{expected});
        } else {
            EXPECT_TRUE(quiet.isEmpty()) << quiet.value(0).toStdString();
        }
        EXPECT_EQ(stat.mediaEvents, c.events);
        // The next row opens the same job again, so this editor has to give it back first.
        controler().getJobEditor()->procJobEditorClose();
    }
}

// Closing the editor closes the printer's open condition window.
TEST_F(EditorControlerTest, ClosingDisposesTheConditionWindow)
{
    // A window without a display that ignores every request and counts how often it is disposed
    // of. It lives on the stack, so dispose must not delete it.
    class Window final : public rip::IfConditionWindow
    {
    public:
        void showAdvice(const QString&) override {}
        void showError(const QString&) override {}
        void showInfo(const QString&) override {}
        void showQuietInfo(const QString&) override {}
        void showWarning(const QString&) override {}
        QWidget* getGuidance() override { return nullptr; }
        void showForwardAnimation() override {}
        void showForwardReverseAnimation() override {}
        void showReverseAnimation() override {}
        void showReverseForwardAnimation() override {}
        void startProgress() override {}
        void stopProgress() override {}
        void setWindowEnabled(bool) override {}
        void toFront() override {}
        void dispose() override { ++disposed; }
        int disposed = 0;
    };
    Window window;
    rip::ConditionClasses::registerClasses();
    rip::AbEditableConditionControler::setConditionWindowFactory(
        [&](int, int) -> rip::IfConditionWindow* { return &window; });
    const QString job = newJob(L("a.ps"));
    BareEditor* editor = open(ROLL, 0, {job});
    ASSERT_NE(editor, nullptr);
    rip::AbEditableConditionControler* conditions = controler().getConditionControler();
    ASSERT_NE(conditions, nullptr);
    // The window is made through the factory set above, so the controller now holds the local
    // object and closing the editor has something to dispose of.
    conditions->createConditionWindow();
    ASSERT_TRUE(conditions->isConditionWindowAlive());

    editor->procJobEditorClose();
    EXPECT_EQ(window.disposed, 1);
    EXPECT_FALSE(conditions->isConditionWindowAlive());
    // The factory refers to the local window, so it is replaced by an empty one before the window
    // goes out of scope, and the condition controllers that worked with it are disposed of as
    // well.
    rip::AbEditableConditionControler::setConditionWindowFactory({});
    rip::ClConditionControlers::disposeInstance();
}

} // namespace
