// A colour-adjustment set registered in the job editor without a change prints as the Standard
// set does: on a temporary installation with the demo's printer on the printer simulator, a red
// page is ripped and printed with the Standard set, then a set is registered on the colour tab's
// adjustment sub-tab with real clicks and keys, the editor is confirmed, and the page is ripped
// and printed again with that set, for a device profile of each format version. Every curve the
// new set carries is drawn by a panel of the sub-tab, and each printed plate differs from the
// Standard print by at most one step.

#include "EditedJobRoad.h"

#include "cmn/util/SortedProperties.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/adjust/AbAdjustSetListPanel.h"
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
#include "rip/editor/color/adjust/AbCurveEditorPanel.h"
#include "rip/editor/color/adjust/MultiLimitCurvePanel.h"
#include "rip/properties/XmlPrint.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <ostream>

namespace {

using tovratest::L;

// A device profile of the demo's model: the set a profile of format version 3 gets carries
// primary and tertiary ink limits and linearisation curves; one of version 2 ink limits and gray
// balance curves.
struct Profile {
    const char* name;
    qint32 code;
};

void PrintTo(const Profile& p, std::ostream* os)
{
    *os << p.name;
}

class NewColourSetPrintsAsStandardTest : public roadtest::EditedJobRoad, public ::testing::WithParamInterface<Profile> {
};

QList<qint32> curveOf(const QString& text)
{
    QList<qint32> curve;
    for (const QString& v : text.split(QLatin1Char(',')))
        curve << v.toInt();
    return curve;
}

// Whether a panel among the tabs of the adjustment group draws the curve stored under the key.
bool drawn(const QList<QWidget*>& panels, const QString& key, const QList<qint32>& curve)
{
    static const QRegularExpression segmented(QStringLiteral("^LimitCurve_(\\d\\d)_(\\d+)$"));
    const QRegularExpressionMatch m = segmented.match(key);
    for (QWidget* panel : panels) {
        if (auto* multi = dynamic_cast<rip::MultiLimitCurvePanel*>(panel)) {
            if (m.hasMatch() && multi->getCurveData(m.captured(2).toInt(), m.captured(1).toInt()) == curve)
                return true;
        } else if (auto* editor = dynamic_cast<rip::AbCurveEditorPanel*>(panel)) {
            const auto& inks = editor->getCore().getInks();
            for (auto it = inks.cbegin(); it != inks.cend(); ++it)
                if (it->curveKey == key && editor->getCurveData(it.key(), false) == curve)
                    return true;
        }
    }
    return false;
}

TEST_P(NewColourSetPrintsAsStandardTest, ASetRegisteredWithoutChangesPrintsAsTheStandardSet)
{
    const QString key = spool(writeInput(QStringLiteral("red.ps"), "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n"
                                                                   "<< /PageSize [72 36] >> setpagedevice\n"
                                                                   "1 0 0 setrgbcolor 0 0 72 36 rectfill\nshowpage\n"));
    ASSERT_FALSE(key.isEmpty());
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    ASSERT_EQ(store.getJobDir(key)->getEditParam()->getColorAdjustFile(), QString("")) << "the job starts with the Standard set";
    const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(store.getJobDir(key)->getLayoutDir());
    layout->getPrintParam()->setDeviceProfileName(L(GetParam().name));
    layout->getPrintParam()->setDeviceProfileCode(GetParam().code);
    ASSERT_TRUE(layout->savePrintParam());

    ASSERT_TRUE(ripAndPrint()) << messages().toStdString();
    const std::optional<roadtest::PrintedPage> standard = printedPage();
    ASSERT_TRUE(standard.has_value());
    const QByteArray magenta = standard->plate(2);
    ASSERT_FALSE(magenta.isEmpty());
    EXPECT_GT(quint8(magenta.at(magenta.size() / 2)), 150) << "red prints with much magenta";

    // Job > Edit, the colour tab's adjustment sub-tab: a name typed and Register clicked.
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QWidget* adjust = in<QWidget>(editor, rip::EditorTabs::PNL_COLOR, rip::AbColorEditPanel::PNL_ADJ);
    ASSERT_NE(adjust, nullptr);
    front(adjust);
    auto* name = in<QLineEdit>(adjust, rip::AbColorAdjustPanel::PNL_LIST, rip::AbAdjustSetListPanel::TXT_FILE);
    auto* add = in<QPushButton>(adjust, rip::AbColorAdjustPanel::PNL_LIST, rip::AbAdjustSetListPanel::BTN_ADD);
    ASSERT_TRUE(name && add);
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Shop"));
    QTest::mouseClick(add, Qt::LeftButton);

    QString file;
    for (QDirIterator it(i_root + QStringLiteral("/Adjust/Color"), {QStringLiteral("Shop.properties")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        file = it.next();
    ASSERT_FALSE(file.isEmpty()) << messages().toStdString();
    cmn::SortedProperties set;
    set.loadFile(file);
    ASSERT_EQ(set.entries().value(QStringLiteral("ProfileName")), L(GetParam().name));

    // Every curve of the set is drawn by a panel the sub-tab shows.
    QList<QWidget*> panels;
    for (const char* pane : {rip::ClColorAdjustGroup::TAB_CURVE, rip::ClColorAdjustGroup::TAB_RATIO}) {
        auto* tabs = in<QTabWidget>(adjust, rip::AbColorAdjustPanel::PNL_ADJS, pane);
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i)
            panels << tabs->widget(i);
    }
    int curves = 0;
    for (auto it = set.entries().cbegin(); it != set.entries().cend(); ++it) {
        if (!it.key().contains(QLatin1String("Curve")))
            continue;
        ++curves;
        EXPECT_TRUE(drawn(panels, it.key(), curveOf(it.value()))) << it.key().toStdString() << " has no panel";
    }
    EXPECT_GE(curves, 12) << "ink limits, the ratio curves and the rest";

    const std::shared_ptr<rip::XmlEdit> stored = updateAndRead(editor, key);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->getColorAdjustFile(), QStringLiteral("Shop"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return firstStatus() != rip::JobStatLiteral::getStatusName(rip::JobStatLiteral::IDX_JOB_EDIT);
    }, 10000));

    ASSERT_TRUE(ripAndPrint()) << messages().toStdString();
    const std::optional<roadtest::PrintedPage> shop = printedPage();
    ASSERT_TRUE(shop.has_value());
    ASSERT_EQ(shop->plates.size(), standard->plates.size());
    for (const platform::Plate& plate : standard->plates) {
        const int ink = plate.ink;
        const QByteArray a = standard->plate(ink);
        const QByteArray b = shop->plate(ink);
        ASSERT_EQ(a.size(), b.size()) << "plate of ink " << ink;
        int worst = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            worst = qMax(worst, qAbs(int(quint8(a.at(i))) - int(quint8(b.at(i)))));
        EXPECT_LE(worst, 1) << "plate of ink " << ink;
    }
}

INSTANTIATE_TEST_SUITE_P(DemoProfiles, NewColourSetPrintsAsStandardTest,
                         ::testing::Values(Profile{"RT1620C_MatteVinyl_720x1440_v3.icc", 1092},
                                           Profile{"RT1620C_GlossyVinyl_720x720_v2.icc", 1091}),
                         [](const ::testing::TestParamInfo<Profile>& info) {
                             return info.param.code == 1092 ? "Version3" : "Version2";
                         });

} // namespace
