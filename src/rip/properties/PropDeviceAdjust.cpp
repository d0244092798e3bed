/*
 * Builds, loads and upgrades a device adjustment set held as text keys. The constructor either
 * loads the file or sets the full key list in memory from the given source and removable flag,
 * which it also keeps so that _setNewDefaults can build the same set again later. Heater access
 * goes through two key builders, so getters, setters, defaults and the upgrade agree on the key
 * text.
 */
#include "rip/properties/PropDeviceAdjust.h"

#include "rip/adjust/AbAdjustControler.h"
#include "rip/adjust/AdjustText.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropDeviceAdjust::PropDeviceAdjust(AbAdjustControler& store, const QString& name, qint32 source, bool removable)
    : i_ctlrAdj(&store), i_nNewSource(source), i_bNewRemovable(removable)
{
    i_sHeader = L(HEADER);
    i_sPropVersion = L(MY_VERSION);
    i_sMyFullPath = store.getPropertyPath(name);
    const std::optional<bool> exists = _checkExistence();
    if (!exists)
        return;
    if (*exists) {
        _loadProperty();
    } else {
        // Qualified call for the base step only, since the keys of this class need the two
        // arguments passed below.
        AbTextProperty::_setDefaults();
        _setDefaults(source, removable);
    }
}

PropDeviceAdjust::~PropDeviceAdjust() = default;

void PropDeviceAdjust::_setNewDefaults()
{
    AbTextProperty::_setDefaults();
    _setDefaults(i_nNewSource, i_bNewRemovable);
}

std::unique_ptr<AbTextProperty> PropDeviceAdjust::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropDeviceAdjust(*this));
}

QString PropDeviceAdjust::_getHeaterWhichUseKey(int heater)
{
    // Heater 2 gives "Heater2[WhichUse]".
    return AdjustText::format(HEATER_WHICH_USE, heater);
}

QString PropDeviceAdjust::_getHeaterValueKey(int heater)
{
    return AdjustText::format(HEATER_VALUE, heater);
}

void PropDeviceAdjust::_setDefaults(qint32 source, bool removable)
{
    set(L(REMOVABLE), removable);
    set(L(FEED_ADJUST_WHICH_USE), source);
    set(L(FEED_ADJUST_VALUE), qint32(0));
    for (int heater = 1; heater <= HEATER_COUNT; ++heater) {
        set(_getHeaterWhichUseKey(heater), source);
        set(_getHeaterValueKey(heater), qint32(0));
    }
    set(L(MEDIA_FEED_SPEED_WHICH_USE), source);
    set(L(MEDIA_FEED_SPEED_VALUE), qint32(0));
}

void PropDeviceAdjust::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    if (_isOlder(storedVersion, VERSION_1_02))
        _upTo_1_02();
    // Comes last, so the base step sees the keys already upgraded.
    AbTextProperty::_versionChange(storedVersion, currentVersion);
}

void PropDeviceAdjust::_upTo_1_02()
{
    // Compares the stored text itself, so a missing or blank source does not count as the profile.
    const bool fromProfile = !getBoolean(L(REMOVABLE)) &&
                             getProperty().getProperty(L(FEED_ADJUST_WHICH_USE)).trimmed() == QString::number(TYPE_PROF);
    // The profile applies only to a non-removable set whose feed already uses it; a feed source of
    // TYPE_USER, for instance, ends up as TYPE_OPNL here.
    const qint32 source = fromProfile ? TYPE_PROF : TYPE_OPNL;
    // Heater 3 keys already in the file are kept, whereas the feed speed keys below are
    // overwritten.
    _setIfAbsent(_getHeaterWhichUseKey(3), source);
    _setIfAbsent(_getHeaterValueKey(3), qint32(0));
    set(L(MEDIA_FEED_SPEED_WHICH_USE), source);
    set(L(MEDIA_FEED_SPEED_VALUE), qint32(0));
}

qint32 PropDeviceAdjust::getHeaterMethod(int heater) const
{
    return getInteger(_getHeaterWhichUseKey(heater));
}

void PropDeviceAdjust::setHeaterMethod(int heater, qint32 source)
{
    set(_getHeaterWhichUseKey(heater), source);
}

qint32 PropDeviceAdjust::getHeaterValue(int heater) const
{
    return getInteger(_getHeaterValueKey(heater));
}

void PropDeviceAdjust::setHeaterValue(int heater, qint32 value)
{
    set(_getHeaterValueKey(heater), value);
}

} // namespace rip
