// The dialog program, offscreen: main dialog, about box, progress dialog and messages.

#include "UpdateFixture.h"

#include "update/AboutDialog.h"
#include "update/DialogReporter.h"
#include "update/ProgressDialog.h"
#include "update/UpdateDialog.h"
#include "update/UpdaterConfig.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace update;
using updatetest::IniText;
using updatetest::UpdateWorld;

namespace {

// Records the messages instead of showing boxes, and what the progress dialog showed.
class RecordingReporter : public DialogReporter
{
public:
    RecordingReporter() { setModulePause(0); }
    // The base class goes first, so the bar already holds the new position when it is read here.
    // Without a progress dialog the maximum and the position are recorded as -1. visible stays
    // true once the dialog was seen, while maximum and waitCursor show the state at the last call.
    void setProgress(int position) override
    {
        DialogReporter::setProgress(position);
        const ProgressDialog* d = progressDialog();
        visible = visible || (d && d->isVisible());
        maximum = d ? d->progressBar()->maximum() : -1;
        positions.append(d ? d->progressBar()->value() : -1);
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    QList<QPair<QMessageBox::Icon, QString>> messages;
    QList<int> positions;
    bool visible = false, waitCursor = false;
    int maximum = -1;

protected:
    // A real message box would wait for a click that no test gives; the list also keeps the order
    // of the messages.
    void message(QMessageBox::Icon icon, const QString& text) override { messages.append({icon, text}); }
};

class UpdaterDialogTest : public ::testing::Test
{
protected:
    // Runs before each test and builds an installation that the update accepts: the registered
    // version 3.15.0000 lies between the limits 3.10.0000 and 3.20.0000. A test that needs another
    // case changes the options before it creates its dialog.
    void SetUp() override
    {
        w.writeFile(w.inst() + "/Bin/tovra", "old", 0755);
        w.writeFile(w.inst() + "/tovra.lock", "");   // made by the workstation at its first start
        w.writeFile(w.updater() + "/Module/bin/tovra", "new");
        w.writeFile(w.updater() + "/Module/bin/extra.so", "extra");
        w.writeRegistry(w.inst(), "3.15.0000", {QString::fromLatin1(UpdaterConfig::EDITIONS[1].upgradeCode)});
        // Each row is section, key and value. The counts lead from one section to the next:
        // Count=1 gives Exe.0, its DirCount=1 gives Dir.0, and MCount=2 gives Module.0 and
        // Module.1. The module names match the two files written under Module/bin.
        const char* keys[][3] = {
            {"Setting", "OldVersion.min", "3.10.0000"}, {"Setting", "OldVersion.max", "3.20.0000"},
            {"Setting", "Version", "3.30.0000"}, {"Setting", "Count", "1"}, {"Setting", "ProcessCount", "3"},
            {"Setting", "Message", "This updates VuzadIziriRIZ to 3.30."}, {"Setting", "Caption", "VuzadIziriRIZ Update"},
            {"Setting", "ProductCount", "1"}, {"Setting", "Product.0", "STD"},
            {"Exe.0", "ExeParam", "cp"}, {"Exe.0", "DirCount", "1"},
            {"Dir.0", "DirName", "bin"}, {"Dir.0", "InstName", "Bin"}, {"Dir.0", "MCount", "2"},
            {"Dir.0", "Module.0", "tovra"}, {"Dir.0", "Module.1", "extra.so"},
        };
        for (const auto& k : keys)
            ini.set(k[0], k[1], k[2]);
        w.writeSettings(ini);
        options.settingsFile = w.settings();
        options.registryFile = w.registry();
        options.menuDir = w.menu();
        options.desktopDir = w.desktop();
        options.packageCacheDir = w.cache();
    }

