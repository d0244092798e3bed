#include "rip/properties/AbXmlProperty.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/RegularFile.h"
#include "cmn/lang/InternalError.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "rip/properties/XmlFileSteps.h"
#include "rip/properties/XmlPropertyCompare.h"
#include "cmn/lang/BOOLEAN.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <optional>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using xmlfile::files;
using xmlfile::handler;
using xmlfile::isThere;
using xmlfile::logAt;
using xmlfile::logInfo;

using xmlfile::withoutXmlLock;
} // namespace

AbXmlProperty::AbXmlProperty(const AbXmlProperty& other)
    : XmlObject(other),
      cmn::Copiable(other),
      i_sFileVersion(other.i_sFileVersion),
      i_sPropVersion(other.i_sPropVersion),
      i_sPreVersion(other.i_sPreVersion),
      i_sMyFullPath(other.i_sMyFullPath)
{}

QString AbXmlProperty::backupPathOf(const QString& path)
{
    if (path.isNull()) return QString();
    return cmn::MessageFormat::format(L("{0}.{1}"), path, L(BACK_EXTENSION));
}

namespace {

// What a save on this thread knows of the document's file and its backup, so that the backup
// refresh after the write needs neither a second read of the two files nor a copy when the
// backup holds the new bytes already.
struct SaveScope {
    const AbXmlProperty* document;
    QString path;
    std::optional<QByteArray> previous; // the file before the save; the backup holds it
    std::optional<QByteArray> written;  // the verified new file
    SaveScope* outer;
};
thread_local SaveScope* t_save = nullptr;

class SaveScopeGuard {
public:
    SaveScopeGuard(const AbXmlProperty* document, const QString& path)
        : i_scope{document, path, std::nullopt, std::nullopt, t_save}
    {
        t_save = &i_scope;
    }
    ~SaveScopeGuard() { t_save = i_scope.outer; }
    SaveScope& operator*() { return i_scope; }
    SaveScope* operator->() { return &i_scope; }

private:
    SaveScope i_scope;
};

// The backup is written beside a file in order (the present one, or the new one once it reads
// back equal), and replaced in one step: a kill at any moment leaves the old backup or the new.
void writeBackup(const QString& bak, const QByteArray& bytes)
{
    QString why;
    if (!cmn::RegularFile::replaceCopy(bak, bytes, &why)) cmn::ExceptionUtil::abnormalReturn(L("backup failed: ") + why);
}

} // namespace

