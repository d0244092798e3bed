// The workstation's main window over a temporary installation with registered printers.

#include "tovra/InstallationFixture.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/action/ActionMapper.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/instance/MainWindow.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/stat/AppStat.h"
#include "tovra/main/ZorvikMainWindow.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/localize/AbStrLocalizer.h"
#include "support/UndefinedTexts.h"
#include "rip/printer/media/AbMediaPanel.h"
#include "tovra/printer/AbPrnStatPanel.h"

#include "rip/env/option/HotOptionPanel.h"
#include "rip/main/list/HotStatPanel.h"
#include "rip/env/option/OptionDialog.h"
#include "rip/env/version/VersionDialog.h"
#include "rip/env/version/VersionInfoPanel.h"
#include "rip/literal/VersionLiteral.h"
#include "rip/prologue/Prologue.h"
#include "rip/dll/RegistryAccess.h"
#include "cmn/util/SortedProperties.h"
#include "tovra/DemoInstallation.h"
#include "rip/properties/XmlEnv.h"
#include "rip/ui/AbOkCancelDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

namespace {

using rip::OutPortLiteral;

class MainWindowTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([this](bool normal) { ends << normal; });
    }
    void TearDown() override
    {
        delete i_window;
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

    tovra::ZorvikMainWindow& open()
    {
        models();
        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        return *i_window;
    }

    // Chooses the menu item of that action as the operator would and hands the window it opens
    // (a modal dialog, or a window beside the main window) to whileOpen, then closes it as its
    // close box would (a dialog that keeps itself open is ended anyway).
    void openFromMenu(const char* key, const std::function<void(QWidget*)>& whileOpen)
    {
        cmn::ObservableAction* action = i_window->getActionMapper()->getAction(QString::fromLatin1(key));
        ASSERT_NE(action, nullptr) << key;
        bool opened = false;
        QList<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                before << top;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || opened)
                return;
            opened = true;
            QApplication::processEvents();
            whileOpen(modal);
            if (modal->isVisible())
                modal->close();
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        poll.start();
        // A command given within the pause after the last one is dropped: given again until
        // its window has shown.
        QElapsedTimer waited;
        waited.start();
        while (!opened && waited.elapsed() < 10000) {
            action->forceAction();
            // A window that stays open beside the main window.
            QApplication::processEvents();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || before.contains(top) || qobject_cast<QMenu*>(top) != nullptr)
                    continue;
                opened = true;
                whileOpen(top);
                top->close();
            }
            if (!opened)
                QTest::qWait(20);
        }
        poll.stop();
        EXPECT_TRUE(opened) << key;
    }

    QStringList menuTitles() const
    {
        QStringList titles;
        for (QAction* a : i_window->menuBar()->actions())
            titles << a->text().remove(QLatin1Char('&'));
        return titles;
    }

    tovra::ZorvikMainWindow* i_window = nullptr;
    QList<bool> ends;
};

TEST_F(MainWindowTest, OneTabPerRegisteredPrinterInNumberOrderAfterTheJobList)
{
    writePrinterFile(4, QStringLiteral("Four"), QStringLiteral("010201"), OutPortLiteral::PORT_FILE);
    writePrinterFile(1, QStringLiteral("One"), QStringLiteral("010201"), OutPortLiteral::PORT_FILE);
    writePrinterFile(2, QStringLiteral("Two"), QStringLiteral("013302"), OutPortLiteral::PORT_FILE);
    tovra::ZorvikMainWindow& w = open();
    EXPECT_EQ(w.getPrinterPanelNumbers(), (QList<int>{1, 2, 4}));
    cmn::StoppableTabbedPane* tabs = w.getTabbedPane();
    ASSERT_EQ(tabs->count(), 4);
    // Each tab is named after its printer, with the count of its jobs.
    EXPECT_EQ(tabs->tabText(1).simplified(), QStringLiteral("One ( 0 )"));
    EXPECT_EQ(tabs->tabText(2).simplified(), QStringLiteral("Two ( 0 )"));
    EXPECT_EQ(tabs->tabText(3).simplified(), QStringLiteral("Four ( 0 )"));
    // The window is the program's main window while it lives.
    EXPECT_EQ(rip::MainWindow::getWindow(), &w);
    EXPECT_EQ(menuTitles().first(), QStringLiteral("File"));
}

// The job menu and the job list's pop-up offer cutting, composition and power-off only when a
// registered model can do it; a model that can adds its items for the whole window.
struct MenuFeatures {
    QStringList models;
    bool cut;
    bool composite;
    bool powerOff;
};

class MenuFeatureTest : public MainWindowTest, public ::testing::WithParamInterface<MenuFeatures> {};

