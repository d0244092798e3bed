#include "ProfileManager.h"

#include "platform/include/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char* const ARG_HIDE = "-h";
const char* const ARG_REG_ROOT = "-r:";
const char* const KEY_BASE = "Software\\Zorvik\\";
const char* const KEY_DEFAULT = "VuzadIziriRIZ";
const char* const VALUE_INSTALL_DIR = "InstallDir";
const char* const PTN_KEY = "^[A-Za-z0-9][A-Za-z0-9 ._-]{0,63}$";
constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);

void report(const QString& text)
{
    std::fprintf(stderr, "tintbook3: %s\n", text.toLocal8Bit().constData());
}

// The lock file, held from the first step to the last.
class DbLock
{
public:
    explicit DbLock(const QString& path) : i_sPath(path)
    {
        i_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (i_fd >= 0 && ::flock(i_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(i_fd);
            i_fd = -1;
        }
    }
    ~DbLock()
    {
        if (i_fd < 0)
            return;
        ::unlink(QFile::encodeName(i_sPath).constData());
        ::close(i_fd);
    }
    bool isLocked() const { return i_fd >= 0; }

private:
    QString i_sPath;
    int i_fd = -1;
};

} // namespace

int ProfileManager::run(const QStringList& args)
{
    QString key = QString::fromLatin1(KEY_DEFAULT);
    for (const QString& arg : args) {
        if (arg == QLatin1String(ARG_HIDE))
            continue;
        if (arg.startsWith(QLatin1String(ARG_REG_ROOT))) {
            key = arg.mid(3);
            static const QRegularExpression plain(QString::fromLatin1(PTN_KEY));
            if (!plain.match(key).hasMatch()) {
                report(QStringLiteral("the registry key is no plain key name"));
                return USAGE;
            }
            continue;
        }
        report(QStringLiteral("unknown argument ") + arg);
        return USAGE;
    }
    platform::RegistryStore registry;
    const QString install = registry.getSz(HKEY_LOCAL_MACHINE, QString::fromLatin1(KEY_BASE) + key,
                                           QString::fromLatin1(VALUE_INSTALL_DIR));
    if (install.isEmpty() || !QFileInfo(install).isDir()) {
        report(QStringLiteral("no installation under ") + QString::fromLatin1(KEY_BASE) + key);
        return NO_INSTALLATION;
    }
    return update(QDir(install).filePath(QStringLiteral("Profile")));
}

int ProfileManager::update(const QString& profileDir)
{
    const QDir dir(profileDir);
    if (!dir.exists()) {
        report(QStringLiteral("no profile folder ") + profileDir);
        return NO_INSTALLATION;
    }
    const DbLock lock(dir.filePath(QString::fromLatin1(FILE_LOCK)));
    if (!lock.isLocked()) {
        report(QStringLiteral("the profile database is being updated by another program"));
        return BUSY;
    }
    const QString db = dir.filePath(QString::fromLatin1(FILE_DB));
    const QString pending = dir.filePath(QString::fromLatin1(FILE_NEW));
    if (QFileInfo::exists(pending)) {
        if (!isSoundDatabase(pending)) {
            const QString aside = pending + QString::fromLatin1(EXT_DAMAGED);
            QFile::remove(aside);
            QFile::rename(pending, aside);
            report(QStringLiteral("the pending update is damaged and was moved aside as ") + aside);
            return DAMAGED_UPDATE;
        }
        // One rename within the folder: the database is the old one or the new one, never half.
        if (::rename(QFile::encodeName(pending).constData(), QFile::encodeName(db).constData()) != 0) {
            report(QStringLiteral("the update could not replace ") + db);
            return FAILED;
        }
    }
    if (!QFileInfo::exists(db))
        return OK;
    const QString backup = dir.filePath(QString::fromLatin1(FILE_BACKUP));
    const QFileInfo dbInfo(db);
    const QFileInfo backupInfo(backup);
    if (backupInfo.exists() && backupInfo.size() == dbInfo.size() && backupInfo.lastModified() == dbInfo.lastModified())
        return OK;
    if (!replaceWithCopy(db, backup)) {
        report(QStringLiteral("the backup copy could not be written: ") + backup);
        return FAILED;
    }
    return OK;
}

bool ProfileManager::isSoundDatabase(const QString& path)
{
    sqlite3* handle = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return false;
    }
    bool sound = false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK
        && sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* answer = sqlite3_column_text(check, 0);
        sound = answer != nullptr && qstrcmp(reinterpret_cast<const char*>(answer), "ok") == 0;
    }
    sqlite3_finalize(check);
    sqlite3_stmt* tables = nullptr;
    if (sound && sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &tables,
                                    nullptr) == SQLITE_OK
        && sqlite3_step(tables) == SQLITE_ROW)
        sound = sqlite3_column_int(tables, 0) > 0;
    else
        sound = false;
    sqlite3_finalize(tables);
    sqlite3_close(handle);
    return sound;
}

bool ProfileManager::replaceWithCopy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    if (!platform::replaceFile(target, bytes))
        return false;
    QFile out(target);
    if (out.open(QIODevice::ReadWrite))
        out.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return true;
}
