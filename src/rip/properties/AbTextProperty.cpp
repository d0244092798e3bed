/*
 * Holds a table of key=value settings in memory and moves it to and from disk beside a backup
 * copy. Existence tests come first and may already bring a missing file back from its backup. A
 * load then ends with the file's content, with content recovered from the backup, with defaults in
 * memory, or with a failure. The unreadable mark, set by loads and tested at the start of a save,
 * links the two directions: it keeps a file that could not be read from being replaced. Failures
 * go to the handler returned by _exceptionHandler, and the operator is told through MsgIssue.
 */
#include "rip/properties/AbTextProperty.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/InternalError.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/io/FileOperation.h"
#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include <utility>

namespace rip {

namespace {

// Also builds the first name tried for a damaged copy, with the other extension in {1}.
const QString BAK_PATTERN = QStringLiteral("{0}.{1}");
const QString DAMAGED_STAMP_PATTERN = QStringLiteral("{0}.{1}_{2}");
const QString DAMAGED_STAMP_FORMAT = QStringLiteral("yyyyMMdd_HHmmss_zzz");
const QString NEWER_VERSION_LOG = QStringLiteral("{0} : stored version {1} is newer than {2}; loaded as it is, not saved");
const QString DAMAGED_KEPT_LOG = QStringLiteral("{0} cannot be read; a copy is kept as {1}");
const QString UNREADABLE_KEPT_LOG = QStringLiteral("{0} could not be read; it is not written over");

QString fmt(const QString& key, const QVariant& a1)
{
    return MsgLocalizer::getInstance().getFormatString(key, a1);
}

QString fmt(const char* key, const QVariant& a1)
{
    return fmt(QString::fromLatin1(key), a1);
}

QString text(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

// --- file steps. Existence tests, folder creation, comparison and removal go through
// FileOperation. Copies are made here: they must work before the native bindings are set up
// (the log settings are read while the logs are being set up), and they are atomic, so a good
// file or backup is never left half-written.

// Copies src over dst through QSaveFile: the old dst stays whole until the new content is
// complete. Makes dst's folder when missing.
bool copyFile(const QString& src, const QString& dst)
{
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll gives back whatever it got and does not report a failure itself, so the error state
    // has to be asked; otherwise a partly read source would be copied as if complete.
    if (in.error() != QFileDevice::NoError)
        return false;
    in.close();
    const QFileInfo target(dst);
    if (!target.absoluteDir().exists() && !QDir().mkpath(target.absolutePath()))
        return false;
    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        // After cancelWriting nothing replaces dst, so a short write leaves the old content in
        // place.
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// The retrying existence test of FileOperation; false when the test itself failed.
bool existsRetry(const QString& path, bool& exists, cmn::AbExceptionHandler& h)
{
    cmn::BOOLEAN holder;
    if (!FileOperation::isExistRetry(path, holder, h))
        return false;
    exists = holder.booleanValue();
    return true;
}

// The same inside a try block: a failed test leaves the operation.
bool mustExist(const QString& path, cmn::AbExceptionHandler& h)
{
    bool exists = false;
    if (!existsRetry(path, exists, h))
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("existence test failed: ") + path);
    return exists;
}

// Drops the line silently until FoundationEnv is loaded, because settings may be read before
// logging is available.
void logApp(const QString& line)
{
    if (!FoundationEnv::isEnvLoaded())
        return;
    if (const auto logger = AppLogger::getLogger())
        logger->warning(line);
}

// Takes the digits and the exponent apart and sets the point again. "1.5e+03" gives digits "15"
// and pointPos 4, hence "1500.0"; "1.2345e+02" gives "123.45"; "1.25e-03" gives pointPos -2, hence
// "0.00125"; "1e+07" leaves the plain range and becomes "1.0E7". The text must contain an 'e', so
// NaN and infinity have to be dealt with by the caller.
QString javaDecimal(const char* first, const char* last)
{
    // first..last holds the shortest scientific form "d[.ddd]e[+-]xx"
    const std::string s(first, last);
    const size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    const int exponent = std::stoi(s.substr(e + 1));
    bool negative = false;
    if (!mantissa.empty() && mantissa[0] == '-') {
        negative = true;
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    // value = 0.d1d2d3... * 10^(exponent + 1)
    std::string out;
    if (exponent >= -3 && exponent < 7) {
        const int pointPos = exponent + 1; // digits before the point
        if (pointPos <= 0) {
            out = "0." + std::string(static_cast<size_t>(-pointPos), '0') + digits;
        } else if (static_cast<size_t>(pointPos) >= digits.size()) {
            out = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0') + ".0";
        } else {
            out = digits.substr(0, static_cast<size_t>(pointPos)) + "." + digits.substr(static_cast<size_t>(pointPos));
        }
    } else {
        out = digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : std::string("0")) + "E" +
              std::to_string(exponent);
    }
    return QString::fromStdString((negative ? "-" : "") + out);
}

// One template for float and double, so that to_chars looks for the shortest text in the value's
// own precision: 0.1f gives "0.1", whereas the same value widened to double would give
// "0.10000000149011612".
template <class T>
QString shortestText(T value)
{
    // NaN and the infinities have no exponent in their to_chars form, and javaDecimal would throw
    // on them.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == T(0))
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    // The longest shortest scientific form of a double, such as "-1.7976931348623157e+308", takes
    // 24 characters, so to_chars cannot run out of room and its error code is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return javaDecimal(buffer, result.ptr);
}

// Decimal text of a floating value as stored ("1.0E7", "NaN", "Infinity" and the usual forms).
bool parseFloating(const QString& raw, double& out)
{
    const QString t = raw.trimmed();
    // The special values are matched in this exact spelling; "nan" or "INFINITY" is refused
    // further down.
    if (t == QStringLiteral("NaN")) {
        out = std::nan("");
        return true;
    }
    if (t == QStringLiteral("Infinity") || t == QStringLiteral("+Infinity")) {
        out = HUGE_VAL;
        return true;
    }
    if (t == QStringLiteral("-Infinity")) {
        out = -HUGE_VAL;
        return true;
    }
    // One trailing type letter is accepted and dropped, so "1.5f" reads as 1.5.
    QString s = t;
    if (s.endsWith(u'd') || s.endsWith(u'D') || s.endsWith(u'f') || s.endsWith(u'F'))
        s.chop(1);
    bool ok = false;
    out = s.toDouble(&ok);
    if (!ok || s.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || s.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
        return false;
    return true;
}

} // namespace

// --- construction

AbTextProperty::AbTextProperty() : i_propThis(std::make_shared<cmn::SortedProperties>())
{
}

// The table is duplicated, so later changes to either object do not reach the other; copy()
// instead shares it. The save-hold counter and its flag are not taken over and start at zero and
// false.
AbTextProperty::AbTextProperty(const AbTextProperty& other)
    : cmn::Copiable(other),
      cmn::IfTypecastGetter(other),
      i_propThis(std::make_shared<cmn::SortedProperties>(*other.i_propThis)),
      i_sHeader(other.i_sHeader),
      i_sPropVersion(other.i_sPropVersion),
      i_sMyFullPath(other.i_sMyFullPath),
      i_bUnreadable(other.i_bUnreadable)
{
}

AbTextProperty::~AbTextProperty() = default;

cmn::AbExceptionHandler& AbTextProperty::_exceptionHandler() const
{
    return SimpleExceptionHandler::getInstance();
}

QString AbTextProperty::_getProductNameForMessage() const
{
    return FoundationEnv::getProductName();
}

// True says just that the existence test worked: the results of the load and of the first save are
// not passed on. The held-save result is ignored as well, because the save follows in any case.
bool AbTextProperty::_initProperty()
{
    cmn::BOOLEAN exists;
    if (!_isExistProperty(exists))
        return false;
    if (exists.booleanValue()) {
        _loadProperty();
    } else {
        _setDefaultsHeld();
        _saveProperty();
    }
    return true;
}

// Calls may nest, and the depth counter makes the outermost one responsible. With an inner call
// the depth goes 1, 2, 1: the inner call answers false and leaves the flag alone, and the outer
// one, back at 0, returns the flag and resets it.
bool AbTextProperty::_setDefaultsHeld()
{
    // The destructor lowers the depth even when _setDefaults throws; otherwise the object would
    // hold its saves back for good.
    struct Hold {
        int& depth;
        explicit Hold(int& d) : depth(d) { ++depth; }
        ~Hold() { --depth; }
    };
    // Only the outermost call clears the flag, so a nested call does not lose a change noted
    // before it.
    if (i_nSaveHold == 0)
        i_bSaveHeld = false;
    {
        Hold hold(i_nSaveHold);
        _setDefaults();
    }
    if (i_nSaveHold > 0)
        return false;
    return std::exchange(i_bSaveHeld, false);
}

bool AbTextProperty::_initFilled()
{
    const std::optional<bool> exists = _checkExistence();
    if (!exists)
        return false;
    if (*exists)
        _loadProperty();
    // Writes only when a setter noted a held save during the fill. If the load marked the file
    // unreadable, _saveProperty refuses the write.
    if (_setDefaultsHeld())
        _saveProperty();
    return true;
}

// Keeps three outcomes apart: true, false, and no value when the test itself failed. Callers must
// not take the last for "no file", or they would put defaults in place of a file that may exist.
std::optional<bool> AbTextProperty::_checkExistence()
{
    cmn::BOOLEAN exists;
    if (!_isExistProperty(exists))
        return std::nullopt;
    return exists.booleanValue();
}

QString AbTextProperty::_envFilePath(const QString& name)
{
    const XmlEnv* env = XmlEnv::getInstance();
    // The name is appended directly to the folder text, with no separator put between them.
    return env ? env->queryEnvDir_() + name : QString();
}

AbTextProperty::InitResult AbTextProperty::_initInMemory()
{
    const std::optional<bool> exists = _checkExistence();
    if (!exists)
        return InitResult::NOT_TESTED;
    // LOADED also covers a load that ended in defaults, because _loadProperty answers true then;
    // isUnreadable tells the two apart.
    if (*exists)
        return _loadProperty() ? InitResult::LOADED : InitResult::NOT_LOADED;
    _setDefaults();
    return InitResult::DEFAULTS;
}

// --- paths

QString AbTextProperty::_filePath(const QString& folder, const QString& fileName)
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), folder, QString(QDir::separator()), fileName);
}

