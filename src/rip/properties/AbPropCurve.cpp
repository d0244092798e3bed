/*
 * Keeps a set of curves in one text table and moves that table between memory, its file and the
 * file's backup. A concrete constructor picks one of three start sequences, which set the
 * coordinates and the path and then either put defaults into the table or load the file. Loading
 * runs _readChecked, tries the backup once when that fails, and falls back to defaults held in
 * memory. Saving makes a backup, writes, reads the file back and makes a backup again. The curve
 * accessors pass the table on to CurveCodec.
 */
#include "rip/properties/AbPropCurve.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/properties/IfAdjustStore.h"
#include "rip/properties/AdjustText.h"
#include "rip/properties/IfSettingsNatives.h"
#include "rip/db/DeviceProfile.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/LegacyMove.h"
#include "rip/properties/XmlEnv.h"

#include <QDir>
#include <QFileInfo>

#include <typeinfo>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

QString text(const char* key) { return MsgLocalizer::getInstance().getString(L(key)); }

bool fileExists(const QString& path)
{
    cmn::BOOLEAN exists;
    return FileOperation::isExist(path, exists, handler()) && exists.booleanValue();
}

} // namespace

// ------------------------------------------------------------------ keys

QString AbPropCurve::getLimitCurvKey(qint32 ink) { return AdjustText::indexKey(LIMIT_CURVE, ink); }
QString AbPropCurve::getLimitCtrlKey(qint32 ink) { return AdjustText::indexKey(LIMIT_CTRL, ink); }
QString AbPropCurve::getLimitSuppKey(qint32 ink) { return AdjustText::indexKey(LIMIT_SUPP, ink); }
// The segment stands before the ink in the key, the reverse of the parameters: ink 4 with segment
// 1 gives LimitCurve_01_0004.
QString AbPropCurve::getLimitCurvKey(qint32 ink, int segment) { return AdjustText::segmentKey(LIMIT_CURVE, segment, ink); }
QString AbPropCurve::getLimitCtrlKey(qint32 ink, int segment) { return AdjustText::segmentKey(LIMIT_CTRL, segment, ink); }
QString AbPropCurve::getLimitSuppKey(qint32 ink, int segment) { return AdjustText::segmentKey(LIMIT_SUPP, segment, ink); }

// ------------------------------------------------------------------ construction

AbPropCurve::AbPropCurve(IfAdjustStore& store, const QString& name, ProfilePtr profile, const QString& version,
                         const QString& header)
    : i_ctlrAdj(&store), i_propProf(std::move(profile)), i_sAdjust(name)
{
    i_sPropVersion = version;
    i_sHeader = header;
}

// The parameter order alone tells this constructor from the one above. Neither loads the file or
// sets defaults, because a virtual call made here would not reach the concrete class, and
// _initCoodinates is pure virtual; the concrete constructor calls the start sequence instead.
AbPropCurve::AbPropCurve(IfAdjustStore& store, ProfilePtr profile, const QString& name, const QString& version,
                         const QString& header)
    : AbPropCurve(store, name, std::move(profile), version, header)
{
}

AbPropCurve::AbPropCurve(IfAdjustStore& store, const QString& name, const QString& version, const QString& header)
    : AbPropCurve(store, name, nullptr, version, header)
{
}

AbPropCurve::AbPropCurve(const AbPropCurve& other) = default;

AbPropCurve::~AbPropCurve() = default;

// Code and name go into the table before _getUniquePath, which builds the folder from the stored
// name. Nothing is written to disk here, so the new set exists in memory only until it is saved.
void AbPropCurve::_initNew()
{
    _initCoodinates();
    if (i_propProf) {
        if (const std::optional<qint32> code = i_propProf->getCode())
            set(L(PROFILE_CODE), *code);
        set(L(PROFILE_NAME), i_propProf->getName());
    }
    i_sMyFullPath = _getUniquePath();
    _setDefaults();
    i_bComplete = true;
}

// The path comes from the bound profile and not from the table, which does not hold the file's
// ProfileName yet. Loading marks the set complete if it succeeds.
void AbPropCurve::_initExisting()
{
    _initCoodinates();
    i_sMyFullPath = AdjustText::format(UNIQUE_PATH_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                                       i_propProf ? i_propProf->getName() : QString(), L(FILE_SEPARATOR), i_sAdjust,
                                       L(FILE_EXTENSION));
    _loadProperty();
}

