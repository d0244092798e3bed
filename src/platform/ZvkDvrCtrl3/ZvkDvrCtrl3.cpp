// Printer-driver stand-in: the hot folders' printer queues, kept in the spooler file
// (simulated) or made in a real print system (see ZvkDvrCtrl3.h).

#include "platform/include/PlatformData.h"
#include "platform/include/ZvkDvrCtrl3.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <optional>
#include <unistd.h>

namespace {

using platform::IfNativeCallback;
using platform::IfZvkQueueSettings;

constexpr int ERR_STORE = 0x801;   // a driver or back-end file cannot be copied or removed
constexpr int ERR_SYSTEM = 0x802;  // the print system refused
constexpr int ERR_NAME = 0x803;    // a name the print system cannot take
constexpr int ERR_LAYER = 0x804;   // a layer below is missing
constexpr int COMMAND_TIMEOUT_MS = 30000;
constexpr int PROBE_TIMEOUT_MS = 3000;

const char* const MODE_SIMULATED = "simulated";
const char* const DEFAULT_BACKEND_DIR = "/usr/lib/cups/backend";
const char* const MODE_CUPS = "cups";
const char* const KEY_MONITORS = "monitors";
const char* const KEY_PORTS = "ports";
const char* const KEY_PRINTERS = "printers";

QString L(const char* s) { return QString::fromLatin1(s); }

// The device URI of a hot folder: the scheme and the absolute folder, percent-encoded, and the
// folder's ignore patterns as "ignore" items of the query, so that the back end never makes a
// name the folder would not take.
QString deviceUri(IfZvkQueueSettings& q)
{
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(QDir(q.queryHotFolderName()).absolutePath()));
    url.setScheme(L(platform::HOT_BACKEND_SCHEME));
    QUrlQuery query;
    for (const QString& p : q.queryIgnorePatterns())
        query.addQueryItem(L(platform::HOT_BACKEND_IGNORE), QString::fromLatin1(QUrl::toPercentEncoding(p)));
    if (!query.isEmpty())
        url.setQuery(query);
    return url.toString(QUrl::FullyEncoded).replace(QStringLiteral(":///"), QStringLiteral(":/"));
}

class Driver final : public platform::ZvkDvrCtrl3
{
public:
    Driver() : i_store(platform::platformFile("TOVRA_SPOOLER_FILE", QStringLiteral("spooler.json"))) {}

    void initialize() override {}
    void cleaning() override {}

