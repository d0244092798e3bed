// A colour-adjustment set registered in the job editor without a change prints as the Standard
// set does: on a temporary installation with the demo's printer on the printer simulator, a red
// page is ripped and printed with the Standard set, then a set is registered on the colour tab's
// adjustment sub-tab with real clicks and keys, the editor is confirmed, and the page is ripped
// and printed again with that set, for a device profile of each format version. Every curve the
// new set carries is drawn by a panel of the sub-tab, and each printed plate differs from the
// Standard print by at most one step.

#include "tovra/InstallationFixture.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/util/SortedProperties.h"
#include "platform/include/PrinterData.h"
#include "rip/action/ActionMapper.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/adjust/AbAdjustSetListPanel.h"
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
#include "rip/editor/color/adjust/AbCurveEditorPanel.h"
#include "rip/editor/color/adjust/MultiLimitCurvePanel.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ChooserDriver.h"
#include "support/SimulatedPrinter.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <ostream>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

constexpr const char* USB_NAME = "SIM-RT1620C";

// One printed page: its plates by ink code, each its rows of dots one after the other.
using Plates = QMap<int, QByteArray>;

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

class NewColourSetPrintsAsStandardTest : public tovratest::InstallationTest, public ::testing::WithParamInterface<Profile> {
public:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        QString error;
        ASSERT_TRUE(i_sim.start({QStringLiteral("--port"), QStringLiteral("usb2"), QStringLiteral("--usb-name"), L(USB_NAME),
                                 QStringLiteral("--model"), L(tovra::DemoInstallation::MODEL_CODE), QStringLiteral("--sub"),
                                 L(tovra::DemoInstallation::MODEL_SUB_CODE), QStringLiteral("--cutter"),
                                 QStringLiteral("--keep"), QStringLiteral("all")},
                                &error))
            << error.toStdString();
        std::shared_ptr<rip::PrinterEnv> printer =
            newPrinter(L(tovra::DemoInstallation::PRINTER_NAME),
                       L(tovra::DemoInstallation::MODEL_CODE) + L(tovra::DemoInstallation::MODEL_SUB_CODE),
                       rip::OutPortLiteral::PORT_USB2);
        printer->getPortProperty(rip::OutPortLiteral::PORT_USB2)->set(L(rip::AbPropOutPort::PRINTER_NAME), L(USB_NAME));
        ASSERT_EQ(models().addPrinter(printer), 1);
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        rip::EditorControler::disposeInstance();
        rip::KivJobBuilder::disposeInstance();
        rip::JobClasses::registerClasses();
        tovra::TovraClasses::installBindings();
        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    void TearDown() override
    {
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        rip::KivJobChanneler::disposeInstance();
        delete i_window;
        rip::KivJobBuilder::disposeInstance();
        rip::ClDirControler::disposeInstance();
        rip::EditorControler::disposeInstance();
        disposeSingletons();
        i_sim.stop();
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

    rip::AbJobTableModel& jobs() const { return *i_window->getTabler()->getListModel(rip::MethodLiteral::IDX_COLOR); }

    bool waitForStatus(qint32 status)
    {
        const QString text = JobStatLiteral::getStatusName(status);
        return QTest::qWaitFor([&] {
            return jobs().getRowCount() == 1 && rip::JobControler::getInstance().getExecutingJobCount() == 0
                   && jobs().getJob(0)->getString(L(rip::JobInfo::STAT)) == text;
        }, 60000);
    }

    // A menu item on the job list's only job, as a click fires it (after the pause that drops a
    // command following too closely on the last).
    void onTheJob(const char* key)
    {
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(0);
        QCoreApplication::processEvents();
        i_window->getActionMapper()->getAction(L(key))->trigger();
    }

    // RIP and print; the page the printer received.
    Plates ripAndPrint()
    {
        const int before = i_sim.state().value(QStringLiteral("jobs")).toInt();
        onTheJob(rip::ActionLiteral::M_JOB_RIP_PRN);
        if (!waitForStatus(JobStatLiteral::IDX_JOB_PRINTED)
            || !i_sim.waitForState([&](const QJsonObject& s) { return s.value(QStringLiteral("jobs")).toInt() == before + 1; })) {
            ADD_FAILURE() << "not printed: " << messages().toStdString();
            return {};
        }
        Plates plates;
        platform::VxlReader reader({{}, {}, [&](const platform::VxlPage& page, int, int count, const quint8* rows) {
                                        for (int r = 0; r < count; ++r)
                                            for (int p = 0; p < page.plates.size(); ++p)
                                                plates[page.plates.at(p).ink].append(
                                                    reinterpret_cast<const char*>(rows + r * page.rowBytes() + p * page.width),
                                                    page.width);
                                    }, {}});
        const QByteArray stream = testsupport::readFile(i_sim.state().value(QStringLiteral("lastJob")).toString());
        EXPECT_TRUE(reader.feed(stream.constData(), stream.size()) && reader.isComplete()) << reader.error().toStdString();
        return plates;
    }

    QString messages() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts << e.text;
        return texts.join(QStringLiteral(" | "));
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    tovra::ZorvikMainWindow* i_window = nullptr;
};

template <class W = QWidget>
W* inside(QWidget* top, const char* scope, const char* name)
{
    QWidget* panel = top->findChild<QWidget*>(L(scope));
    W* found = panel ? panel->findChild<W*>(L(name)) : nullptr;
    EXPECT_NE(found, nullptr) << scope << " " << name;
    return found;
}

// Brings a page of nested tabbed panes to the front as clicks on their tabs do.
void front(QWidget* page)
{
    for (QWidget* w = page; w != nullptr; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(w)).center());
    QCoreApplication::processEvents();
}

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
    const QString page = i_root + QStringLiteral("/Input/red.ps");
    ASSERT_TRUE(testsupport::writeFile(page, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n<< /PageSize [72 36] >> setpagedevice\n"
                                             "1 0 0 setrgbcolor 0 0 72 36 rectfill\nshowpage\n"));
    choosertest::whenShown([](rip::FileChooser* chooser) { choosertest::approve(chooser); });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(page)});
    QTableView* table = i_window->getListTable();
    const QPointF at = table->viewport()->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &drop);
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = jobs().getJob(0)->getSubDir();
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    ASSERT_EQ(store.getJobDir(key)->getEditParam()->getColorAdjustFile(), QString("")) << "the job starts with the Standard set";
    const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(store.getJobDir(key)->getLayoutDir());
    layout->getPrintParam()->setDeviceProfileName(L(GetParam().name));
    layout->getPrintParam()->setDeviceProfileCode(GetParam().code);
    ASSERT_TRUE(layout->savePrintParam());

    const Plates standard = ripAndPrint();
    ASSERT_FALSE(standard.isEmpty());
    const QByteArray magenta = standard.value(2);
    ASSERT_FALSE(magenta.isEmpty());
    EXPECT_GT(quint8(magenta.at(magenta.size() / 2)), 150) << "red prints with much magenta";

    // Job > Edit, the colour tab's adjustment sub-tab: a name typed and Register clicked.
    onTheJob(rip::ActionLiteral::M_JOB_EDIT);
    rip::EditorControler& controler = rip::EditorControler::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 10000)) << messages().toStdString();
    QPointer<rip::AbJobEditor> editor(controler.getJobEditor());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isEnabled(); }, 30000));
    QWidget* adjust = inside(editor, rip::EditorTabs::PNL_COLOR, rip::AbColorEditPanel::PNL_ADJ);
    ASSERT_NE(adjust, nullptr);
    front(adjust);
    auto* name = inside<QLineEdit>(adjust, rip::AbColorAdjustPanel::PNL_LIST, rip::AbAdjustSetListPanel::TXT_FILE);
    auto* add = inside<QPushButton>(adjust, rip::AbColorAdjustPanel::PNL_LIST, rip::AbAdjustSetListPanel::BTN_ADD);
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
        auto* tabs = inside<QTabWidget>(adjust, rip::AbColorAdjustPanel::PNL_ADJS, pane);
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

    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt301o000")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }, 30000)) << messages().toStdString();
    store.disposeJobDir(key);
    ASSERT_EQ(store.getJobDir(key)->getEditParam()->getColorAdjustFile(), QStringLiteral("Shop"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return jobs().getJob(0)->getString(L(rip::JobInfo::STAT)) != JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_EDIT);
    }, 10000));

    const Plates shop = ripAndPrint();
    ASSERT_EQ(shop.keys(), standard.keys());
    for (const int ink : standard.keys()) {
        const QByteArray& a = standard.value(ink);
        const QByteArray& b = shop.value(ink);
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