TEST_P(MenuFeatureTest, MenuItemsFollowTheFeaturesOfTheRegisteredModels)
{
    using A = rip::ActionLiteral;
    const MenuFeatures& row = GetParam();
    for (qsizetype i = 0; i < row.models.size(); ++i)
        writePrinterFile(int(i) + 1, QStringLiteral("P%1").arg(i + 1), row.models[i], OutPortLiteral::PORT_FILE);
    tovra::ZorvikMainWindow& w = open();
    QStringList job;
    for (QAction* menu : w.menuBar()->actions())
        if (menu->menu() != nullptr && menu->menu()->objectName() == QLatin1String(A::M_JOB))
            for (QAction* item : menu->menu()->actions())
                job << item->objectName();
    ASSERT_FALSE(job.isEmpty());
    QStringList popup;
    for (QAction* item : w.getListPopup()->actions())
        popup << (item->menu() != nullptr ? item->menu()->objectName() : item->objectName());
    const auto has = [](const QStringList& names, const char* key) { return names.contains(QLatin1String(key)); };
    EXPECT_TRUE(has(job, A::M_JOB_RIP) && has(job, A::M_JOB_PRN) && has(job, A::M_JOB_STOP));
    EXPECT_EQ(has(job, A::M_JOB_CUT), row.cut);
    EXPECT_EQ(has(job, A::M_JOB_RIPnPRN_CUT), row.cut);
    EXPECT_EQ(has(popup, A::M_JOB_CUT_MENU), row.cut);
    EXPECT_EQ(has(job, A::M_JOB_COMPOSITE), row.composite);
    EXPECT_EQ(has(popup, A::M_JOB_COMPOSITE), row.composite);
    EXPECT_EQ(has(job, A::M_JOB_POWER_OFF), row.powerOff);
}

INSTANTIATE_TEST_SUITE_P(Models, MenuFeatureTest,
                         ::testing::Values(MenuFeatures{{QStringLiteral("010201")}, false, false, false},
                                           MenuFeatures{{QStringLiteral("013302")}, true, false, true},
                                           MenuFeatures{{QStringLiteral("010501")}, false, false, true},
                                           MenuFeatures{{QStringLiteral("010201"), QStringLiteral("060101")},
                                                        false, true, false}));

TEST_F(MainWindowTest, FileExitEndsTheProgramNormallyOnce)
{
    writePrinterFile(1, QStringLiteral("One"), QStringLiteral("010201"), OutPortLiteral::PORT_FILE);
    tovra::ZorvikMainWindow& w = open();
    cmn::ObservableAction* exit = w.getActionMapper()->getAction(QString::fromLatin1(rip::ActionLiteral::M_FILE_EXIT));
    ASSERT_NE(exit, nullptr);
    exit->forceAction();
    // A second trigger within the pause after a command is dropped.
    exit->forceAction();
    EXPECT_EQ(ends, (QList<bool>{true}));
}

// A hot-folder controller that tells when its folders were started and where its messages went
// at that moment.
class StartedHot final : public tovratest::FolderHot {
public:
    bool startAllFolder() override
    {
        ++started;
        target = getMessageComponent();
        return FolderHot::startAllFolder();
    }
    int started = 0;
    QWidget* target = nullptr;
};

// Without a click: the built window watches the hot folders, the switch shows it, and the
// folders' messages (like those of the other background work) go to its guidance line.
TEST_F(MainWindowTest, TheBuiltWindowWatchesTheHotFoldersAndTakesTheirMessages)
{
    writePrinterFile(1, QStringLiteral("One"), QStringLiteral("010201"), OutPortLiteral::PORT_FILE);
    auto hotFolders = std::make_unique<StartedHot>();
    StartedHot* started = hotFolders.get();
    rip::ClassUtil::setHotControlerSource([started] { return started; });
    tovra::ZorvikMainWindow& w = open();
    EXPECT_EQ(started->started, 1);
    EXPECT_EQ(started->target, static_cast<QWidget*>(w.getGuidance()));
    auto* on = w.findChild<QRadioButton*>(QString::fromLatin1(rip::HotStatPanel::RDO_START));
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(rip::MainWindow::getMessageTarget(), static_cast<QWidget*>(w.getGuidance()));
    delete i_window;
    i_window = nullptr;
    rip::ClassUtil::setHotControlerSource([this] { return &hot; });
}