    void setSpoolerFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_store.setPath(path);
    }

    QString getPrinterDriverDir(IfNativeCallback&) override
    {
        QMutexLocker lock(&i_lock);
        return driverDir();
    }

    // ---- monitor

    int isMonitorExist(IfNativeCallback&, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        q.notifyMonitorExistence(monitorExists(q));
        return platform::ZVK_SUCCESS;
    }

    int addMonitor(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        if (!cups())
            return change(cb, KEY_MONITORS, q.queryPortMonitorName(), QJsonObject{{QStringLiteral("file"), q.queryPortMonitorFileName()}});
        const QString from = q.queryBinDir() + QLatin1Char('/') + L(platform::HOT_BACKEND_PROGRAM);
        const QString to = backendPath();
        QDir().mkpath(QFileInfo(to).absolutePath());
        const QString part = to + QStringLiteral(".part");
        QFile::remove(part);
        if (!QFile::copy(from, part) || !QFile::setPermissions(part, backendPermissions()) ||
            (QFileInfo::exists(to) && !QFile::remove(to)) || !QFile::rename(part, to)) {
            QFile::remove(part);
            return error(cb, ERR_STORE, from + QStringLiteral(" -> ") + to);
        }
        return platform::ZVK_SUCCESS;
    }

    int removeMonitor(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        if (!cups())
            return change(cb, KEY_MONITORS, q.queryPortMonitorName(), QJsonObject());
        if (QFileInfo::exists(backendPath()) && !QFile::remove(backendPath()))
            return error(cb, ERR_STORE, backendPath());
        return platform::ZVK_SUCCESS;
    }

    // ---- port

    int isPortExist(IfNativeCallback&, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        q.notifyPortExistence(entry(KEY_PORTS, q.queryPortName()).has_value());
        return platform::ZVK_SUCCESS;
    }

    int addPort(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        if (!validName(cb, q.queryPortName()))
            return platform::ZVK_FAILED;
        if (!monitorExists(q))
            return error(cb, ERR_LAYER, QStringLiteral("no port monitor %1").arg(q.queryPortMonitorName()));
        return change(cb, KEY_PORTS, q.queryPortName(),
                      QJsonObject{{QStringLiteral("uri"), deviceUri(q)},
                                  {QStringLiteral("monitor"), q.queryPortMonitorName()}});
    }

    int changeHotFolder(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        std::optional<QJsonObject> port = entry(KEY_PORTS, q.queryPortName());
        if (!port)
            return error(cb, ERR_LAYER, QStringLiteral("no port %1").arg(q.queryPortName()));
        const QString uri = deviceUri(q);
        port->insert(QStringLiteral("uri"), uri);
        if (cups() && printerExists(q.queryPrinterName()) &&
            !admin(cb, {QStringLiteral("-p"), q.queryPrinterName(), QStringLiteral("-v"), uri}))
            return platform::ZVK_FAILED;
        return change(cb, KEY_PORTS, q.queryPortName(), *port);
    }

    int removePort(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        if (!cups()) {
            const QJsonObject printers = i_store.read().value(L(KEY_PRINTERS)).toObject();
            for (auto it = printers.begin(); it != printers.end(); ++it) {
                if (it.value().toObject().value(QStringLiteral("port")).toString() == q.queryPortName())
                    return error(cb, ERR_LAYER, QStringLiteral("the port %1 is used by %2").arg(q.queryPortName(), it.key()));
            }
        }
        return change(cb, KEY_PORTS, q.queryPortName(), QJsonObject());
    }

    // ---- driver

    int isDriverExist(IfNativeCallback&, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        q.notifyDriverExistence(QFileInfo(driverFile(q)).isFile());
        return platform::ZVK_SUCCESS;
    }

    int addDriver(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        if (!validName(cb, q.queryPpdFileName()))
            return platform::ZVK_FAILED;
        const QString from = q.queryPpdDir() + QLatin1Char('/') + q.queryPpdFileName();
        const QString to = driverFile(q);
        QDir().mkpath(QFileInfo(to).absolutePath());
        const QString part = to + QStringLiteral(".part");
        QFile::remove(part);
        if (!QFileInfo(from).isFile() || !QFile::copy(from, part) || (QFileInfo::exists(to) && !QFile::remove(to)) ||
            !QFile::rename(part, to)) {
            QFile::remove(part);
            return error(cb, ERR_STORE, from + QStringLiteral(" -> ") + to);
        }
        return platform::ZVK_SUCCESS;
    }

    int removeDriver(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        const QString file = driverFile(q);
        if (QFileInfo::exists(file) && !QFile::remove(file))
            return error(cb, ERR_STORE, file);
        return platform::ZVK_SUCCESS;
    }

    // ---- queue

    int isPrinterExist(IfNativeCallback&, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        q.notifyPrinterExistence(printerExists(q.queryPrinterName()));
        return platform::ZVK_SUCCESS;
    }

    int addPrinter(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        return addQueue(cb, q, q.queryPrinterName());
    }

    int removePrinter(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        return removeQueue(cb, q.queryPrinterName());
    }

    int changePrinterName(IfNativeCallback& cb, IfZvkQueueSettings& q) override
    {
        QMutexLocker lock(&i_lock);
        const QString from = q.queryLastPrinterName();
        const QString to = q.queryPrinterName();
        if (from == to)
            return platform::ZVK_SUCCESS;
        if (!printerExists(from))
            return error(cb, ERR_LAYER, QStringLiteral("no printer %1").arg(from));
        // The print system cannot rename a queue: the new one is made before the old one goes.
        const int status = addQueue(cb, q, to);
        if (status != platform::ZVK_SUCCESS)
            return status;
        return removeQueue(cb, from);
    }