QString AbTextProperty::_bakPathOf(const QString& path)
{
    return cmn::MessageFormat::format(BAK_PATTERN, path, QString::fromLatin1(BACK_EXTENSION));
}

QString AbTextProperty::_getBakPath() const
{
    return _bakPathOf(i_sMyFullPath);
}

QString AbTextProperty::getBakPath() const
{
    return _getBakPath();
}

// --- existence

bool AbTextProperty::_isExistPropertyAt(const QString& path, cmn::BOOLEAN& exists)
{
    try {
        if (path.isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no path"));
        if (mustExist(path, _exceptionHandler())) {
            exists.setboolean(true);
            return true;
        }
        const QString bak = _bakPathOf(path);
        if (mustExist(bak, _exceptionHandler())) {
            // Restored silently; a failed copy shows up as a failed read.
            copyFile(bak, path);
            exists.setboolean(true);
        } else {
            exists.setboolean(false);
        }
        return true;
    } catch (...) {
        _exceptionHandler().handleCurrentException();
        return false;
    }
}

bool AbTextProperty::_isExistProperty(cmn::BOOLEAN& exists)
{
    return _isExistPropertyAt(i_sMyFullPath, exists);
}

bool AbTextProperty::isExistProperty(cmn::BOOLEAN& exists)
{
    return _isExistProperty(exists);
}

// False means that the test failed, not that there is no backup; that answer is in exists.
bool AbTextProperty::_isExistBackupAt(const QString& path, cmn::BOOLEAN& exists)
{
    try {
        exists.setboolean(mustExist(_bakPathOf(path), _exceptionHandler()));
        return true;
    } catch (...) {
        _exceptionHandler().handleCurrentException();
        return false;
    }
}

bool AbTextProperty::_isExistBackup(cmn::BOOLEAN& exists)
{
    return _isExistBackupAt(i_sMyFullPath, exists);
}

// --- backup and recovery

bool AbTextProperty::_backupProperty(const QString& path)
{
    try {
        if (mustExist(path, _exceptionHandler()) && !copyFile(path, _bakPathOf(path)))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("backup failed: ") + path);
        return true;
    } catch (...) {
        return _exceptionHandler().handleCurrentException();
    }
}

