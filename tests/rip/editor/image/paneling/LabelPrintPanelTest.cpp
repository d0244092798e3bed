// The layout tab's label group, shown offscreen and driven with real events.

#include "../panel/PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/image/IfLabelPrintMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/label/LabelPrintPanel.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"

#include <QPlainTextEdit>

namespace {

using paneltest::L;
using rip::ImageEditState;
using rip::LabelPrintPanel;
using rip::XmlEdit;

// Each callback adds a name of its own, so a box wired to another box's report fails the
// comparison, and so does a report that comes twice.
class RecordingLabelTab final : public QObject, public rip::IfLabelPrintMediator
{
public:
    void reportChangeColorAdjust() override { add("colorAdjust"); }
    void reportChangeColorMatching() override { add("colorMatching"); }
    void reportChangeColorReplace() override { add("colorReplace"); }
    void reportChangeDeviceAdjust() override { add("deviceAdjust"); }
    void reportChangeFileName() override { add("fileName"); }
    void reportChangeImageEdit() override { add("imageEdit"); }
    void reportChangeLabelPrint() override { add("labelPrint"); }
    void reportChangeLabelSize() override { add("labelSize"); }
    void reportChangePrintDate() override { add("printDate"); }
    void reportChangePrintMode() override { add("printMode"); }
    void reportChangeRemark() override { add("remark"); }
    void reportChangeSpecialColor() override { add("specialColor"); }

    // Empties the list as it hands it out; a test also calls it just to drop reports it has no
    // interest in.
    QStringList take()
    {
        QStringList out = reports;
        reports.clear();
        return out;
    }
    QStringList reports;

private:
    void add(const char* name) { reports.append(L(name)); }
};

TEST(LabelPrintRuleTest, OnlyTheThreeSizesHaveAnEntry)
{
    struct Case
    {
        std::optional<double> size;
        int entry;
    };
    // The match is exact, without rounding: 1.5000001 has no entry although 1.5 is entry 2. An
    // unset size gives -1 like an unknown one; the value_or(-1.0) only serves the failure message.
    for (const Case& c : {Case{3.0, 0}, Case{2.0, 1}, Case{1.5, 2}, Case{2.5, -1}, Case{1.5000001, -1}, Case{std::nullopt, -1}})
        EXPECT_EQ(LabelPrintPanel::sizeEntry(c.size), c.entry) << c.size.value_or(-1.0);
    // The way back is not a strict inverse: 2.5 gives entry -1, and entry -1 gives 3.0, the size
    // of entry 0.
    EXPECT_EQ(LabelPrintPanel::sizeOfEntry(-1), 3.0);
    EXPECT_EQ(LabelPrintPanel::sizeOfEntry(2), 1.5);
}

class LabelPrintPanelTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        rip::PanelingPanelClasses::registerClasses();
        state.i_iJobState = ImageEditState::JOB_SINGLE;
        state.i_iEditMode = ImageEditState::EDIT_NORMAL;
        QWidget* made = rip::ImageEditPanelFactory::create(L(rip::ImageEditPanelFactory::LABEL_PRINT), &labelTab, state);
        panel = dynamic_cast<LabelPrintPanel*>(made);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
        // without checking it.
        ASSERT_NE(panel, nullptr);
        show(panel);
    }

    // Types the remark and moves the focus on, as the operator leaves the field.
    void typeRemark(const QString& text)
    {
        QPlainTextEdit* area = panel->getRemarkArea();
        area->setFocus();
        // Selecting all and deleting makes the typed text replace the old remark; otherwise it
        // would be added to what the field already shows.
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Delete);
        QTest::keyClicks(area, text);
        // Losing the focus is what makes the panel take the remark, so the stored text may be
        // checked only after this step.
        panel->getCheckBox(0)->setFocus();
        QCoreApplication::processEvents();
    }

    RecordingLabelTab labelTab;
    LabelPrintPanel* panel = nullptr;
};

