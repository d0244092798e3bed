#pragma once

#include "rip/model/ModelItem.h"
#include "rip/properties/AbTextProperty.h"

#include <QList>
#include <QString>

namespace rip {

// The capability set of one printer model: which functions, options and ranges the model
// offers, as a text property set read through getBoolean, getInteger and getDouble. One set per
// model code for the life of the program, shared by all printers of that model; never saved.
class AbPropModel : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.01";
    static constexpr const char* HEADER = "Model setting({0})";

    static constexpr const char* O_DOT_SIZE = "O_DotSize";
    static constexpr const char* O_DEF_DOT_SIZE = "O_DEF_DotSize";
    static constexpr const char* MIN_DOT_SIZE = "MIN_DotSize";
    static constexpr const char* O_HEAD_HEIGHT = "O_Head_Height";
    static constexpr const char* MIN_HEAD_HEIGHT = "MIN_HeadHeight";
    static constexpr const char* O_UV_IRRADIATION = "O_UvIrradiation";
    static constexpr const char* O_UV_ILLUMINATION_VALUE = "O_UvIlluminationValue";

    ~AbPropModel() override = default;

    // The four-digit model code and the two-digit sub code of the model item.
    QString getModelCode() const { return i_itmModel.getCode(); }
    QString getModelSubCode() const { return i_itmModel.getSubCode(); }

    // "O_DEF_DotSize" and "O_UvIlluminationValue" split at ","; an absent or empty key gives an
    // empty list, and so does a malformed element (reported to the program-wide handler).
    virtual QList<qint32> getDotSizeDefault() const;
    virtual QList<qint32> getUvIlluminationValue() const;

    // True for every model.
    virtual bool isColorReplaceable() const;

protected:
    explicit AbPropModel(const ModelItem& item);

    QList<qint32> _getIntList(const char* key) const;

    ModelItem i_itmModel;

public:
    static constexpr const char* IS_VERTICAL = "Is_Vertical";
    static constexpr const char* D_FEED_CORRECTION = "D_FeedCorrection";
    static constexpr const char* D_PRE_HEATER_TEMP = "D_PreHeaterTemp";
    static constexpr const char* D_PRINT_HEATER_TEMP = "D_PrintHeaterTemp";
    static constexpr const char* D_AFTER_HEATER_TEMP = "D_AfterHeaterTemp";
    static constexpr const char* D_MEDIA_FEED_SPEED = "D_MediaFeedSpeed";

    // Roll-fed models ("Is_Vertical"); every other model is a flatbed model.
    virtual bool isVertical() const;
    virtual bool isFlat() const;
};

} // namespace rip
