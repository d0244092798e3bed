#include "rip/properties/PropDeviceAdjust.h"

#include "cmn/util/MessageFormat.h"
#include "rip/adjust/AbAdjustControler.h"

#include <QDir>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr int HEATERS = 3;
} // namespace

PropDeviceAdjust::PropDeviceAdjust(AbAdjustControler& store, const QString& name, qint32 source, bool removable)
    : i_ctlrAdj(&store)
{
    i_sHeader = L(HEADER);
    i_sPropVersion = L(MY_VERSION);
    i_sMyFullPath = cmn::MessageFormat::format(L(FILE_PATTERN), store.getPropertyDir(), QString(QDir::separator()), name,
                                               L(FILE_EXTENSION));
    if (_initInMemory() == InitResult::DEFAULTS) _setDefaults(source, removable);
}

void PropDeviceAdjust::_setDefaults(qint32 source, bool removable)
{
    set(L(REMOVABLE), removable);
    set(L(FEED_ADJUST_WHICH_USE), source);
    set(L(FEED_ADJUST_VALUE), qint32(0));
    for (int heater = 1; heater <= HEATERS; ++heater) {
        setHeaterMethod(heater, source);
        setHeaterValue(heater, 0);
    }
    set(L(MEDIA_FEED_SPEED_WHICH_USE), source);
    set(L(MEDIA_FEED_SPEED_VALUE), qint32(0));
}

QString PropDeviceAdjust::_getHeaterWhichUseKey(int heater)
{
    return cmn::MessageFormat::format(L(HEATER_WHICH_USE), heater);
}

QString PropDeviceAdjust::_getHeaterValueKey(int heater)
{
    return cmn::MessageFormat::format(L(HEATER_VALUE), heater);
}

qint32 PropDeviceAdjust::getHeaterMethod(int heater) const { return getInteger(_getHeaterWhichUseKey(heater)); }
void PropDeviceAdjust::setHeaterMethod(int heater, qint32 source) { set(_getHeaterWhichUseKey(heater), source); }
qint32 PropDeviceAdjust::getHeaterValue(int heater) const { return getInteger(_getHeaterValueKey(heater)); }
void PropDeviceAdjust::setHeaterValue(int heater, qint32 value) { set(_getHeaterValueKey(heater), value); }

} // namespace rip
