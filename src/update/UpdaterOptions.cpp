#include "update/UpdaterOptions.h"

#include "platform/include/PlatformData.h"
#include "platform/include/RegistryStore.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace update {

namespace {

QCommandLineOption opt(const char* name, const char* help, const char* value = nullptr)
{
    if (value)
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(help), QString::fromLatin1(value));
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(help));
}

} // namespace

void UpdaterOptions::fillDefaults()
{
    if (registryFile.isEmpty())
        registryFile = platform::RegistryStore::defaultPath();
    if (menuDir.isEmpty())
        menuDir = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (desktopDir.isEmpty())
        desktopDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (packageCacheDir.isEmpty())
        packageCacheDir = platform::platformDataDir() + QStringLiteral("/PackageCache");
}

static QList<QCommandLineOption> options()
{
    return {
        opt("batch", "Runs without dialogs: messages go to the error stream and OK is assumed."),
        opt("recover", "Only finishes or undoes an update that was interrupted, and installs nothing."),
        opt("settings", "The settings file (default: Module.list beside the program).", "file"),
        opt("registry", "The registry file (default: the workstation's).", "file"),
        opt("menu-dir", "The start-menu folder that holds the program group.", "folder"),
        opt("desktop-dir", "The desktop folder.", "folder"),
        opt("package-cache", "The folder of cached installer packages.", "folder"),
        opt("crash-after-swaps", "For tests: the process kills itself after that many files were replaced.", "count"),
        opt("crash-after-commit", "For tests: the process kills itself after the new version was written."),
        opt("pause-after-staging", "For tests: after the new files are written, creates this file and waits until it is removed.", "file"),
        opt("free-space", "For tests: the free space the room check sees on every file system.", "bytes"),
    };
}

bool UpdaterOptions::parse(const QStringList& arguments, UpdaterOptions& o, QString* error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options());
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }
    o.batch = parser.isSet(QStringLiteral("batch"));
    o.recover = parser.isSet(QStringLiteral("recover"));
    o.settingsFile = parser.value(QStringLiteral("settings"));
    o.registryFile = parser.value(QStringLiteral("registry"));
    o.menuDir = parser.value(QStringLiteral("menu-dir"));
    o.desktopDir = parser.value(QStringLiteral("desktop-dir"));
    o.packageCacheDir = parser.value(QStringLiteral("package-cache"));
    o.crashAfterCommit = parser.isSet(QStringLiteral("crash-after-commit"));
    o.pauseFile = parser.value(QStringLiteral("pause-after-staging"));
    if (parser.isSet(QStringLiteral("crash-after-swaps"))) {
        bool ok = false;
        o.crashAfterSwaps = parser.value(QStringLiteral("crash-after-swaps")).toInt(&ok);
        if (!ok || o.crashAfterSwaps < 1) {
            *error = QStringLiteral("--crash-after-swaps needs a count of at least 1.");
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("free-space"))) {
        bool ok = false;
        o.freeSpace = parser.value(QStringLiteral("free-space")).toLongLong(&ok);
        if (!ok || o.freeSpace < 0) {
            *error = QStringLiteral("--free-space needs a count of bytes.");
            return false;
        }
    }
    o.fillDefaults();
    return true;
}

QString UpdaterOptions::usage()
{
    QString text = QStringLiteral("Usage: update [options]\n");
    for (const QCommandLineOption& o : options()) {
        QString name = QStringLiteral("  --") + o.names().first();
        if (!o.valueName().isEmpty())
            name += QStringLiteral(" <") + o.valueName() + QLatin1Char('>');
        text += name.leftJustified(36) + o.description() + QLatin1Char('\n');
    }
    return text;
}

} // namespace update
