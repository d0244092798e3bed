#pragma once

#include "rip/properties/AbTextProperty.h"

namespace rip {

class AbAdjustControler;

// One device-adjustment set of a printer model: for the feed correction, each of the three
// heaters (1 pre-heater, 2 print heater, 3 after-heater) and the media feed speed, where the
// printer takes the value from (its operation panel, the device profile, or the set's own
// value) and the set's own values. The file "<name>.properties" in the store's folder; the
// owner saves it.
class PropDeviceAdjust : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Device adjust setting";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}.{3}";

    // Where a value comes from.
    static constexpr qint32 TYPE_OPNL = 0;
    static constexpr qint32 TYPE_PROF = 1;
    static constexpr qint32 TYPE_USER = 2;
    static constexpr qint32 HEATER_OFF = 0;

    static constexpr const char* REMOVABLE = "Removable";
    static constexpr const char* FEED_ADJUST_WHICH_USE = "FeedAdjust[WhichUse]";
    static constexpr const char* FEED_ADJUST_VALUE = "FeedAdjust[Value]";
    static constexpr const char* HEATER_WHICH_USE = "Heater{0,number}[WhichUse]";
    static constexpr const char* HEATER_VALUE = "Heater{0,number}[Value]";
    static constexpr const char* MEDIA_FEED_SPEED_WHICH_USE = "MediaFeedSpeed[WhichUse]";
    static constexpr const char* MEDIA_FEED_SPEED_VALUE = "MediaFeedSpeed[Value]";

    // Loads the set's file, or sets a new set up in memory with every source from source and
    // every value 0. The store outlives the set.
    PropDeviceAdjust(AbAdjustControler& store, const QString& name, qint32 source, bool removable);

    qint32 getHeaterMethod(int heater) const;
    void setHeaterMethod(int heater, qint32 source);
    qint32 getHeaterValue(int heater) const;
    void setHeaterValue(int heater, qint32 value);

protected:
    using AbTextProperty::_setDefaults;
    virtual void _setDefaults(qint32 source, bool removable);
    static QString _getHeaterWhichUseKey(int heater);
    static QString _getHeaterValueKey(int heater);

    AbAdjustControler* i_ctlrAdj;
};

} // namespace rip
