#include "rip/properties/PropBackupJob.h"

#include "cmn/util/MessageFormat.h"
#include "rip/properties/PropVersion.h"

#include <QDir>

#include <cmath>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropBackupJob::PropBackupJob(const QString& folder)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    i_sMyFullPath = _filePath(folder, L(MY_FILE_NAME));
    const InitResult found = _initInMemory();
    if (found == InitResult::DEFAULTS) {
        _saveProperty();
    } else if (found == InitResult::NOT_TESTED) {
        // Whether a marker is there is not known: the defaults stay in memory, but claim nothing.
        _setDefaults();
        i_bReadable = false;
    } else if (found == InitResult::NOT_LOADED || i_bFellBack) {
        i_bReadable = false;
        _forgetVersions();
    }
}

bool PropBackupJob::_loadProperty(const QString& path)
{
    i_bLoading = true;
    const bool loaded = AbTextProperty::_loadProperty(path);
    i_bLoading = false;
    return loaded;
}

bool PropBackupJob::isRestorable() const
{
    if (!i_bReadable) return false;
    if (!containsKey(L(RESTORABLE_TOVRA_VERSION))) return true;
    return PropVersion::getInstance().getAppVersion() >= getFloat(L(RESTORABLE_TOVRA_VERSION));
}

void PropBackupJob::_setDefaults()
{
    // The loader sets the defaults outside an upgrade only when the file could not be read.
    if (i_bLoading && !i_bUpgrading) i_bFellBack = true;
    AbTextProperty::_setDefaults();
    if (!containsKey(L(RESTORABLE_TOVRA_VERSION)))
        set(L(RESTORABLE_TOVRA_VERSION), PropVersion::getInstance().getAppVersion());
    if (!containsKey(L(RESTORABLE_PRODUCT_VERSION)))
        set(L(RESTORABLE_PRODUCT_VERSION), PropVersion::getInstance().getAppVersionString());
}

void PropBackupJob::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    i_bUpgrading = true;
    AbTextProperty::_versionChange(storedVersion, currentVersion);
    i_bUpgrading = false;
}

bool PropBackupJob::_checkLoadConcrete(QString& /*message*/)
{
    // A version that is there must be a number: a marker that says nothing usable is unreadable.
    const QString version = getString(L(RESTORABLE_TOVRA_VERSION));
    if (version.isNull()) return true;
    bool ok = false;
    const float v = version.trimmed().toFloat(&ok);
    return ok && std::isfinite(v);
}

void PropBackupJob::_forgetVersions()
{
    remove(L(RESTORABLE_TOVRA_VERSION));
    remove(L(RESTORABLE_PRODUCT_VERSION));
}

} // namespace rip