// The dialog's pages edit a copy: a change then Cancel leaves the environment document and its
// file as they were, byte for byte.
TEST_F(MainWindowTest, OptionDialogCancelLeavesTheEnvironmentFileAsItWas)
{
    writePrinterFile(1, QStringLiteral("One"), QStringLiteral("010201"), OutPortLiteral::PORT_FILE);
    tovra::ZorvikMainWindow& w = open();
    const QString file = rip::XmlEnv::getInstance()->queryEnvDir_() + QString::fromLatin1(rip::XmlEnv::MY_FILE_NAME);
    ASSERT_TRUE(rip::XmlEnv::getInstance()->saveProperty());
    const QByteArray before = testsupport::readFile(file);
    ASSERT_FALSE(before.isEmpty());
    const qint32 keep = rip::XmlEnv::getInstance()->queryDiskKeepGb();

    auto press = [keep](const char* button) {
        QTimer::singleShot(0, [button, keep] {
            auto* dialog = dynamic_cast<rip::OptionDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->getTarget()->setDiskKeepGb(keep + 7);
            auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_NE(b, nullptr);
            b->click();
        });
    };
    press(rip::AbOkCancelDialog::BTN_CANCEL);
    rip::OptionDialog::openOptionDialog(&w);
    EXPECT_EQ(testsupport::readFile(file), before);
    EXPECT_EQ(rip::XmlEnv::getInstance()->queryDiskKeepGb(), keep);

}

} // namespace

namespace {

// The version table lists every recorded key as a module except the driver files and the
// Windows and build keys, which have rows of their own, compared without regard to case.
// Ignore words of the hot folders are patterns: one that does not compile is refused with its
// message and never reaches the environment document; a valid one is taken.
TEST_F(MainWindowTest, HotFolderIgnoreWordsMustBeValidPatterns)
{
    writePrinterFile(1, QStringLiteral("One"), QStringLiteral("010201"), OutPortLiteral::PORT_FILE);
    tovra::ZorvikMainWindow& w = open();
    std::set<QString> seen;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = dynamic_cast<rip::OptionDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* word = dialog->findChild<QLineEdit*>(QString::fromLatin1(rip::HotOptionPanel::TXT_WORD));
        auto* add = dialog->findChild<QPushButton*>(QString::fromLatin1(rip::HotOptionPanel::BTN_ADD));
        ASSERT_NE(word, nullptr);
        ASSERT_NE(add, nullptr);
        for (const char* text : {"a(b", "[tmp", "\\.tmp$"}) {
            word->setText(QString::fromLatin1(text));
            add->click();
        }
        if (auto words = dialog->getTarget()->getIgnoreHotDetectionWords())
            seen = *words;
        dialog->findChild<QPushButton*>(QString::fromLatin1(rip::AbOkCancelDialog::BTN_CANCEL))->click();
    });
    rip::OptionDialog::openOptionDialog(&w);
    EXPECT_EQ(seen.count(QStringLiteral("\\.tmp$")), 1u);
    EXPECT_EQ(seen.count(QStringLiteral("a(b")), 0u);
    EXPECT_EQ(seen.count(QStringLiteral("[tmp")), 0u);
    EXPECT_TRUE(shown(rip::HotOptionPanel::MSG_INVALID_WORD));
}

TEST(VersionKeyFilterTest, OnlyModuleKeysAreListed)
{
    const struct
    {
        const char* key;
        bool listed;
    } cases[] = {
        {"ZvkCmdPrn3.dll", true}, {"kivrip", true},         {"PS5UI.dll", false},      {"ps5ui.DLL", false},
        {"PSCRIPT5.dll", false},  {"FWPORT.SYS", false},    {"ZVUSB20D.SYS", false},   {"zvusb20s.sys", false},
        {"Build", false},         {"_VERSION", false},      {"version", false},        {"WIN_PRODUCT_NAME", false},
        {"WIN_VERSION", false},   {"WIN_SERVICE_PACK", false}, {"WIN_SUB_VERSION", false}, {"Versions", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rip::VersionInfoPanel::isModuleKey(QString::fromLatin1(c.key)), c.listed) << c.key;
}

} // namespace

