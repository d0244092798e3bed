/*
 * Starts the updater: main() picks the kind of Qt application, parses the options and hands them
 * with a matching reporter to runBatch() or runDialog(). Both turn the installer's result into the
 * process exit code through ModuleInstaller::exitCode.
 */
#include "update/UpdaterApp.h"

#include "update/BatchReporter.h"
#include "update/DialogReporter.h"
#include "update/ModuleInstaller.h"
#include "update/UpdateDialog.h"
#include "update/UpdateMessages.h"
#include "update/UpdaterConfig.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstring>

namespace update {

int UpdaterApp::runDialog(const UpdaterOptions& options, IfUpdateReporter& reporter)
{
    UpdateDialog dialog(options, reporter);
    dialog.build();
    dialog.exec();
    const auto result = dialog.installResult();
    // No result means that the dialog closed without an installation, which counts as refused.
    return result ? ModuleInstaller::exitCode(*result) : ModuleInstaller::exitCode(ModuleInstaller::Result::Refused);
}

int UpdaterApp::runBatch(const UpdaterOptions& options, IfUpdateReporter& reporter)
{
    ModuleInstaller installer(options, reporter);
    // run() stands first so that it is executed in a recovery too; only the completion message is
    // left out there.
    if (installer.run() && !options.recover)
        reporter.showInfo(QString::fromUtf8(UpdateMessages::COMPLETED));
    return ModuleInstaller::exitCode(installer.result());
}

int UpdaterApp::main(int argc, char* argv[])
{
    bool batch = false;
    // Looked up by hand because the options are parsed from QCoreApplication::arguments(), which
    // needs the application object this choice creates.
    for (int i = 1; i < argc; ++i)
        batch = batch || std::strcmp(argv[i], "--batch") == 0 || std::strcmp(argv[i], "-batch") == 0;

    // The batch mode needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (batch)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    // Set before the options are parsed, since a QSettings created without arguments finds its
    // store by these names.
    QCoreApplication::setOrganizationName(QString::fromLatin1(UpdaterConfig::APP_REGISTRY_KEY));
    QCoreApplication::setApplicationName(QStringLiteral("update"));

    UpdaterOptions options;
    QString error;
    if (!UpdaterOptions::parse(QCoreApplication::arguments(), options, &error)) {
        QTextStream(stderr) << error << '\n' << UpdaterOptions::usage();
        return ModuleInstaller::exitCode(ModuleInstaller::Result::Refused);
    }
    // A recovery also takes the batch path and shows no dialog.
    if (options.batch || options.recover) {
        BatchReporter reporter;
        return runBatch(options, reporter);
    }
    DialogReporter reporter;
    return runDialog(options, reporter);
}

QIcon UpdaterApp::programIcon()
{
    // QPixmap needs a QGuiApplication, so this can't be called in batch mode.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x5f, 0xa8));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // An arrow pointing down into a tray: new modules going in.
    QPainterPath arrow;
    // The shaft is 6 wide and the head 16, with the tip at x = 16, the middle of the 32 pixels.
    arrow.moveTo(13, 6);
    arrow.lineTo(19, 6);
    arrow.lineTo(19, 15);
    arrow.lineTo(24, 15);
    arrow.lineTo(16, 23);
    arrow.lineTo(8, 15);
    arrow.lineTo(13, 15);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.fillRect(QRectF(7, 25, 18, 2), Qt::white);
    // Painting has to end before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

} // namespace update
