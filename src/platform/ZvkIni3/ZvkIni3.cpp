// Initialisation-file stand-in: a plain "[section]" / "key=value" file.

#include "platform/include/PlatformData.h"
#include "platform/include/ZvkIni3.h"

#include <QFile>
#include <QMutex>
#include <QStringList>

#include <cerrno>

namespace {

using platform::IfNativeCallback;

constexpr int ERR_WRITE = 0x401;
constexpr int ERR_REFUSED = 0x402;   // a section, key or value the file cannot hold (text: which)
constexpr int ERR_READ = 0x403;      // the file is there but cannot be read, or is no regular file

// What a line of the file cannot hold without changing its meaning: a line break anywhere; in
// a key also "=" (it would end the key) and the brackets of a section line; in a section name
// the closing bracket.
bool isRefused(const QString& section, const QString& key, const QString& value)
{
    static const QString breaks = QStringLiteral("\r\n");
    auto holds = [](const QString& text, const QString& chars) {
        for (const QChar c : chars)
            if (text.contains(c))
                return true;
        return false;
    };
    return holds(section, breaks + QStringLiteral("]")) || key.trimmed().isEmpty()
        || holds(key, breaks + QStringLiteral("=[]")) || holds(value, breaks);
}

QString defaultIniFile()
{
    const QString env = qEnvironmentVariable("TOVRA_WININI_FILE");
    if (!env.isEmpty())
        return env;
    return platform::platformFile("TOVRA_WINDOWS_DIR", QStringLiteral("Windows")) + QStringLiteral("/win.ini");
}

class Ini final : public platform::ZvkIni3
{
public:
    void initialize() override {}
    void cleaning() override {}

    void setIniFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_sPath = path;
    }

    QString getWinIniString(IfNativeCallback& cb, const QString& section, const QString& key, const QString& dflt) override
    {
        QMutexLocker lock(&i_lock);
        QStringList lines;
        int error = 0;
        if (!readLines(lines, &error)) {
            const QString file = path();
            lock.unlock();
            cb.notifyError(platform::zvkErrnoId(ERR_READ), error, file, QStringLiteral(__FILE__), __LINE__);
            return dflt;
        }
        bool in = false;
        for (const QString& raw : lines) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                in = sectionOf(line).compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
            const int eq = line.indexOf(QLatin1Char('='));
            if (in && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
                QString v = line.mid(eq + 1).trimmed();
                if (v.isNull())
                    v = QStringLiteral("");
                return v;
            }
        }
        return dflt;
    }

    int setWinIniString(IfNativeCallback& cb, const QString& section, const QString& key, const QString& value) override
    {
        if (isRefused(section, key, value)) {
            cb.notifyError(platform::zvkOwnId(ERR_REFUSED), 0, QStringLiteral("[%1] %2").arg(section, key),
                           QStringLiteral(__FILE__), __LINE__);
            return platform::ZVK_FAILED;
        }
        QMutexLocker lock(&i_lock);
        const QString file = path();
        // Read, change and write under the lock every process takes, through a file of its own
        // renamed into place: no other writer's value is lost, no reader sees half a file.
        platform::FileLock fileLock(file);
        if (!fileLock.isLocked()) {
            lock.unlock();
            cb.notifyError(platform::zvkErrnoId(ERR_WRITE), EBUSY, file, QStringLiteral(__FILE__), __LINE__);
            return platform::ZVK_FAILED;
        }
        // A file that is there but cannot be read is not an empty file: writing one entry over it
        // would lose the rest.
        QStringList lines;
        int error = 0;
        if (!readLines(lines, &error)) {
            lock.unlock();
            cb.notifyError(platform::zvkErrnoId(ERR_READ), error, file, QStringLiteral(__FILE__), __LINE__);
            return platform::ZVK_FAILED;
        }
        const QString entry = key + QLatin1Char('=') + value;
        int sectionAt = -1;
        int endAt = lines.size();
        bool done = false;
        for (int i = 0; i < lines.size() && !done; ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                if (sectionAt >= 0) {
                    endAt = i;
                    break;
                }
                if (sectionOf(line).compare(section, Qt::CaseInsensitive) == 0)
                    sectionAt = i;
                continue;
            }
            const int eq = line.indexOf(QLatin1Char('='));
            if (sectionAt >= 0 && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = entry;
                done = true;
            }
        }
        if (!done) {
            if (sectionAt < 0) {
                lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
            } else {
                while (endAt > sectionAt + 1 && lines.at(endAt - 1).trimmed().isEmpty())
                    --endAt;
                lines.insert(endAt, entry);
            }
        }
        if (platform::replaceFile(file, lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"))
            return platform::ZVK_SUCCESS;
        lock.unlock();
        cb.notifyError(platform::zvkErrnoId(ERR_WRITE), EACCES, file, QStringLiteral(__FILE__), __LINE__);
        return platform::ZVK_FAILED;
    }

private:
    static QString sectionOf(const QString& line)
    {
        const int close = line.indexOf(QLatin1Char(']'));
        return line.mid(1, close < 0 ? -1 : close - 1).trimmed();
    }

    QString path() const { return i_sPath.isEmpty() ? defaultIniFile() : i_sPath; }

    // The file's lines, none when there is no file; false (error set) when it is there but
    // cannot be opened or read or is no regular file (a pipe is never waited on).
    bool readLines(QStringList& lines, int* error) const
    {
        QByteArray bytes;
        lines.clear();
        const platform::StoreState state = platform::readRegularFile(path(), bytes, error);
        if (state == platform::StoreState::Unreadable)
            return false;
        QString text = QString::fromUtf8(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines = text.split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return true;
    }

    QMutex i_lock;
    QString i_sPath;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkIni3* ZvkIni3_create()
{
    static Ini instance;
    return &instance;
}
