#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace rip {

// What the documents read of a printer's model properties (the model set of the stores is one):
// its keys, the dot sizes it starts a print document with, its model code and UV illumination
// levels, and whether it runs on the engine core that replaces colours. A key the model does not
// set reads as false or 0.
class IfXmlModel
{
public:
    // The keys the documents read.
    static constexpr const char* F_CUTTING = "F_Cutting";
    static constexpr const char* O_UV_IRRADIATION = "O_UvIrradiation";
    static constexpr const char* O_DOT_SIZE = "O_DotSize";
    static constexpr const char* MIN_DOT_SIZE = "MIN_DotSize";
    static constexpr const char* O_HEAD_HEIGHT = "O_Head_Height";
    static constexpr const char* MIN_HEAD_HEIGHT = "MIN_HeadHeight";
    static constexpr const char* D_FEED_CORRECTION = "D_FeedCorrection";
    static constexpr const char* D_PRE_HEATER_TEMP = "D_PreHeaterTemp";
    static constexpr const char* D_PRINT_HEATER_TEMP = "D_PrintHeaterTemp";
    static constexpr const char* D_AFTER_HEATER_TEMP = "D_AfterHeaterTemp";
    static constexpr const char* D_MEDIA_FEED_SPEED = "D_MediaFeedSpeed";

    virtual ~IfXmlModel() = default;

    virtual bool getBoolean(const QString& key) const = 0;
    virtual double getDouble(const QString& key) const = 0;
    virtual qint32 getInteger(const QString& key) const = 0;
    virtual QList<qint32> getDotSizeDefault() const = 0;
    virtual QString getModelCode() const = 0;
    virtual QString getModelSubCode() const = 0;
    virtual QList<qint32> getUvIlluminationValue() const = 0;
    virtual bool isColorReplaceable() const = 0;
};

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
