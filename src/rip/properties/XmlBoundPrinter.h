#pragma once

#include <QString>

#include <optional>

namespace rip {

// What a printer document reads of its bound printer's status controller (the status controller
// of the printer layer is one): the media the printer's setup names and the live status reports,
// and the valid ink type and colour set of an inkset.
class IfXmlPrinterStat
{
public:
    // The setup's media: "AutoMediaWidth", the right and left margins and "UserMediaWidth".
    struct MediaSetup {
        bool automatic = false;
        double marginRight = 0.0;
        double marginLeft = 0.0;
        double userWidth = 0.0;
    };
    // The reported media width, duplex print width and length.
    struct MediaStatus {
        double scan = 0.0;
        double duplexScan = 0.0;
        double feed = 0.0;
    };

    virtual ~IfXmlPrinterStat() = default;

    // Null while the printer has no setup set / no status record.
    virtual std::optional<MediaSetup> getMediaSetup() const = 0;
    virtual std::optional<MediaStatus> getMediaStatus() const = 0;
    virtual qint32 getValidColorset(qint32 inkset) = 0;
    virtual qint32 getValidInktype(qint32 inkset) = 0;
};

// What a flatbed print-area document reads of its printer model's print-area store (the store of
// the presets is one).
class IfXmlAreaStore
{
public:
    // A preset's values: the area, the origin and the two placing policies.
    struct Area {
        double x = 0.0;
        double y = 0.0;
        double scan = 0.0;
        double feed = 0.0;
        double originX = 0.0;
        double originY = 0.0;
        qint32 policyScan = 0;
        qint32 policyFeed = 0;
    };

    virtual ~IfXmlAreaStore() = default;

    // The preset of that name has its file.
    virtual bool isExistArea(const QString& name) const = 0;
    // The preset's values; null when it cannot be had.
    virtual std::optional<Area> getArea(const QString& name) = 0;
    virtual QString getDefaultAreaName() const = 0;
};

} // namespace rip