bool AbTextProperty::_backupProperty()
{
    return _backupProperty(i_sMyFullPath);
}

bool AbTextProperty::backupProperty()
{
    return _backupProperty();
}

// Overwrites the file with its backup, so _loadProperty calls _keepDamaged first. False covers a
// missing backup, a failed test and a failed copy alike.
bool AbTextProperty::_recoverProperty(const QString& path)
{
    cmn::BOOLEAN exists;
    if (!_isExistBackupAt(path, exists) || !exists.booleanValue())
        return false;
    return copyFile(_bakPathOf(path), path);
}

bool AbTextProperty::removeBackup()
{
    cmn::BOOLEAN exists;
    if (!_isExistBackup(exists))
        return false;
    // Nothing to remove is a success.
    if (!exists.booleanValue())
        return true;
    return FileOperation::removePathsGcRetry(_getBakPath(), _exceptionHandler());
}

// Earlier copies are not overwritten. The first takes "x.properties.damaged"; when that is taken,
// a stamp is added, as in "x.properties.damaged_20260102_030405_006"; when even that is taken,
// "_1", "_2" and so on follow until a name is free.
QString AbTextProperty::_keepDamaged(const QString& path)
{
    bool exists = false;
    if (!existsRetry(path, exists, _exceptionHandler()) || !exists)
        return QString();
    const QString base = cmn::MessageFormat::format(BAK_PATTERN, path, QString::fromLatin1(DAMAGED_EXTENSION));
    QString target = base;
    if (QFileInfo::exists(target)) {
        const QString stamp = QDateTime::currentDateTime().toString(DAMAGED_STAMP_FORMAT);
        target = cmn::MessageFormat::format(DAMAGED_STAMP_PATTERN, path, QString::fromLatin1(DAMAGED_EXTENSION), stamp);
        for (int n = 1; QFileInfo::exists(target); ++n)
            target = cmn::MessageFormat::format(DAMAGED_STAMP_PATTERN, path, QString::fromLatin1(DAMAGED_EXTENSION),
                                                stamp + QStringLiteral("_") + QString::number(n));
    }
    if (!copyFile(path, target))
        return QString();
    logApp(cmn::MessageFormat::format(DAMAGED_KEPT_LOG, path, target));
    return target;
}