    UpdateWorld w;
    IniText ini;
    // The dialogs are built from these options and the reporter, and as fixture members both
    // outlive the dialog in a test's body.
    UpdaterOptions options;
    RecordingReporter reporter;
};

} // namespace

TEST_F(UpdaterDialogTest, ShowsTheUpdateAndCancelChangesNothing)
{
    // Taken before the dialog exists, so a change made by building or showing it would be found as
    // well.
    const auto before = w.snapshot();
    UpdateDialog dialog(options, reporter);
    dialog.build();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "VuzadIziriRIZ Update");
    EXPECT_EQ(dialog.findChild<QLabel*>(UpdateDialog::MESSAGE)->text(), "This updates VuzadIziriRIZ to 3.30.");
    // click() runs the connected slots before it returns, so the result can be read without an
    // event loop.
    dialog.findChild<QPushButton*>(UpdateDialog::CANCEL_BUTTON)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // No value means that no installation was started, which differs from the Refused of a started
    // one.
    EXPECT_FALSE(dialog.installResult().has_value());
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(updatetest::treeDifferences(before, w.snapshot()), QStringList());
}

TEST_F(UpdaterDialogTest, WithoutModuleListTheTextsAreEmptyAndOkRefuses)
{
    // Nothing is created at this path. Building the dialog accepts that with empty texts, and the
    // failure is reported only when OK is clicked.
    options.settingsFile = w.root() + "/none/Module.list";
    const auto before = w.snapshot();
    UpdateDialog dialog(options, reporter);
    dialog.build();
    EXPECT_EQ(dialog.windowTitle(), "");
    EXPECT_EQ(dialog.findChild<QLabel*>(UpdateDialog::MESSAGE)->text(), "");
    dialog.findChild<QPushButton*>(UpdateDialog::OK_BUTTON)->click();
    EXPECT_EQ(dialog.installResult(), ModuleInstaller::Result::Refused);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].first, QMessageBox::Critical);
    // The message names a key the installation needs, so the user learns which setting could not
    // be read.
    EXPECT_TRUE(reporter.messages[0].second.contains("OldVersion.min"));
    EXPECT_EQ(updatetest::treeDifferences(before, w.snapshot()), QStringList());
}

TEST_F(UpdaterDialogTest, OkRunsTheInstallationWithProgressAndReportsSuccess)
{
    UpdateDialog dialog(options, reporter);
    dialog.build();
    dialog.show();
    dialog.findChild<QPushButton*>(UpdateDialog::OK_BUTTON)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.installResult(), ModuleInstaller::Result::Success);
    EXPECT_TRUE(reporter.visible);
    EXPECT_TRUE(reporter.waitCursor);
    // The maximum is the ProcessCount of 3 from the settings, not the number of modules. The two
    // modules give the positions 1 and 2, so the bar is not moved to its end through setProgress.
    EXPECT_EQ(reporter.maximum, 3);
    EXPECT_EQ(reporter.positions, QList<int>({1, 2}));
    // After the work: no progress dialog, the normal cursor, then the success box.
    EXPECT_EQ(reporter.progressDialog(), nullptr);
    // The override cursors form a stack, and null means it is empty: each cursor set during the
    // work has been restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].first, QMessageBox::Information);
    EXPECT_EQ(reporter.messages[0].second, "Update completed successfully.");
}

TEST_F(UpdaterDialogTest, AboutBoxOpensFromTheWindowMenu)
{
    UpdateDialog dialog(options, reporter);
    dialog.build();
    dialog.show();
    QAction* about = dialog.aboutAction();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), "Infometion DudavuRuv(&A)...");
    EXPECT_EQ(dialog.contextMenuPolicy(), Qt::CustomContextMenu);
    QString seen;
    // Must be queued before trigger(), which returns only after the modal box is closed. The timer
    // fires inside the box's own event loop, reads the label and clicks the button that ends the
    // loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->objectName() + ":" + box->findChild<QLabel*>("version")->text();
        box->findChild<QPushButton*>("ok1")->click();
    });
    about->trigger();
    // seen would still be empty if the timer had not met the box.
    EXPECT_EQ(seen, "AboutDialog:Update.exe Version 1.0");
    EXPECT_TRUE(dialog.isVisible());
}

TEST(UpdaterProgressTest, RangeIsASixteenBitCount)
{
    // -1, the number a missing count reads as, becomes 65535, the largest sixteen-bit value. 70000
    // is limited to that value too; keeping just its low sixteen bits would give 4464.
    EXPECT_EQ(ProgressDialog::rangeOf(12), 12);
    EXPECT_EQ(ProgressDialog::rangeOf(-1), 65535);
    EXPECT_EQ(ProgressDialog::rangeOf(70000), 65535);
}