namespace {

// The windows of the workstation as the operator opens them, with tooltips on: no caption,
// tooltip, menu item, tab or cell falls back to the undefined-key text. Dialogs open through
// their menu commands; each is read while it is open and then closed.
TEST_F(MainWindowTest, EveryWindowShowsItsTexts)
{
    using A = rip::ActionLiteral;
    rip::XmlEnv::getInstance()->setShowToolTip(true);
    // A roll-fed cutting model with heaters and a flatbed model: both status families.
    writePrinterFile(1, QStringLiteral("One"), QStringLiteral("013302"), OutPortLiteral::PORT_FILE);
    writePrinterFile(2, QStringLiteral("Two"), QStringLiteral("060101"), OutPortLiteral::PORT_FILE);
    tovra::ZorvikMainWindow& w = open();
    w.show();
    QStringList found;
    const auto read = [&found](const char* where, const QWidget* window) {
        for (const QString& text : testsupport::undefinedTexts(window))
            found << QString::fromLatin1(where) + QLatin1String(" / ") + text;
    };
    cmn::StoppableTabbedPane* tabs = w.getTabbedPane();
    ASSERT_EQ(tabs->count(), 3);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        read("main window", &w);
    }
    read("job list pop-up", w.getListPopup());
    // The printers' status pages were among what was read.
    EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(rip::AbMediaPanel::RDO_AUTO)), nullptr);
    EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(tovra::AbPrnStatPanel::BTN_RFRH)), nullptr);

    // Each dialog of the menus, read and closed while it is open.
    for (const char* key : {A::M_ENV_OPTION, A::M_ENV_VERSION, A::M_ENV_PRINTER, A::M_FILE_OPEN})
        openFromMenu(key, [&](QWidget* window) { read(key, window); });
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The build's version, recorded by the installation and read by the start-up, in the main
// window's title, the version dialog (Environment > Version) and the version file, which the
// start-up also copies beside the logs.
TEST_F(MainWindowTest, TheBuildsVersionShowsInTheTitleTheVersionDialogAndTheVersionFile)
{
    const QString version = QString::fromLatin1(rip::VersionLiteral::getVersion());
    const QString app = QString::fromLatin1(rip::VersionLiteral::getAppVersion());
    ASSERT_FALSE(version.isEmpty());
    // One of the program's components in the program folder, as the installation puts them.
    ASSERT_TRUE(QDir().mkpath(i_env->queryBinDir()));
    ASSERT_TRUE(QFile::link(testsupport::binDir() + QStringLiteral("/tovra-prnsim"), i_env->queryBinDir_() + QStringLiteral("tovra-prnsim")));
    ASSERT_TRUE(tovra::DemoInstallation::recordVersion());
    rip::PropVersion::disposeInstance();
    ASSERT_TRUE(QDir().mkpath(i_env->queryAppLogDir()));
    // The registry as start-up has it, on a file of the test's own.
    rip::RegistryAccess::setStoreFile(i_dir.filePath(QStringLiteral("registry.json")));
    const bool ownRegistry = rip::RegistryAccess::getInstance() == nullptr;
    if (ownRegistry)
        rip::RegistryAccess::newInstance();
    const auto dropRegistry = qScopeGuard([ownRegistry] {
        if (ownRegistry)
            rip::RegistryAccess::disposeInstance();
    });
    rip::Prologue::getVersions(nullptr);
    const QString tag = QStringLiteral("  [v%1]").arg(version);

    tovra::ZorvikMainWindow& w = open();
    w.show();
    EXPECT_TRUE(w.windowTitle().endsWith(tag)) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.windowTitle().startsWith(rip::PropVersion::getInstance().getProductName())) << w.windowTitle().toStdString();

    QString title;
    QStringList modules;
    QString windows;
    openFromMenu(rip::ActionLiteral::M_ENV_VERSION, [&](QWidget* window) {
        auto* dialog = dynamic_cast<rip::VersionDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        modules = dialog->getInfoPanel()->getModuleRows();
        windows = dialog->getInfoPanel()->getValueText(QStringLiteral("lb____wvv"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(rip::AbOkDialog::BTN_OK)), Qt::LeftButton);
    });
    EXPECT_TRUE(title.endsWith(tag)) << title.toStdString();
    EXPECT_TRUE(modules.contains(QStringLiteral("QN3.EXE=") + app)) << modules.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(modules.contains(QStringLiteral("TOVRA-PRNSIM=%1.0").arg(version))) << modules.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QSysInfo::kernelVersion().startsWith(windows) && !windows.isEmpty()) << windows.toStdString();

    for (const QString& file : {i_env->queryBinDir_() + rip::PropVersion::getFileName(),
                                i_env->queryAppLogDir_() + rip::PropVersion::getFileName()}) {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        cmn::SortedProperties stored;
        stored.loadFile(file);
        EXPECT_EQ(stored.getProperty(QStringLiteral("Version")), version) << file.toStdString();
        EXPECT_EQ(stored.getProperty(QStringLiteral("QN3.EXE")), app) << file.toStdString();
    }
}

// The group column's texts: every group kind, single or printed on either side.
TEST_F(MainWindowTest, GroupNamesHaveTheirTexts)
{
    QString marker = rip::AbStrLocalizer::getUndefinedString(QString());
    marker.chop(1);
    for (const qint32 kind : {rip::JobStatLiteral::IDX_GRP_NONE, rip::JobStatLiteral::IDX_GRP_ARRANGED,
                              rip::JobStatLiteral::IDX_GRP_LAYERED}) {
        for (const qint32 side : {0, 1, 2}) {
            const QString text = rip::JobStatLiteral::getGroupStatusName(kind, side);
            EXPECT_FALSE(text.isEmpty() || text.contains(marker)) << kind << " " << side << ": " << text.toStdString();
        }
    }
}

} // namespace