void AbTextProperty::_fallBackToDefaults(const QString& path, const QString& keptPath)
{
    // Without a copy there is no name to show, so this warning is left out; the information about
    // the defaults is given in either case.
    if (!keptPath.isNull())
        MsgIssue::warning(MainWindow::getMessageTarget(), MsgIssue::concat(fmt(MSG_READ, path), keptPath));
    // The defaults are the table's only; the file that could not be read stays as it is, also
    // when a setter that saves at once fills them.
    _noteUnread(path);
    _setDefaultsHeld();
    MsgIssue::info(MainWindow::getMessageTarget(), fmt(MSG_INIT, path));
}

// The path test matters because _loadProperty can be given other paths: loading one of them must
// not change whether the object's own file may be saved.
void AbTextProperty::_noteRead(const QString& path, bool read)
{
    if (path == i_sMyFullPath)
        i_bUnreadable = !read;
}

void AbTextProperty::_noteUnread(const QString& path)
{
    // A file that is not there at all is no file to keep: a save may make it.
    _noteRead(path, !QFileInfo::exists(path) && !QFileInfo::exists(_bakPathOf(path)));
}

bool AbTextProperty::_refusesSave(const QString& path) const
{
    if (!i_bUnreadable || path != i_sMyFullPath)
        return false;
    logApp(cmn::MessageFormat::format(UNREADABLE_KEPT_LOG, path));
    return true;
}

void AbTextProperty::_setNewDefaults()
{
    _setDefaults();
}

// The mark is cleared last, so a setter that saves at once while the defaults are filled in is
// still refused. Nothing is written here; the caller has to save afterwards.
void AbTextProperty::renewUnreadable()
{
    if (!i_bUnreadable)
        return;
    i_propThis->clear();
    _setNewDefaults();
    i_bUnreadable = false;
}

// --- versions

bool AbTextProperty::_isNewerVersion(const QString& stored) const
{
    bool okStored = false;
    bool okCurrent = false;
    const float s = stored.trimmed().toFloat(&okStored);
    const float c = i_sPropVersion.trimmed().toFloat(&okCurrent);
    return okStored && okCurrent && s > c;
}

void AbTextProperty::_logNewerVersion(const QString& path, const QString& stored) const
{
    logApp(cmn::MessageFormat::format(NEWER_VERSION_LOG, path, stored, i_sPropVersion));
}