private:
    bool cups()
    {
        const QJsonObject root = i_store.read();
        const QString mode = root.value(QStringLiteral("mode")).toString(QStringLiteral("auto"));
        if (mode == QLatin1String(MODE_SIMULATED))
            return false;
        if (mode == QLatin1String(MODE_CUPS))
            return true;
        // Automatic: the print system counts when its scheduler answers.
        QProcess p;
        const QString lpstat = program(QStringLiteral("lpstat"));
        if (lpstat.isEmpty())
            return false;
        p.start(lpstat, serverArgs() + QStringList{QStringLiteral("-r")});
        return p.waitForFinished(PROBE_TIMEOUT_MS) && p.exitCode() == 0 &&
               p.readAllStandardOutput().contains("is running");
    }

    QString driverDir()
    {
        const QString d = i_store.read().value(QStringLiteral("driverDir")).toString();
        return d.isEmpty() ? platform::platformDataDir() + QStringLiteral("/drivers") : d;
    }

    QString driverFile(IfZvkQueueSettings& q) { return driverDir() + QLatin1Char('/') + q.queryPpdFileName(); }

    // The back end in the print system's back-end folder (its usual place unless the spooler
    // file names another).
    QString backendPath()
    {
        QString dir = i_store.read().value(QStringLiteral("backendDir")).toString();
        if (dir.isEmpty())
            dir = L(DEFAULT_BACKEND_DIR);
        return dir + QLatin1Char('/') + L(platform::HOT_BACKEND_SCHEME);
    }

    // A back end that only its owner may run is run by the print system with the rights it
    // needs to write into any hot folder; otherwise it runs as the print system's user.
    static QFileDevice::Permissions backendPermissions()
    {
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        if (::geteuid() != 0)
            p |= QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        return p;
    }

    QString program(const QString& name)
    {
        const QString configured = i_store.read().value(name).toString();
        if (!configured.isEmpty())
            return configured;
        QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        return found;
    }

    QStringList serverArgs()
    {
        const QString server = i_store.read().value(QStringLiteral("server")).toString();
        return server.isEmpty() ? QStringList() : QStringList{QStringLiteral("-h"), server};
    }

    bool monitorExists(IfZvkQueueSettings& q)
    {
        if (!cups())
            return entry(KEY_MONITORS, q.queryPortMonitorName()).has_value();
        return QFileInfo(backendPath()).isExecutable();
    }

    bool printerExists(const QString& name)
    {
        if (name.isEmpty())
            return false;
        if (!cups())
            return entry(KEY_PRINTERS, name).has_value();
        QProcess p;
        p.start(program(QStringLiteral("lpstat")), serverArgs() + QStringList{QStringLiteral("-p"), name});
        return p.waitForFinished(COMMAND_TIMEOUT_MS) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    int addQueue(IfNativeCallback& cb, IfZvkQueueSettings& q, const QString& name)
    {
        if (!validName(cb, name))
            return platform::ZVK_FAILED;
        const std::optional<QJsonObject> port = entry(KEY_PORTS, q.queryPortName());
        if (!port)
            return error(cb, ERR_LAYER, QStringLiteral("no port %1").arg(q.queryPortName()));
        if (!QFileInfo(driverFile(q)).isFile())
            return error(cb, ERR_LAYER, QStringLiteral("no driver %1").arg(q.queryPpdFileName()));
        if (!cups())
            return change(cb, KEY_PRINTERS, name,
                          QJsonObject{{QStringLiteral("port"), q.queryPortName()},
                                      {QStringLiteral("driver"), q.queryPpdFileName()},
                                      {QStringLiteral("shared"), q.querySharedPrinterName()},
                                      {QStringLiteral("comment"), q.queryComment()}});
        return admin(cb, {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                          deviceUri(q), QStringLiteral("-P"), driverFile(q),
                          QStringLiteral("-D"), q.queryComment(), QStringLiteral("-o"),
                          QStringLiteral("printer-is-shared=true")})
                   ? platform::ZVK_SUCCESS
                   : platform::ZVK_FAILED;
    }

    int removeQueue(IfNativeCallback& cb, const QString& name)
    {
        if (!cups())
            return change(cb, KEY_PRINTERS, name, QJsonObject());
        if (!printerExists(name))
            return platform::ZVK_SUCCESS;
        return admin(cb, {QStringLiteral("-x"), name}) ? platform::ZVK_SUCCESS : platform::ZVK_FAILED;
    }

    // The print system's administration program with an argument list.
    bool admin(IfNativeCallback& cb, const QStringList& args)
    {
        const QString lpadmin = program(QStringLiteral("lpadmin"));
        if (lpadmin.isEmpty()) {
            error(cb, ERR_SYSTEM, QStringLiteral("the print system's administration program is not installed"));
            return false;
        }
        QProcess p;
        p.start(lpadmin, serverArgs() + args);
        if (!p.waitForFinished(COMMAND_TIMEOUT_MS)) {
            p.kill();
            p.waitForFinished();
            error(cb, ERR_SYSTEM, QStringLiteral("lpadmin did not answer"));
            return false;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            error(cb, ERR_SYSTEM, QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
            return false;
        }
        return true;
    }

    std::optional<QJsonObject> entry(const char* table, const QString& name)
    {
        const QJsonObject t = i_store.read().value(L(table)).toObject();
        if (name.isEmpty() || !t.contains(name))
            return std::nullopt;
        return t.value(name).toObject();
    }

    // Sets (or, with an empty object, removes) one entry of a table of the spooler file.
    int change(IfNativeCallback& cb, const char* table, const QString& name, const QJsonObject& value)
    {
        if (name.isEmpty())
            return error(cb, ERR_NAME, QStringLiteral("an empty name"));
        const bool written = i_store.modify([&](QJsonObject& root) {
            QJsonObject t = root.value(L(table)).toObject();
            if (value.isEmpty())
                t.remove(name);
            else
                t.insert(name, value);
            root.insert(L(table), t);
            return true;
        });
        return written ? platform::ZVK_SUCCESS : error(cb, ERR_STORE, i_store.path());
    }

    // Names that become queue, port or file names of the print system.
    bool validName(IfNativeCallback& cb, const QString& name)
    {
        static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.\\-]{0,126}$"));
        if (safe.match(name).hasMatch())
            return true;
        error(cb, ERR_NAME, name);
        return false;
    }

    static int error(IfNativeCallback& cb, int number, const QString& text)
    {
        cb.notifyError(platform::zvkTextId(number), 0, text, QStringLiteral(__FILE__), __LINE__);
        return platform::ZVK_FAILED;
    }

    QMutex i_lock;
    platform::JsonStore i_store;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkDvrCtrl3* ZvkDvrCtrl3_create()
{
    static Driver instance;
    return &instance;
}