// No profile is known yet, so the path leads to the store folder itself; _moveUnique loads the
// file and learns the profile from it.
void AbPropCurve::_initLegacy()
{
    _initCoodinates();
    i_sMyFullPath = AdjustText::format(IfAdjustStore::FILE_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                                       i_sAdjust, L(FILE_EXTENSION));
    _moveUnique();
}

void AbPropCurve::_setCoordinates(int inMax, int outMax, int inElm, int outElm)
{
    i_inMax = inMax;
    i_outMax = outMax;
    i_inElm = inElm;
    i_outElm = outElm;
}

void AbPropCurve::_setDefaults()
{
    AbTextProperty::_setDefaults();
    if (!i_propProf)
        return;
    _setIfAbsent(PROFILE_VERSION, i_propProf->getMajorVersion());
}

// ------------------------------------------------------------------ profile

bool AbPropCurve::_convertProfileCode()
{
    if (!i_propProf || !i_propProf->getCode())
        return false;
    bool ok = false;
    // Text that is no number counts as 0. A stored 12 against a profile code of 15 is replaced by
    // 15 and answered with true, which makes the load save the file; a stored 15 is left alone.
    qint32 stored = getProperty().getProperty(L(PROFILE_CODE)).trimmed().toInt(&ok);
    if (!ok)
        stored = 0;
    if (stored == *i_propProf->getCode())
        return false;
    set(L(PROFILE_CODE), *i_propProf->getCode());
    return true;
}

AbPropCurve::ProfilePtr AbPropCurve::getProfileProperty() const
{
    return i_propProf;
}

std::optional<AbPropCurve::Curve> AbPropCurve::_getDefaultLimitCurve(qint32 ink, int segment)
{
    const std::shared_ptr<XmlEnv> env = i_ctlrAdj->getEnv();
    if (!i_propProf || !i_propProf->getCode() || !env)
        return std::nullopt;
    const std::shared_ptr<IfSettingsNatives> natives = IfSettingsNatives::get();
    Curve curve(IfSettingsNatives::CURVE_SIZE, 0);
    // A return of 0 means the curve was filled in; another value, like a missing profile code or
    // environment, gives no curve at all. The buffer already has CURVE_SIZE entries when the call
    // gets it.
    if (!natives || natives->getMultitInkLimitCurve256(*env, *i_propProf->getCode(), ink, segment, curve) != 0)
        return std::nullopt;
    return curve;
}

std::optional<AbPropCurve::Curve> AbPropCurve::_getDefaultLimitCurve(qint32 ink)
{
    const std::shared_ptr<XmlEnv> env = i_ctlrAdj->getEnv();
    if (!i_propProf || !i_propProf->getCode() || !env)
        return std::nullopt;
    const std::shared_ptr<IfSettingsNatives> natives = IfSettingsNatives::get();
    Curve curve(IfSettingsNatives::CURVE_SIZE, 0);
    if (!natives || natives->getInkLimitCurve256(*env, *i_propProf->getCode(), ink, curve) != 0)
        return std::nullopt;
    return curve;
}

std::optional<AbPropCurve::Curve> AbPropCurve::getDefaultLimitCurve(qint32 ink, int segment)
{
    return _getDefaultLimitCurve(ink, segment);
}

std::optional<AbPropCurve::Curve> AbPropCurve::getDefaultLimitCurve(qint32 ink)
{
    return _getDefaultLimitCurve(ink);
}

// ------------------------------------------------------------------ paths

QString AbPropCurve::_getUniquePath() const
{
    // The name is read from the table, so ProfileName has to be stored or loaded before this is
    // called.
    return AdjustText::format(UNIQUE_PATH_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                              getString(L(PROFILE_NAME)), L(FILE_SEPARATOR), i_sAdjust, L(FILE_EXTENSION));
}

QString AbPropCurve::getDir() const
{
    return AdjustText::format(PROFILE_DIR_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                              getString(L(PROFILE_NAME)));
}

bool AbPropCurve::_moveUnique()
{
    // The load has to come first, because the target folder is the ProfileName inside the file.
    if (!_loadProperty())
        return false;
    const QString profile = getString(L(PROFILE_NAME));
    if (!FileOperation::isPlainName(profile)) {
        // Without a profile folder to move to, the file stays where it is.
        try {
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("%1 names no profile folder (\"%2\")").arg(i_sMyFullPath, profile));
        } catch (...) {
            handler().handleCurrentException();
        }
        return false;
    }
    return LegacyMove::move(*this, _getUniquePath(), [this](const QString& path) { i_sMyFullPath = path; });
}