// The comparison is strict, so a file already at the step's version does not run that step again:
// stored "1.1" is older than step "1.2", stored "1.2" is not.
bool AbTextProperty::_isOlder(const QString& storedVersion, const char* stepVersion)
{
    bool ok = false;
    const float stored = storedVersion.trimmed().toFloat(&ok);
    if (!ok)
        throw std::invalid_argument(("malformed version: " + storedVersion).toStdString());
    return stored < QString::fromLatin1(stepVersion).toFloat();
}

void AbTextProperty::_versionChange(const QString& /*storedVersion*/, const QString& /*currentVersion*/)
{
    _setDefaults();
}

// The version is set even when the key is present. That is what marks an upgraded table as
// current, so that the next load finds the versions equal.
void AbTextProperty::_setDefaults()
{
    i_propThis->setProperty(QString::fromLatin1(VERSION), i_sPropVersion);
}

void AbTextProperty::setDefaults()
{
    _setDefaults();
}

// A subclass that answers false makes the load fail at once, without trying the backup; text it
// adds to message is shown to the operator with the read warning.
bool AbTextProperty::_checkLoadConcrete(QString& /*message*/)
{
    return true;
}

// --- load

bool AbTextProperty::_loadProperty(const QString& path)
{
    QString buffer;
    bool restore = false;
    bool damagedKept = false;
    bool defaulted = false;
    QString keptPath;
    try {
        cmn::BOOLEAN exists;
        if (!_isExistPropertyAt(path, exists) || !exists.booleanValue())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no file: ") + path);

        for (;;) {
            bool readFailed = false;
            // step 2/3: read, asking for a retry only while there is no backup to fall back on
            for (;;) {
                try {
                    i_propThis->loadFile(path);
                    break;
                } catch (...) {
                    _exceptionHandler().handleCurrentException();
                }
                cmn::BOOLEAN bak;
                // A backup, or a test for one that failed, ends the retries without a question;
                // the recovery step below decides what follows.
                if (!_isExistBackupAt(path, bak) || bak.booleanValue()) {
                    readFailed = true;
                    break;
                }
                // An answer of 1 gives up; any other answer reads the file again.
                if (MsgIssue::warningYesNo(MsgIssue::concat(fmt(MSG_READ, path), text(MSG_RETRY))) == 1) {
                    readFailed = true;
                    break;
                }
            }

            if (!readFailed) {
                // step 4: a good read
                const QString version = QString::fromLatin1(VERSION);
                // A file without a version key was readable but is not taken as one of this kind,
                // so neither backup nor defaults are tried for it.
                if (!i_propThis->containsKey(version)) {
                    buffer += fmt(MSG_OTHER_RIP, _getProductNameForMessage());
                    cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no version: ") + path);
                }
                if (!_checkLoadConcrete(buffer))
                    cmn::ExceptionUtil::abnormalReturn(QStringLiteral("content check failed: ") + path);
                const QString stored = i_propThis->getProperty(version);
                // Compared as text: "1.0" against "1.00" counts as different and, not being newer,
                // goes through the upgrade.
                if (stored == i_sPropVersion)
                    break;
                if (_isNewerVersion(stored)) {
                    // Written by a newer program: keep it as it is.
                    _logNewerVersion(path, stored);
                    break;
                }
                try {
                    // An exception from here, for instance from _isOlder on a malformed version,
                    // leads to the recovery below. A save that merely returns false does not: the
                    // load then goes on with the upgraded table in memory.
                    _versionChange(stored, i_sPropVersion);
                    _saveProperty(path);
                    break;
                } catch (...) {
                    // not reported: handled as a failed read
                }
            }

            // step 5: a failed read
            if (!damagedKept) {
                keptPath = _keepDamaged(path);
                damagedKept = true;
            }
            // Set by the previous round, so the restored backup has failed too and nothing else is
            // left to read.
            if (restore) {
                _fallBackToDefaults(path, keptPath);
                defaulted = true;
                restore = false;
                break;
            }
            restore = _recoverProperty(path);
            if (!restore) {
                _fallBackToDefaults(path, keptPath);
                defaulted = true;
                break;
            }
        }
    } catch (...) {
        // step 6: failure exit
        _exceptionHandler().handleCurrentException();
        // buffer carries the specific reason, if one was found, behind the general read message.
        QString message = fmt(MSG_READ, path);
        if (!buffer.isEmpty())
            message = MsgIssue::concat(message, buffer);
        MsgIssue::warning(MainWindow::getMessageTarget(), message);
        _noteUnread(path);
        return false;
    }

    // step 7: success, of a table read from the file or of the defaults in its place
    _noteRead(path, !defaulted);
    // Leaves before the backup is refreshed; otherwise the file that could not be read would be
    // copied over its backup.
    if (defaulted)
        return true;
    // The table is already loaded, so trouble with the message or the backup is reported but does
    // not turn the load into a failure.
    try {
        // Still true here only if the round that succeeded read the restored backup.
        if (restore)
            MsgIssue::info(MainWindow::getMessageTarget(), fmt(MSG_RECOVER, path));
        bool bakExists = false;
        cmn::BOOLEAN same;
        // The backup is rewritten when it is missing, differs, or could not be checked; an
        // identical one is left alone.
        if (!existsRetry(_bakPathOf(path), bakExists, _exceptionHandler()) || !bakExists ||
            !FileOperation::compareFile(path, _bakPathOf(path), same, _exceptionHandler()) || !same.booleanValue())
            _backupProperty(path);
    } catch (...) {
        _exceptionHandler().handleCurrentException();
    }
    return true;
}

