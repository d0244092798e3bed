#pragma once

#include "cmn/lang/INTEGER.h"
#include "cmn/util/NameItem.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

class SpecialInksetItem;

// What the documents read of the records of a printer's stores: a device profile and a halftone
// group of the profile database, a device-adjustment set, a cut set and the cutting-plotter
// settings. The stores' records are these (DeviceProfile, HalftoneGroup, PropDeviceAdjust, PropCut,
// PropPlotter); the documents reach them through IfXmlDevices.

// A device profile: its columns by name and the values the print and edit documents print or
// compute with.
class IfXmlDeviceProfile
{
public:
    // An optional recommended value; three of them for the dot sizes, small to large.
    using Holder = std::optional<cmn::INTEGER>;
    using Holders = std::optional<QList<cmn::INTEGER>>;

    // Columns the edit checks read: the scan and feed resolution, in dots per inch.
    static constexpr const char* SCAN_RESOLUTION = "ScanResolution";
    static constexpr const char* FEED_RESOLUTION = "FeedResolution";

    virtual ~IfXmlDeviceProfile() = default;

    virtual bool getBoolean(const QString& column) const = 0;
    virtual qint32 getInteger(const QString& column) const = 0;
    virtual QString getString(const QString& column) const = 0;
    virtual QString getInksetName() const = 0;
    virtual QString getResolutionName() const = 0;
    virtual const Holder& getFeedCorrection() const = 0;
    virtual const Holder& getPreHeaterTemp() const = 0;
    virtual const Holder& getPrintHeaterTemp() const = 0;
    virtual const Holder& getAfterHeaterTemp() const = 0;
    virtual const Holder& getMediaFeedSpeed() const = 0;
    virtual const Holders& getDotSize() const = 0;
    // The first special ink set of that code; null when there is none.
    virtual std::shared_ptr<SpecialInksetItem> getSpecialInksetItem(const std::optional<qint32>& code) const = 0;
    // The inks of that set; empty when there is none.
    virtual QList<std::shared_ptr<cmn::NameItem>> getSpecialInksetInks(const std::optional<qint32>& code) const = 0;
};

// A halftone group of the profile database: the names of its halftones.
class IfXmlHalftoneGroup
{
public:
    virtual ~IfXmlHalftoneGroup() = default;

    // The name of the halftone of that code; a null text when the group lacks it.
    virtual QString getHalftoneName(int code) const = 0;
};

// A device-adjustment set: where each device setting takes its value from, and the set's own
// values.
class IfXmlDeviceAdjust
{
public:
    // The sources of a value: the printer's operation panel, the device profile, the set.
    static constexpr qint32 TYPE_OPNL = 0;
    static constexpr qint32 TYPE_PROF = 1;
    static constexpr qint32 TYPE_USER = 2;

    static constexpr const char* FEED_ADJUST_WHICH_USE = "FeedAdjust[WhichUse]";
    static constexpr const char* FEED_ADJUST_VALUE = "FeedAdjust[Value]";
    static constexpr const char* MEDIA_FEED_SPEED_WHICH_USE = "MediaFeedSpeed[WhichUse]";
    static constexpr const char* MEDIA_FEED_SPEED_VALUE = "MediaFeedSpeed[Value]";

    virtual ~IfXmlDeviceAdjust() = default;

    virtual qint32 getInteger(const QString& key) const = 0;
    // Heaters 1 to 3: pre, print and after heater.
    virtual qint32 getHeaterMethod(int heater) const = 0;
    virtual qint32 getHeaterValue(int heater) const = 0;
};

// A cut set: which colours it cuts.
class IfXmlCutSet
{
public:
    virtual ~IfXmlCutSet() = default;

    virtual bool isCutName(const QString& colorName) const = 0;
};

// The cutting-plotter settings of a printer, as the cut engine reads them.
class IfXmlPlotter
{
public:
    virtual ~IfXmlPlotter() = default;

    virtual QString queryZGLCommand() const = 0;
    virtual double queryStepSize() const = 0;
    virtual qint32 queryDefaultSpeed() const = 0;
    virtual qint32 queryDefaultPress() const = 0;
    virtual double queryDefaultOffset() const = 0;
};

} // namespace rip