// Each of the eleven boxes writes its value and its own report, also when the value is already
// stored; the size list stores only its three sizes.
TEST_F(LabelPrintPanelTest, BoxesAndSizeWriteAndReport)
{
    // 2.5 has no entry, so the list shows no selection (-1). Label printing is not yet on in this
    // job, which keeps the size list and the other boxes disabled.
    const auto one = job({.more = [](XmlEdit& edit) { edit.setLabelSize(2.5); }});
    XmlEdit& edit = *one->getEditParam();
    panel->forceSetTarget(one);
    panel->forceDisp();
    EXPECT_EQ(panel->getSizeComboBox()->currentIndex(), -1);
    EXPECT_FALSE(panel->getSizeComboBox()->isEnabled());
    EXPECT_FALSE(panel->getCheckBox(1)->isEnabled());

    // Box 0 has to be switched on first: it enables the others, and a disabled box would ignore
    // the clicks that follow.
    click(panel->getCheckBox(0));
    EXPECT_EQ(edit.getLabelPrint(), true);
    EXPECT_EQ(labelTab.take(), QStringList{L("labelPrint")});
    EXPECT_TRUE(panel->getSizeComboBox()->isEnabled());

    struct Case
    {
        int box;
        const char* report;
        // The getters return an optional, so comparing with true fails for an unset value as well
        // as for false.
        std::function<std::optional<bool>(const XmlEdit&)> value;
    };
    // Ties box number, report and stored value together for boxes 1 to 10. Box 10 is the switch
    // getRemark(), separate from the remark's text in getRecital().
    const Case cases[] = {
        {1, "printDate", [](const XmlEdit& e) { return e.getPrintDate(); }},
        {2, "fileName", [](const XmlEdit& e) { return e.getPrintFileName(); }},
        {3, "imageEdit", [](const XmlEdit& e) { return e.getImageEditParm(); }},
        {4, "printMode", [](const XmlEdit& e) { return e.getPrintMode(); }},
        {5, "deviceAdjust", [](const XmlEdit& e) { return e.getDeviceAdjustParm(); }},
        {6, "colorMatching", [](const XmlEdit& e) { return e.getColorMatchingParm(); }},
        {7, "colorAdjust", [](const XmlEdit& e) { return e.getColorAdjustName(); }},
        {8, "colorReplace", [](const XmlEdit& e) { return e.getColorReplaceName(); }},
        {9, "specialColor", [](const XmlEdit& e) { return e.getSpecialColorName(); }},
        {10, "remark", [](const XmlEdit& e) { return e.getRemark(); }},
    };
    for (const Case& c : cases) {
        click(panel->getCheckBox(c.box));
        EXPECT_EQ(c.value(edit), true) << c.report;
        EXPECT_EQ(labelTab.take(), QStringList{L(c.report)});
    }
    // Already stored on while the box shows it off: switching it on still reports.
    click(panel->getCheckBox(1));
    // Written straight to the job without forceDisp(), so the box still shows off. The two reports
    // expected below are one for the click that switched it off and one for the click that
    // switches it on again.
    edit.setPrintDate(true);
    click(panel->getCheckBox(1));
    EXPECT_EQ(labelTab.take(), (QStringList{L("printDate"), L("printDate")}));

    struct Size
    {
        int entry;
        double mm;
    };
    // Each size is reached by key from another entry, so that the selection really changes: entry
    // 1 by Down from 0, entry 2 by Down twice from 0 (passing 2.0 on the way to 1.5), entry 0 by
    // Up from 1.
    for (const Size& s : {Size{1, 2.0}, Size{2, 1.5}, Size{0, 3.0}}) {
        panel->getSizeComboBox()->setFocus();
        panel->getSizeComboBox()->setCurrentIndex(s.entry == 0 ? 1 : 0);
        // Drops whatever setting the start entry reported, so that after the loop only the reports
        // of the last key step, from entry 1 to 0, are left.
        labelTab.take();
        QTest::keyClick(panel->getSizeComboBox(), s.entry == 0 ? Qt::Key_Up : Qt::Key_Down);
        if (s.entry == 2)
            QTest::keyClick(panel->getSizeComboBox(), Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.getLabelSize(), s.mm) << s.entry;
    }
    EXPECT_EQ(labelTab.take().last(), L("labelSize"));

    // Label printing off keeps the items and their values.
    click(panel->getCheckBox(0));
    // The report of switching off is not the subject here; the checks below are about the items,
    // which must be disabled yet still checked.
    labelTab.take();
    EXPECT_FALSE(panel->getCheckBox(2)->isEnabled());
    EXPECT_TRUE(panel->getCheckBox(2)->isChecked());
    EXPECT_EQ(edit.getPrintFileName(), true);
}

