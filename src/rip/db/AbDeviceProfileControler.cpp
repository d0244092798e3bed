/*
 * Loads the device profiles of one printer model and answers lookups by code or name. init() gives
 * the base class two steps: a loader for single profiles, and a follow-up that fetches the default
 * code and, where the kind asks for it, the halftone groups. The default code and the group map
 * are shared state guarded by i_lockDev, which is released during database calls. Profiles and
 * names are kept by the base class.
 */
#include "rip/db/AbDeviceProfileControler.h"

#include "cmn/util/MessageFormat.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/db/ProfileDbError.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlTable.h"

#include <QMutexLocker>

namespace rip {

AbDeviceProfileControler::AbDeviceProfileControler() = default;

AbDeviceProfileControler::AbDeviceProfileControler(std::shared_ptr<PrinterEnv> printer, const Kind* kind)
    : AbProfileControler(&kind->questions), i_kind(kind), i_envPrn(std::move(printer)),
      i_envApp(i_envPrn ? i_envPrn->getAppEnvClone() : nullptr)
{
}

AbDeviceProfileControler::~AbDeviceProfileControler() = default;

bool AbDeviceProfileControler::init()
{
    // A controller made by the default constructor has nothing to load and counts as built.
    if (!i_envApp || !i_kind)
        return true;
    const std::shared_ptr<XmlEnv> env = i_envApp;
    const Questions& q = i_kind->questions;
    const auto build = [env](qint32 code) -> std::shared_ptr<AbProfileRecord> { return DeviceProfile::load(code, env); };
    // The default code, then the halftone groups: both before the cache is written, so that a
    // construction that fails writes nothing.
    const auto afterList = [&] {
        // Filled in a local first, so the member changes only after the check has passed.
        cmn::INTEGER code;
        ProfileDbError::check((ProfileDbAccess::getInstance().*q.getDefault)(*env, code), q.getDefaultName);
        {
            QMutexLocker lock(&i_lockDev);
            i_cdDfltProf = code;
        }
        if (i_kind->halftoneGroups)
            _buildHalftoneGroupMap();
    };
    if (_build(build, afterList))
        return true;
    // A failure may come after the default code or some groups were stored, so both are reset.
    QMutexLocker lock(&i_lockDev);
    i_cdDfltProf = cmn::INTEGER();
    i_infHalf_m.clear();
    return false;
}

void AbDeviceProfileControler::_buildHalftoneGroupMap()
{
    for (const std::shared_ptr<DeviceProfile>& profile : getProfileIterator()) {
        const qint32 group = profile->getInteger(QString::fromLatin1(DbRecord::HALF_TONE_GROUP_CODE));
        {
            // Locked for the lookup and again for the insert, but not while loading. Profiles with
            // groups 5, 5 and 7 cause two loads.
            QMutexLocker lock(&i_lockDev);
            if (i_infHalf_m.contains(group))
                continue;
        }
        std::shared_ptr<HalftoneGroup> halftones = HalftoneGroup::load(group, i_envApp);
        // Throwing abandons the whole build; a partly filled map is cleared by init().
        if (!halftones)
            throw ProfileLoadException(QStringLiteral("halftone group %1").arg(group));
        QMutexLocker lock(&i_lockDev);
        i_infHalf_m.insert(group, halftones);
    }
}

std::shared_ptr<DeviceProfile> AbDeviceProfileControler::getProfileInfo(const std::optional<qint32>& code) const
{
    return _recordOf<DeviceProfile>(code);
}

std::shared_ptr<DeviceProfile> AbDeviceProfileControler::getProfileInfo(const QString& name) const
{
    return getProfileInfo(getProfileCode(name));
}

bool AbDeviceProfileControler::isCalibrationExist(const QString& name,
                                                  const std::optional<qint32>& calibrationCode) const
{
    const std::shared_ptr<DeviceProfile> profile = getProfileInfo(name);
    return profile && profile->getCalibration(calibrationCode).has_value();
}

QList<std::shared_ptr<DeviceProfile>> AbDeviceProfileControler::getProfileIterator() const
{
    return _recordsOf<DeviceProfile>();
}

std::optional<qint32> AbDeviceProfileControler::getDefaultProfileCode() const
{
    QMutexLocker lock(&i_lockDev);
    const cmn::INTEGER::Box box = i_cdDfltProf.getInteger();
    return box ? std::optional<qint32>(*box) : std::nullopt;
}

std::shared_ptr<HalftoneGroup> AbDeviceProfileControler::getHalftoneGroup(const std::optional<qint32>& groupCode) const
{
    if (!groupCode)
        return nullptr;
    QMutexLocker lock(&i_lockDev);
    // An unknown code yields a null pointer and adds no entry to the map.
    return i_infHalf_m.value(*groupCode);
}

void AbDeviceProfileControler::setHalftoneGroups(const QMap<qint32, std::shared_ptr<HalftoneGroup>>& groups)
{
    QMutexLocker lock(&i_lockDev);
    i_infHalf_m = groups;
}

void AbDeviceProfileControler::setDeviceProfiles(const QMap<qint32, std::shared_ptr<DeviceProfile>>& profiles)
{
    Records records;
    QMap<qint32, QString> names;
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
        // Null profiles are left out of both maps, so names and records cover the same codes.
        if (!it.value())
            continue;
        records.insert(it.key(), it.value());
        names.insert(it.key(), it.value()->getName());
    }
    setProfiles(names);
    _setRecords(records);
}

QString AbDeviceProfileControler::_getCacheFileName() const
{
    if (!i_envPrn || !i_kind)
        return QString();
    // With the pattern "ColorProfile_{0}{1}{2}.xml", code 12, sub code 3 and inner code 4 give
    // "ColorProfile_1234.xml".
    return cmn::MessageFormat::format(QString::fromLatin1(i_kind->questions.cacheName), i_envPrn->getCode(),
                                      i_envPrn->getSubCode(), i_envPrn->getInnerCode());
}

QString AbDeviceProfileControler::_getProfileDir(const XmlEnv& env) const
{
    return env.queryDeviceProfileDir();
}

} // namespace rip