// ------------------------------------------------------------------ curves

std::optional<AbPropCurve::Curve> AbPropCurve::getCurve(const QString& key) const
{
    // The entry count and output maximum go along for reading; setCurve passes neither.
    return CurveCodec::getCurve(*this, key, i_inElm, i_outMax);
}

void AbPropCurve::setCurve(const QString& key, const std::optional<Curve>& curve)
{
    CurveCodec::setCurve(*this, key, curve);
}

std::optional<AbPropCurve::Controls> AbPropCurve::getControls(const QString& key) const
{
    return CurveCodec::getControls(*this, key);
}

void AbPropCurve::setControls(const QString& key, const std::optional<Controls>& controls)
{
    CurveCodec::setControls(*this, key, controls);
}

void AbPropCurve::setControl(const QString& key, const QPoint& point)
{
    CurveCodec::setControl(*this, key, point);
}

std::optional<QPoint> AbPropCurve::deleteControl(const QString& key, qint32 x)
{
    return CurveCodec::deleteControl(*this, key, x);
}

qint32 AbPropCurve::getInterpolationType(const QString& key) const
{
    return CurveCodec::getInterpolationType(*this, key);
}

void AbPropCurve::setInterpolationType(const QString& key, qint32 kind)
{
    CurveCodec::setInterpolationType(*this, key, kind);
}

void AbPropCurve::_setInitialCurve(const QString& curveKey, const QString& ctrlKey, const QString& suppKey,
                                   const std::optional<Curve>& curve)
{
    CurveCodec::setInitialCurve(*this, curveKey, ctrlKey, suppKey, curve);
}

void AbPropCurve::setInitialCurve(const QString& curveKey, const QString& ctrlKey, const QString& suppKey,
                                  const std::optional<Curve>& curve)
{
    _setInitialCurve(curveKey, ctrlKey, suppKey, curve);
}

void AbPropCurve::_setInitialCurveIfMissing(const QString& curveKey, const QString& ctrlKey, const QString& suppKey,
                                            const std::function<std::optional<Curve>()>& curve)
{
    // One missing key is enough to replace the three together, so that stored points are not
    // paired with a default curve. A file with LimitCurve_0004 and LimitCtrl_0004 but no
    // LimitSupp_0004 has the whole group set again.
    if (!containsKey(curveKey) || !containsKey(ctrlKey) || !containsKey(suppKey))
        setInitialCurve(curveKey, ctrlKey, suppKey, curve());
}

// ------------------------------------------------------------------ fields

int AbPropCurve::getInputElements() const { return i_inElm; }
int AbPropCurve::getInputMax() const { return i_inMax; }
int AbPropCurve::getOutputElements() const { return i_outElm; }
int AbPropCurve::getOutputMax() const { return i_outMax; }
QString AbPropCurve::getName() const { return i_sAdjust; }
bool AbPropCurve::isComplete() const { return i_bComplete; }

bool AbPropCurve::equals(const AbTextProperty* other) const
{
    try {
        if (!AbTextProperty::equals(other))
            return false;
        const auto* curve = dynamic_cast<const AbPropCurve*>(other);
        if (!curve)
            return false;
        if (!i_propProf || !curve->i_propProf)
            return !i_propProf && !curve->i_propProf;
        return i_propProf->equals(curve->i_propProf.get());
    } catch (...) {
        return false;
    }
}

// ------------------------------------------------------------------ load and save

bool AbPropCurve::_readChecked(const QString& path, QString& message, bool& save)
{
    for (;;) {
        // Empties the table so that entries from a failed attempt do not mix with those of the
        // next one.
        i_propThis->clear();
        try {
            i_propThis->loadFile(path);
            break;
        } catch (...) {
            handler().handleCurrentException();
        }
        // With a backup present the user is not asked, since _loadProperty tries to restore it and
        // then reads again.
        if (fileExists(_bakPathOf(path)))
            return false;
        if (MsgIssue::warningYesNo(MsgIssue::concat(MsgLocalizer::getInstance().getFormatString(L(MSG_READ), path),
                                                    text(MSG_RETRY))) == 1)
            return false;
    }
    const QString version = L(VERSION);
    if (!containsKey(version)) {
        message += MsgLocalizer::getInstance().getFormatString(L(MSG_OTHER_RIP), _getProductNameForMessage());
        return false;
    }
    // The profile has to be bound before _convertProfileCode, which compares its code with the
    // stored one.
    if (!_getProfileProperty(message))
        return false;
    if (_convertProfileCode())
        save = true;
    const QString badCurve = CurveCodec::checkCurves(*this, i_inElm, i_outMax);
    if (!badCurve.isNull()) {
        message += MsgLocalizer::getInstance().getFormatString(L(MSG_WRONG), path, badCurve);
        return false;
    }
    const QString stored = getString(version);
    // A difference in either direction starts the conversion. If it throws, the read counts as
    // failed and the backup gets its turn; save is set only after the conversion has succeeded.
    if (stored != i_sPropVersion) {
        try {
            _versionChange(stored, i_sPropVersion);
        } catch (...) {
            handler().handleCurrentException();
            return false;
        }
        save = true;
    }
    return true;
}

