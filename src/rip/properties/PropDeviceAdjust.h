#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/XmlDeviceRecords.h"

namespace rip {

class AbAdjustControler;

// A device adjustment set: one file of the device store of a printer model
// ("<store>/<name>.properties"). For the feed correction, the three heaters (1 pre-heater, 2
// print heater, 3 after-heater) and the media feed speed it says where the printer takes the
// value from (TYPE_OPNL its operation panel, TYPE_PROF the device profile, TYPE_USER the set)
// and holds the set's own values. The outside engines read the file, so the keys are their
// interface:
//
//   Removable=true
//   FeedAdjust[WhichUse]=0        FeedAdjust[Value]=0
//   Heater1[WhichUse]=0           Heater1[Value]=0        (Heater2, Heater3 alike)
//   MediaFeedSpeed[WhichUse]=0    MediaFeedSpeed[Value]=0
//
// A new set holds every key; keys missing from a loaded file stay missing (they read as 0 or
// false), except those the 1.02 upgrade adds. The owner saves the set.
class PropDeviceAdjust final : public AbTextProperty, public IfXmlDeviceAdjust {
public:
    static constexpr const char* HEADER = "Device adjust setting";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* VERSION_1_02 = "1.02";

    static constexpr qint32 TYPE_OPNL = IfXmlDeviceAdjust::TYPE_OPNL;
    static constexpr qint32 TYPE_PROF = IfXmlDeviceAdjust::TYPE_PROF;
    static constexpr qint32 TYPE_USER = IfXmlDeviceAdjust::TYPE_USER;
    static constexpr qint32 HEATER_OFF = 0;
    static constexpr int HEATER_COUNT = 3;

    static constexpr const char* REMOVABLE = "Removable";
    static constexpr const char* FEED_ADJUST_WHICH_USE = IfXmlDeviceAdjust::FEED_ADJUST_WHICH_USE;
    static constexpr const char* FEED_ADJUST_VALUE = IfXmlDeviceAdjust::FEED_ADJUST_VALUE;
    static constexpr const char* HEATER_WHICH_USE = "Heater{0,number}[WhichUse]";
    static constexpr const char* HEATER_VALUE = "Heater{0,number}[Value]";
    static constexpr const char* MEDIA_FEED_SPEED_WHICH_USE = IfXmlDeviceAdjust::MEDIA_FEED_SPEED_WHICH_USE;
    static constexpr const char* MEDIA_FEED_SPEED_VALUE = IfXmlDeviceAdjust::MEDIA_FEED_SPEED_VALUE;

    // Loads the set's file (restoring it from its backup, upgrading it), or sets up a new set
    // in memory whose sources are all source; a failed existence test leaves the set empty.
    PropDeviceAdjust(AbAdjustControler& store, const QString& name, qint32 source, bool removable);
    ~PropDeviceAdjust() override;

    qint32 getInteger(const QString& key) const override { return AbTextProperty::getInteger(key); }
    qint32 getHeaterMethod(int heater) const override;
    void setHeaterMethod(int heater, qint32 source);
    qint32 getHeaterValue(int heater) const override;
    void setHeaterValue(int heater, qint32 value);

    static QString _getHeaterWhichUseKey(int heater);
    static QString _getHeaterValueKey(int heater);

    AbAdjustControler* getAdjustControler() const { return i_ctlrAdj; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    using AbTextProperty::_setDefaults;
    // Every key of a new set: the removable flag, each source and each value 0.
    virtual void _setDefaults(qint32 source, bool removable);
    // Below 1.02: _upTo_1_02, then the base step.
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    // A new set of the construction's source and removable flag.
    void _setNewDefaults() override;

private:
    PropDeviceAdjust(const PropDeviceAdjust&) = default;

    // Adds the after-heater and the media feed speed: an old profile-based default set takes
    // them from the device profile, every other set from the panel.
    void _upTo_1_02();

    AbAdjustControler* i_ctlrAdj;
    qint32 i_nNewSource;
    bool i_bNewRemovable;
};

} // namespace rip