bool AbTextProperty::_loadProperty()
{
    return _loadProperty(i_sMyFullPath);
}

bool AbTextProperty::loadProperty()
{
    return _loadProperty();
}

// --- save

bool AbTextProperty::_saveProperty(const QString& path)
{
    if (_refusesSave(path))
        return false;
    try {
        if (path.isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no path"));
        const QFileInfo info(path);
        if (!info.absoluteDir().exists() && !FileOperation::makeDirsRetry(info.absolutePath(), _exceptionHandler()))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("cannot create the folder of ") + path);
        if (!_backupProperty(path))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("backup failed: ") + path);

        for (;;) {
            try {
                i_propThis->storeFile(path, i_sHeader);
                break;
            } catch (...) {
                _exceptionHandler().handleCurrentException();
            }
            // An answer of 1 gives up and leads to the save warning below; any other answer writes
            // again.
            if (MsgIssue::warningYesNo(MsgIssue::concat(fmt(MSG_SAVE, path), text(MSG_RETRY))) == 1)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("write given up: ") + path);
        }

        // read back
        {
            // A separate table is filled from disk, so the comparison tests what the file really
            // holds and leaves the object's table untouched.
            cmn::SortedProperties fresh;
            fresh.loadFile(path);
            if (fresh != *i_propThis) {
                const QString bak = _bakPathOf(path);
                // With a backup the previous content comes back; without one there was no earlier
                // file, and the faulty new one is handed over for removal.
                if (mustExist(bak, _exceptionHandler()))
                    copyFile(bak, path);
                else
                    FileOperation::removePathsLater(path, _exceptionHandler());
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("read-back differs: ") + path);
            }
        }

        if (!_backupProperty(path))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("backup failed: ") + path);
        return true;
    } catch (...) {
        _exceptionHandler().handleCurrentException();
        MsgIssue::warning(MainWindow::getMessageTarget(), fmt(MSG_SAVE, path));
        return false;
    }
}

bool AbTextProperty::_saveProperty()
{
    return _saveProperty(i_sMyFullPath);
}

bool AbTextProperty::saveProperty()
{
    return _saveProperty();
}

// --- table

qsizetype AbTextProperty::_size() const
{
    return i_propThis->size();
}

void AbTextProperty::clear()
{
    i_propThis->clear();
}

bool AbTextProperty::containsKey(const QString& key) const
{
    return i_propThis->containsKey(key);
}

QString AbTextProperty::remove(const QString& key)
{
    return i_propThis->remove(key);
}

// The target shares this table afterwards rather than getting a copy: a value set through one
// object shows in the other. The static_cast relies on checkCopyTarget having accepted the target.
void AbTextProperty::copy(cmn::Copiable* target) const
{
    if (!checkCopyTarget(target))
        return;
    auto* other = static_cast<AbTextProperty*>(target);
    other->i_propThis = i_propThis;
    other->i_sHeader = i_sHeader;
    other->i_sMyFullPath = i_sMyFullPath;
    other->i_bUnreadable = i_bUnreadable;
}

std::unique_ptr<AbTextProperty> AbTextProperty::clone() const
{
    throw cmn::InternalError(cmn::Copiable::BUG_CLONE);
}