bool AbXmlProperty::_backupProperty(const QString& path)
{
    try {
        if (path.isEmpty()) cmn::ExceptionUtil::abnormalReturn(L("no path"));
        SaveScope* save = t_save && t_save->document == this && t_save->path == path ? t_save : nullptr;
        const QString bak = backupPathOf(path);
        if (save && save->written) {
            // The refresh after a verified save: the backup holds the previous file, so it is
            // written only when the document changed.
            if (save->previous != save->written) writeBackup(bak, *save->written);
            save->previous = save->written;
            return true;
        }
        if (!isThere(path)) return true;
        // One read of each file. A failed backup fails: the file is not touched while its
        // backup is not known good.
        QByteArray present;
        QString why;
        if (!cmn::RegularFile::readAll(path, &present, &why)) cmn::ExceptionUtil::abnormalReturn(L("backup failed: ") + why);
        QByteArray backup;
        // After every save and load the backup holds the file's bytes already: then it is the
        // copy, and writing it again would only cost time.
        if (!isThere(bak) || !cmn::RegularFile::readAll(bak, &backup) || backup != present) writeBackup(bak, present);
        if (save) save->previous = std::move(present);
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool AbXmlProperty::_saveProperty(const QString& path)
{
    try {
        if (path.isEmpty()) cmn::ExceptionUtil::abnormalReturn(L("no path"));

        const QString folder = QFileInfo(path).absolutePath();
        if (!isThere(folder) && !files()->makeDirsRetry(folder, handler()))
            cmn::ExceptionUtil::abnormalReturn(L("cannot create the folder"));

        SaveScopeGuard save(this, path);
        if (!_backupProperty(path)) cmn::ExceptionUtil::abnormalReturn(L("backup failed"));

        {
            QMutexLocker<QRecursiveMutex> locker(&XmlExceptionHandler::getLock());
            XmlExceptionHandler& handler = XmlExceptionHandler::getInstance();
            int count = 0;
            for (;;) {
                handler.clearException();
                bool ok = false;
                try {
                    // Encoded in memory first: the file is replaced only by a complete document.
                    QByteArray bytes = XmlCodec::encode(*this, handler);
                    if (!handler.getException()) {
                        QString why;
                        if (!cmn::RegularFile::replace(path, bytes, &why)) throw std::runtime_error(why.toStdString());
                        save->written = std::move(bytes);
                        ok = true;
                    }
                } catch (...) {
                    ok = handler.handleCurrentException();
                }
                if (ok) break;

                ++count;
                logInfo(LOG_SAVE_RETRY, {count, path});
                if (count >= MAX_SAVE_RETRY) {
                    const QString text = MsgIssue::concat(
                        MsgLocalizer::getInstance().getFormatString(L(MSG_SAVE), path),
                        MsgLocalizer::getInstance().getString(L(MSG_RETRY)));
                    const int answer = withoutXmlLock(locker, [&] { return MsgIssue::warningYesNo(text); });
                    if (answer == 1) cmn::ExceptionUtil::abnormalReturn(L("save abandoned"));
                    count = 0;
                }
            }
        }

        if (!AccessXml::equalsProperty(path, this)) {
            save->written.reset();
            const QString bak = backupPathOf(path);
            if (isThere(bak)) files()->copyFile(bak, path);
            else files()->removePathsLater(path, handler());
            cmn::ExceptionUtil::abnormalReturn(L("read-back differs"));
        }

        // The new document is on disk and verified: the save has succeeded whatever happens to
        // the backup now. One that cannot be refreshed (a full disk) still holds the previous
        // document; the next load refreshes it.
        if (!_backupProperty(path)) logAt(cmn::Level::WARNING, LOG_STALE_BACKUP, {path});
        return true;
    } catch (...) {
        if (SimpleExceptionHandler::getInstance().handleCurrentException()) return true;
        MsgIssue::warning(MainWindow::getMessageTarget(), MsgLocalizer::getInstance().getFormatString(L(MSG_SAVE), path));
        return false;
    }
}

bool AbXmlProperty::removeBackup()
{
    try {
        const QString bak = _getBakPath();
        if (bak.isEmpty() || !isThere(bak)) return true;
        return files()->removePathsGcRetry(bak, handler());
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool AbXmlProperty::removeProperty()
{
    try {
        const QString path = _getXmlPath();
        if (path.isEmpty()) return false;
        return files()->removePathsRetry(path, handler());
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbXmlProperty::versionChange(const QString& oldVersion, const QString& newVersion)
{
    i_sPreVersion = oldVersion;
    _versionChange(oldVersion, newVersion);
}

void AbXmlProperty::_versionChange(const QString&, const QString&)
{
    _setDefaults();
}

void AbXmlProperty::_fillTableDefaults()
{
    i_sFileVersion = i_sPropVersion;
    xmlClass().fillDefaults(*this);
}

void AbXmlProperty::copy(cmn::Copiable* target) const
{
    if (!checkCopyTarget(target)) return;
    auto* t = dynamic_cast<AbXmlProperty*>(target);
    if (!t || &t->xmlClass() != &xmlClass()) throw cmn::InternalError(BUG_DIFFERENT_COPY);
    t->i_sFileVersion = i_sFileVersion;
    t->i_sMyFullPath = i_sMyFullPath;
    xmlClass().copyProperties(*this, *t);
}

std::shared_ptr<AbXmlProperty> AbXmlProperty::clone() const
{
    std::shared_ptr<XmlObject> c;
    try {
        c = xmlClass().cloneObject(*this);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        throw cmn::InternalError(BUG_CLONE);
    }
    auto d = std::dynamic_pointer_cast<AbXmlProperty>(c);
    if (!d) throw cmn::InternalError(BUG_CLONE);
    return d;
}

bool AbXmlProperty::equals(const AbXmlProperty* other) const
{
    return XmlPropertyCompare::equals(xmlClass(), this, other, {});
}

QString AbXmlProperty::getPreVersion() const { QMutexLocker l(&i_lock); return i_sPreVersion; }
QString AbXmlProperty::getPropVersion() const { QMutexLocker l(&i_lock); return i_sPropVersion; }
QString AbXmlProperty::getXmlPath() const { QMutexLocker l(&i_lock); return i_sMyFullPath; }
QString AbXmlProperty::get_VERSION() const { QMutexLocker l(&i_lock); return i_sFileVersion; }
void AbXmlProperty::set_VERSION(const QString& v) { QMutexLocker l(&i_lock); i_sFileVersion = v; }
void AbXmlProperty::setXmlPath(const QString& path) { QMutexLocker l(&i_lock); i_sMyFullPath = path; }
QString AbXmlProperty::_getXmlPath() const { QMutexLocker l(&i_lock); return i_sMyFullPath; }

std::optional<float> AbXmlProperty::versionNumber(const QString& version)
{
    if (version.isEmpty()) return std::nullopt;
    bool ok = false;
    const float f = version.trimmed().toFloat(&ok);   // C locale, as stored
    if (!ok) return std::nullopt;
    return f;
}

bool AbXmlProperty::_isOlder(const QString& oldVersion, const char* stepVersion)
{
    const std::optional<float> old = versionNumber(oldVersion);
    if (!old) cmn::ExceptionUtil::abnormalReturn(L("version is not a number: ") + oldVersion);
    const float step = QString::fromLatin1(stepVersion).toFloat();
    return *old < step;
}

} // namespace rip