// In paneling the label box shows off and is disabled, the job keeps its label; without a job
// every box shows off, and the remark area is always usable.
TEST_F(LabelPrintPanelTest, PanelingAndNoJob)
{
    const auto one = job({.more = [](XmlEdit& edit) {
        edit.setLabelPrint(true);
        edit.setLabelSize(3.0);
        edit.setPrintFileName(true);
        edit.setRecital(L("first"));
    }});
    panel->forceSetTarget(one);
    // The display reads the mode from the shared state, so the mode must be changed before
    // forceDisp().
    state.i_iEditMode = ImageEditState::EDIT_PANEL;
    panel->forceDisp();
    EXPECT_FALSE(panel->getCheckBox(0)->isChecked());
    EXPECT_FALSE(panel->getCheckBox(0)->isEnabled());
    EXPECT_FALSE(panel->getSizeComboBox()->isEnabled());
    EXPECT_EQ(one->getEditParam()->getLabelPrint(), true);
    EXPECT_TRUE(panel->getRemarkArea()->isEnabled());

    // The target stays the same, so the checked box, entry 0 for 3.0 and the text all come from
    // the job's stored values, which paneling left alone.
    state.i_iEditMode = ImageEditState::EDIT_NORMAL;
    panel->forceDisp();
    EXPECT_TRUE(panel->getCheckBox(0)->isChecked());
    EXPECT_EQ(panel->getSizeComboBox()->currentIndex(), 0);
    EXPECT_EQ(panel->getRemarkArea()->toPlainText(), L("first"));

    // Giving a null target does not refresh the display by itself in this sequence; forceDisp()
    // follows before the boxes are checked.
    panel->forceSetTarget(nullptr);
    panel->forceDisp();
    for (int box = 0; box < 11; ++box) {
        EXPECT_FALSE(panel->getCheckBox(box)->isChecked()) << box;
        EXPECT_FALSE(panel->getCheckBox(box)->isEnabled()) << box;
    }
    EXPECT_EQ(panel->getRemarkArea()->toPlainText(), QString());
    EXPECT_TRUE(panel->getRemarkArea()->isEnabled());
    // The first job is no longer the target, so text typed now must not reach it.
    typeRemark(L("nowhere"));
    EXPECT_EQ(one->getEditParam()->getRecital(), L("first"));
    EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
}

// The remark is taken when the field is left: 64 characters whole, 70 cut to 64, never reported.
TEST_F(LabelPrintPanelTest, RemarkIsTakenOnLeavingAndCut)
{
    const auto one = job({});
    panel->forceSetTarget(one);
    panel->forceDisp();
    const QString sixtyFour(64, QLatin1Char('x'));
    // 64 y and 6 z make 70 characters: a right cut drops exactly the z. The y also differs from
    // the x of the first remark, so a text left over from before would be noticed.
    const QString seventy = QString(64, QLatin1Char('y')) + L("zzzzzz");
    typeRemark(sixtyFour);
    EXPECT_EQ(one->getEditParam()->getRecital(), sixtyFour);
    typeRemark(seventy);
    EXPECT_EQ(one->getEditParam()->getRecital(), QString(64, QLatin1Char('y')));
    // The field itself must show the cut text too, so that the operator sees what was stored.
    EXPECT_EQ(panel->getRemarkArea()->toPlainText(), QString(64, QLatin1Char('y')));
    EXPECT_EQ(labelTab.take(), QStringList());
    // Entering a text does not switch on box 10, the printing of the remark; an unset flag counts
    // as off here.
    EXPECT_EQ(one->getEditParam()->getRemark().value_or(false), false);
}

} // namespace