// Reads the file through _readChecked at most twice: once as found, and once more after
// _recoverProperty has succeeded. The restored flag keeps a second failure from starting another
// recovery.
bool AbPropCurve::_loadProperty(const QString& path)
{
    QString message;
    bool restored = false;
    bool save = false;
    bool loaded = false;
    try {
        for (;;) {
            // Drops the reasons and the save request of the first read, so that they do not carry
            // over to the restored file.
            message.clear();
            save = false;
            if (_readChecked(path, message, save)) {
                loaded = true;
                break;
            }
            if (restored)
                break;
            restored = _recoverProperty(path);
            if (!restored)
                break;
        }
    } catch (...) {
        handler().handleCurrentException();
    }
    if (!loaded) {
        // A failed check can leave the entries of a rejected file in the table, so they are
        // replaced by defaults, in memory only. _noteUnread records the failure for the path.
        i_propThis->clear();
        _setDefaults();
        _noteUnread(path);
        const QString read = MsgLocalizer::getInstance().getFormatString(L(MSG_READ), path);
        MsgIssue::warning(MainWindow::getMessageTarget(), message.isEmpty() ? read : MsgIssue::concat(read, message));
        return false;
    }
    _noteRead(path, true);
    // The set counts as loaded from here on: an exception in this block is handled and the method
    // still returns true.
    try {
        if (restored)
            MsgIssue::info(MainWindow::getMessageTarget(), MsgLocalizer::getInstance().getFormatString(L(MSG_RECOVER), path));
        if (save)
            _saveProperty(path);
        i_bComplete = true;
        const QString bak = _bakPathOf(path);
        cmn::BOOLEAN same;
        // The backup is renewed when it is missing, cannot be compared or differs. The order
        // matters, as the value of same counts only after compareFile has succeeded.
        if (!fileExists(bak) || !FileOperation::compareFile(path, bak, same, handler()) || !same.booleanValue())
            _backupProperty(path);
    } catch (...) {
        handler().handleCurrentException();
    }
    return true;
}

bool AbPropCurve::_saveProperty(const QString& path)
{
    if (_refusesSave(path))
        return false;
    try {
        if (path.isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no path"));
        // The retries and the read-back comparison use this one copy, so they refer to the table
        // as it was when the save began.
        const cmn::SortedProperties copy(*i_propThis);
        const QFileInfo info(path);
        if (!info.absoluteDir().exists() && !FileOperation::makeDirsRetry(info.absolutePath(), handler()))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("cannot create the folder of ") + path);
        // Secures the present content before it is overwritten; if that fails, the file is left
        // untouched.
        if (!_backupProperty(path))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("backup failed: ") + path);
        for (;;) {
            try {
                copy.storeFile(path, i_sHeader);
                break;
            } catch (...) {
                handler().handleCurrentException();
            }
            if (MsgIssue::warningYesNo(MsgIssue::concat(MsgLocalizer::getInstance().getFormatString(L(MSG_SAVE), path),
                                                        text(MSG_RETRY))) == 1)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("write given up: ") + path);
        }
        cmn::SortedProperties back;
        back.loadFile(path);
        if (back != copy)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("read-back differs: ") + path);
        // Reached only when the file reads back the same, so after a bad write the backup still
        // holds the earlier content.
        if (!_backupProperty(path))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("backup failed: ") + path);
        return true;
    } catch (...) {
        // Failures inside the block end here, including a write the user gave up, so the caller
        // gets false and the user a warning.
        handler().handleCurrentException();
        MsgIssue::warning(MainWindow::getMessageTarget(), MsgLocalizer::getInstance().getFormatString(L(MSG_SAVE), path));
        return false;
    }
}

} // namespace rip
