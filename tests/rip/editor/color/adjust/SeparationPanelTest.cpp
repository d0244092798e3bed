// The colour adjustment sub-tab of the separation methods on a separation set of printer 1
// (model 010201, separation profile 5011): the separation curve alone, editable at once.

#include "rip/adjust/AdjustFixture.h"

#include "rip/adjust/SpColorAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/SpProfileControlers.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"
#include "rip/editor/color/adjust/AbColorAdjustListPanel.h"
#include "rip/editor/color/adjust/AbCurvePanel.h"
#include "rip/editor/color/adjust/SpColorAdjustPanel.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

class SeparationPanelTest : public adjusttest::AdjustFixture {
protected:
    void TearDown() override
    {
        // The shared editor instance goes first, while what the base fixture set up still exists.
        rip::EditorControler::disposeInstance();
        AdjustFixture::TearDown();
    }
};

TEST_F(SeparationPanelTest, TheSeparationCurveIsEditableAtOnceWithItsStoredType)
{
    // Starts from a fresh editor instance even if earlier code in the process left one.
    rip::EditorControler::disposeInstance();
    auto* store = rip::SpColorAdjustControlers::getInstance().getControler(1);
    auto* profiles = rip::SpProfileControlers::getInstance().getControler(1);
    ASSERT_TRUE(store && profiles);
    auto set = store->newProperty(L("Sep"), profiles->getProfileInfo(adjusttest::RS_SEP));
    ASSERT_TRUE(set);
    const QString supp = rip::AbPropCurve::getLimitSuppKey(4);
    // Stored under the key of ink 4, LimitSupp_0004. The checks on the radio button and on
    // getInterpolation look for this same 2.
    set->setInterpolationType(supp, 2);
    ASSERT_TRUE(set->saveProperty());
    // The set is saved and handed back before the panel exists, so the panel has to get it through
    // the store.
    store->disposeProperty(set.get());

    QTabWidget pane;
    auto* sub = new rip::SpColorAdjustPanel(nullptr, L("pl___p100"), &pane, store, profiles);
    sub->build();
    rip::ComponentLocalizer::getInstance().localizeFromComponent(sub);
    pane.resize(1000, 640);
    pane.show();
    auto edit = std::make_shared<rip::XmlEdit>();
    auto print = std::make_shared<rip::XmlPrint>();
    print->setDeviceProfileName(adjusttest::RS_SEP);
    // Differs from the set's name in case on purpose: the panel must still select the set and
    // write the name back as Sep.
    edit->setSeparationAdjustFile(L("sep"));
    // The target has to be in place before the display is forced, because the selection checked
    // next results from both.
    sub->forceSetTarget(edit, print);
    sub->forceDisp();
    ASSERT_TRUE(sub->getListPanel()->getSelected());
    EXPECT_EQ(edit->getSeparationAdjustFile(), L("Sep"));

    auto* curves = dynamic_cast<QTabWidget*>(sub->getGroup()->getComponentMapper().getComponent(L("tp______c")));
    // One tab means the separation curve stands alone. The check also guards the access to widget
    // 0 below.
    ASSERT_EQ(curves->count(), 1);
    auto* panel = dynamic_cast<rip::AbCurvePanel*>(curves->widget(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), L("pl___t206"));
    EXPECT_EQ(panel->getCore().getTargets(), QList<qint32>{4});
    EXPECT_TRUE(panel->getComponentMapper().getComponent(L("sn500___i"))->isEnabled());
    EXPECT_TRUE(dynamic_cast<QAbstractButton*>(panel->getComponentMapper().getComponent(L("rb503p115")))->isChecked());
    EXPECT_EQ(panel->getCore().getInterpolation(), 2);

    // A point added in the middle, as the operator does with the fields.
    auto* viewer = panel->_getViewer();
    // Lets pending layout and paint events run, so the viewer has its final geometry when the
    // mouse positions are used.
    QApplication::processEvents();
    // Holds the curve's output value at input 128, not a pixel row. The pixel is (2 + 128, 258 -
    // value), and as one pixel is one output step, dragging up by 30 must raise the point by 30.
    const qint32 row = panel->getTarget()->getCurve(rip::AbPropCurve::getLimitCurvKey(4))->at(128);
    QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(130, 258 - row));
    QTest::mouseMove(viewer, QPoint(130, 258 - row - 30));
    QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(130, 258 - row - 30));
    // Were no point stored at 128, value would return a default point with y 0, which also fails
    // the comparison.
    EXPECT_EQ(panel->getTarget()->getControls(rip::AbPropCurve::getLimitCtrlKey(4))->value(128).y(), row + 30);
    // The picture of the sub-tab (docs/screens/separation-curve.png).
    const QString shot = QDir(testsupport::binDir()).absoluteFilePath(QStringLiteral("../Testing/separation-curve.png"));
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(shot).absolutePath());
    EXPECT_TRUE(pane.grab().save(shot));
}

} // namespace