// Path, header and unreadable mark play no part in the comparison.
bool AbTextProperty::equals(const AbTextProperty* other) const
{
    if (other == this)
        return true;
    if (!other || typeid(*other) != typeid(*this))
        return false;
    return *i_propThis == *other->i_propThis;
}

// --- typed accessors

QString AbTextProperty::getString(const QString& key) const
{
    return i_propThis->getProperty(key);
}

// Any text but "true", in whatever case, is false. An absent key is too, and unlike in the number
// getters nothing is reported.
bool AbTextProperty::getBoolean(const QString& key) const
{
    return i_propThis->getProperty(key).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

// The exception is thrown and caught on the spot because the handler works on the exception
// currently being handled; the getter can then go on and return its fallback value.
void AbTextProperty::_reportBadNumber(const QString& key, const char* kind) const
{
    try {
        const QString value = i_propThis->getProperty(key);
        // The four values go into one arg call, which replaces the markers in a single pass; a
        // stored value containing "%1" is therefore shown as it is.
        throw std::invalid_argument(
            QStringLiteral("%1 \"%2\" = %3 is not a %4")
                .arg(i_sMyFullPath, key, value.isNull() ? QStringLiteral("(absent)") : QStringLiteral("\"%1\"").arg(value),
                     QString::fromLatin1(kind))
                .toStdString());
    } catch (...) {
        _exceptionHandler().handleCurrentException();
    }
}

// Absent, malformed and out-of-range values are reported and read as 0. "2147483648" fails here
// but is read by getLong. A result of 0 alone does not tell a stored 0 from a bad value.
qint32 AbTextProperty::getInteger(const QString& key) const
{
    bool ok = false;
    const qint32 v = i_propThis->getProperty(key).toInt(&ok);
    if (ok)
        return v;
    _reportBadNumber(key, "32-bit integer");
    return 0;
}

qint64 AbTextProperty::getLong(const QString& key) const
{
    bool ok = false;
    const qint64 v = i_propThis->getProperty(key).toLongLong(&ok);
    if (ok)
        return v;
    _reportBadNumber(key, "64-bit integer");
    return 0;
}

double AbTextProperty::getDouble(const QString& key) const
{
    double v = 0.0;
    if (parseFloating(i_propThis->getProperty(key), v))
        return v;
    _reportBadNumber(key, "number");
    return 0.0;
}

// Reads the text as a double and then narrows it, so the accepted spellings are those of
// getDouble.
float AbTextProperty::getFloat(const QString& key) const
{
    double v = 0.0;
    if (parseFloating(i_propThis->getProperty(key), v))
        return static_cast<float>(v);
    _reportBadNumber(key, "number");
    return 0.0f;
}

QDateTime AbTextProperty::getDate(const QString& key) const
{
    const QDateTime v = parseDate(i_propThis->getProperty(key));
    if (v.isValid())
        return v;
    _reportBadNumber(key, "date-time");
    return QDateTime();
}

void AbTextProperty::set(const QString& key, double value)
{
    i_propThis->setProperty(key, toText(value));
}

// Kept apart from the double overload so that the text is the shortest for a float.
void AbTextProperty::set(const QString& key, float value)
{
    i_propThis->setProperty(key, toText(value));
}

void AbTextProperty::set(const QString& key, qint32 value)
{
    i_propThis->setProperty(key, QString::number(value));
}

void AbTextProperty::set(const QString& key, qint64 value)
{
    i_propThis->setProperty(key, QString::number(value));
}

void AbTextProperty::set(const QString& key, const QString& value)
{
    i_propThis->setProperty(key, value);
}

void AbTextProperty::set(const QString& key, const QDateTime& value)
{
    i_propThis->setProperty(key, toText(value));
}

void AbTextProperty::set(const QString& key, bool value)
{
    i_propThis->setProperty(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// --- text forms

QString AbTextProperty::toText(double value)
{
    return shortestText(value);
}

QString AbTextProperty::toText(float value)
{
    return shortestText(value);
}

QString AbTextProperty::toText(const QDateTime& value)
{
    return value.toString(Qt::ISODateWithMs);
}

// Gives an invalid date-time for empty or malformed text. An invalid date-time is written as empty
// text, so it comes back invalid, and getDate then reports it.
QDateTime AbTextProperty::parseDate(const QString& text)
{
    if (text.isEmpty())
        return QDateTime();
    return QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
}

} // namespace rip
