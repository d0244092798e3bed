#pragma once

#include "rip/properties/ModelItem.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/XmlBoundPrinter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace rip {

// The capability set of one printer model: which functions, ports, status items, print-mode
// options and device adjustments the model offers, their ranges, the flatbed print area and the
// default input profiles. The single place where model differences live: callers ask it instead
// of testing model codes.
//
// File: the Env folder, "Model" + code + sub code + ".properties" (Env/Model010201.properties).
// A file there is loaded and every key it lacks is filled from the compiled defaults, so it
// overrides the defaults key by key; without a file the defaults stay in memory and nothing is
// written. One set per model for the life of the program, shared by all printers of the model;
// afterwards only read.
//
// A key that a model does not set is absent and reads as false or 0. The documents read it as
// their IfXmlModel.
class AbPropModel : public AbTextProperty, public IfXmlModel {
public:
    static constexpr const char* MY_VERSION = "2.01";
    static constexpr const char* HEADER = "Model setting({0})";
    static constexpr const char* CLASS_PREFIX = "PropModel";
    static constexpr const char* MODEL_PREFIX = "Model";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}.{3}";
    static constexpr const char* LIST_SEPARATOR = ",";
    // Elements of a verso-profile row.
    static constexpr int VERSO_ROW_LENGTH = 5;

    // --- keys
    static constexpr const char* IS_VERTICAL = "Is_Vertical";
    static constexpr const char* CMD_VXL_LEVEL = "Cmd_VXL_Level";
    static constexpr const char* F_PANELING = "F_Paneling";
    static constexpr const char* F_TILING = "F_Tiling";
    static constexpr const char* F_EDGE_EXTEND = "F_EdgeExtend";
    static constexpr const char* F_SEPARATION = "F_Separation";
    static constexpr const char* F_CONDITION_PRINT = "F_ConditionPrint";
    static constexpr const char* F_COMPOSITION = "F_Composition";
    static constexpr const char* F_AUTO_DISCHARGE_COMPOSITION = "F_AutoDischargeComposition";
    static constexpr const char* F_BORDER = "F_Border";
    static constexpr const char* F_INK_USED = "F_InkUsed";
    static constexpr const char* F_AUTO_SPECIAL_COLOR_COMPOSITION = "F_AutoSpecialColorComposition";
    static constexpr const char* F_AUTO_SPECIAL_COLOR_COMPOSITION_QUALITY = "F_AutoSpecialColorCompositionQuality";
    static constexpr const char* F_OVER_PRINT_COLOR_SPECIFICATION = "F_OverPrintColorSpecification";
    static constexpr const char* F_AUTO_POWER_OFF = "F_AutoPowerOff";
    static constexpr const char* F_DUPLEX_PRINT = "F_DuplexPrint";
    static constexpr const char* F_DUPLEX_PRINT_VERSO_PROFILE = "F_DuplexPrintVersoProfile";
    static constexpr const char* F_CUTTING = IfXmlModel::F_CUTTING;
    static constexpr const char* F_END_OPERATION = "F_End_Operation";
    static constexpr const char* F_WAVEFORM = "F_Waveform";
    static constexpr const char* P_1284 = "P_1284";
    static constexpr const char* P_1394 = "P_1394";
    static constexpr const char* P_USB_PARA = "P_USB_PARA";
    static constexpr const char* P_FILE = "P_FILE";
    static constexpr const char* P_USB2 = "P_USB2";
    static constexpr const char* S_MEDIA_SIZE = "S_MediaSize";
    static constexpr const char* S_MEDIA_POS = "S_MediaPos";
    static constexpr const char* S_LED_POINTER = "S_LEDPointer";
    static constexpr const char* S_PRE_HEATER = "S_PreHeater";
    static constexpr const char* S_PRINT_HEATER = "S_PrintHeater";
    static constexpr const char* S_AFTER_HEATER = "S_AfterHeater";
    static constexpr const char* S_EXTERNAL_HEATER = "S_ExternalHeater";
    static constexpr const char* S_HEAD_WIPER = "S_HeadWiper";
    static constexpr const char* O_FAST_PRINT = "O_FastPrint";
    static constexpr const char* O_MEDIA_CUT = "O_MediaCut";
    static constexpr const char* O_OVERPRINTING = "O_Overprinting";
    static constexpr const char* O_OVERPRINTING_OPTIMIZE = "O_OverprintingOptimize";
    static constexpr const char* O_NOZZLE_CHECK_PRINT = "O_NozzleCheckPrint";
    static constexpr const char* O_ADSORB_FAN_CTRL = "O_AdsorbFanCtrl";
    static constexpr const char* O_ADSORB_FAN_CTRL_5 = "O_AdsorbFanCtrl_5";
    static constexpr const char* O_PRINT_DIRECTION = "O_PrintDirection";
    static constexpr const char* O_SCAN_PAUSE_TIME = "O_ScanPauseTime";
    static constexpr const char* O_INK_TYPE = "O_InkType";
    static constexpr const char* O_DISCHARGE = "O_Discharge";
    static constexpr const char* O_AFTER_FEED = "O_AfterFeed";
    static constexpr const char* O_USE_HEADUNIT = "O_UseHeadunit";
    static constexpr const char* O_HEATER_STAND_BY = "O_HeaterStandBy";
    static constexpr const char* O_HEATER_OFF = "O_HeaterOff";
    static constexpr const char* O_UV_IRRADIATION = IfXmlModel::O_UV_IRRADIATION;
    static constexpr const char* O_HIGH_SPEED_IMAGE_PROCRSSING_ = "O_HighSpeedImageProcrssing_";
    static constexpr const char* O_HIGH_SPEED_IMAGE_PROCRSSING_00 = "O_HighSpeedImageProcrssing_00";
    static constexpr const char* O_HIGH_SPEED_IMAGE_PROCRSSING_01 = "O_HighSpeedImageProcrssing_01";
    static constexpr const char* O_HIGH_SPEED_IMAGE_PROCRSSING_02 = "O_HighSpeedImageProcrssing_02";
    static constexpr const char* O_HIGH_SPEED_IMAGE_PROCRSSING_03 = "O_HighSpeedImageProcrssing_03";
    static constexpr const char* O_DOT_SIZE = IfXmlModel::O_DOT_SIZE;
    static constexpr const char* O_DEF_DOT_SIZE = "O_DEF_DotSize";
    static constexpr const char* MIN_DOT_SIZE = IfXmlModel::MIN_DOT_SIZE;
    static constexpr const char* MAX_DOT_SIZE = "MAX_DotSize";
    static constexpr const char* O_HEAD_HEIGHT = IfXmlModel::O_HEAD_HEIGHT;
    static constexpr const char* MIN_HEAD_HEIGHT = IfXmlModel::MIN_HEAD_HEIGHT;
    static constexpr const char* MAX_HEAD_HEIGHT = "MAX_HeadHeight";
    static constexpr const char* O_DISTANCE_CORRECTION = "O_DistanceCorrection";
    static constexpr const char* O_SELECT_MASK_PATTERN = "O_SelectMaskPattern";
    static constexpr const char* O_SEQ_COLOR_PRINT = "O_SeqColorPrint";
    static constexpr const char* O_UV_ILLUMINATION_VALUE = "O_UvIlluminationValue";
    static constexpr const char* MAX_SCAN_PAUSE_TIME = "MAX_ScanPauseTime";
    static constexpr const char* D_FEED_CORRECTION = IfXmlModel::D_FEED_CORRECTION;
    static constexpr const char* D_PRE_HEATER_TEMP = IfXmlModel::D_PRE_HEATER_TEMP;
    static constexpr const char* D_PRINT_HEATER_TEMP = IfXmlModel::D_PRINT_HEATER_TEMP;
    static constexpr const char* D_AFTER_HEATER_TEMP = IfXmlModel::D_AFTER_HEATER_TEMP;
    static constexpr const char* D_MEDIA_FEED_SPEED = IfXmlModel::D_MEDIA_FEED_SPEED;
    static constexpr const char* MIN_FEED_CORRECTION = "MIN_FeedCorrection";
    static constexpr const char* MAX_FEED_CORRECTION = "MAX_FeedCorrection";
    static constexpr const char* MIN_PRE_HEATER_TEMP = "MIN_PreHeaterTemp";
    static constexpr const char* MAX_PRE_HEATER_TEMP = "MAX_PreHeaterTemp";
    static constexpr const char* MIN_PRINT_HEATER_TEMP = "MIN_PrintHeaterTemp";
    static constexpr const char* MAX_PRINT_HEATER_TEMP = "MAX_PrintHeaterTemp";
    static constexpr const char* MIN_AFTER_HEATER_TEMP = "MIN_AfterHeaterTemp";
    static constexpr const char* MAX_AFTER_HEATER_TEMP = "MAX_AfterHeaterTemp";
    static constexpr const char* MIN_MEDIA_FEED_SPEED = "MIN_MediaFeedSpeed";
    static constexpr const char* MAX_MEDIA_FEED_SPEED = "MAX_MediaFeedSpeed";
    static constexpr const char* C_DEFAULT_RGB_PROFILE = "C_DefaultRgbProfile";
    static constexpr const char* C_DEFAULT_CMYK_PROFILE = "C_DefaultCmykProfile";
    static constexpr const char* E_CPSI_MEM_LEVEL = "E_CpsiMemLevel";
    static constexpr const char* MAX_MEDIA_SCAN_SIZE = "MAX_MediaScanSize";
    static constexpr const char* FF_MARGIN = "FF_Margin";
    static constexpr const char* A_TWIN_ROLL = "A_TwinRoll";
    static constexpr const char* A_POSITION_ADJUSTMENT_LED = "A_PositionAdjustmentLED";
    static constexpr const char* A_POSITION_ADJUSTMENT_REGISTER_MARK = "A_PositionAdjustmentRegisterMark";
    static constexpr const char* AREA_SCAN = "AreaScan";
    static constexpr const char* AREA_FEED = "AreaFeed";
    static constexpr const char* AREA_DISP_ORG_LT = "AreaDispOrgLT";

    // The set of a model by its class name, "PropModel" + code + sub code, with the model item:
    // loaded and filled as described above. Raises ClassNotFoundException for a model code that
    // has no class; what construction raises passes through.
    static std::shared_ptr<AbPropModel> newInstance(const ModelItem& item);
    // "PropModel" + code + sub code.
    static QString getClassName(const ModelItem& item);

    ~AbPropModel() override;

    // The keys' typed reads, for both the set's readers and the documents.
    bool getBoolean(const QString& key) const override { return AbTextProperty::getBoolean(key); }
    double getDouble(const QString& key) const override { return AbTextProperty::getDouble(key); }
    qint32 getInteger(const QString& key) const override { return AbTextProperty::getInteger(key); }

    // The set is never written: a file in the Env folder is only read (also when it is of an
    // older version). A save does nothing and succeeds.
    bool _saveProperty(const QString& path) override;
    using AbTextProperty::_saveProperty;

    const ModelItem& getModelItem() const { return i_itmModel; }

    // --- derived answers, in slot order
    // Number of true keys among "D_PreHeaterTemp", "D_PrintHeaterTemp", "D_AfterHeaterTemp".
    virtual int getAppliableHeaterCount() const;
    virtual QString getDefaultCmykProfileName() const;
    virtual QString getDefaultRgbProfileName() const;
    // "O_DEF_DotSize" split at ","; empty when absent, empty or malformed (a malformed element
    // is reported to the program-wide handler).
    QList<qint32> getDotSizeDefault() const override;
    // "F_DuplexPrintVersoProfile" as rows of five; elements beyond the last whole row are
    // ignored; empty when absent, empty or malformed.
    virtual QList<QList<qint32>> getDuplexPrintVersoProfile() const;
    // 2 with a print heater, else 1 with a pre-heater, else 0; one more for each of the after
    // and the external heater.
    virtual int getHeaterStatusCount() const;
    // "O_HighSpeedImageProcrssing_" + inner code; false when absent.
    virtual bool getHighSpeedImageProcrssing(const QString& innerCode) const;
    QString getModelCode() const override;
    QString getModelSubCode() const override;
    virtual QStringList getUvIlluminationString() const;
    QList<qint32> getUvIlluminationValue() const override;
    // True when the application runs on the Kiv engine core (colour replacement, special
    // colour sets, UV irradiation, clear ink and smooth gradation need it).
    bool isColorReplaceable() const override;
    // Any of "D_FeedCorrection" and the three heater keys ("D_MediaFeedSpeed" does not count).
    virtual bool isDeviceAdjustable() const;
    virtual bool isFlat() const;
    // Any of the three heater "D_" keys.
    virtual bool isHeaterAdjustable() const;
    // "F_AutoSpecialColorComposition" and "F_Composition".
    virtual bool isLayeredCompositionable() const;
    // True for every model.
    virtual bool isPagesJobEditable() const;
    virtual bool isSeparationable() const;
    // "F_AutoSpecialColorComposition" and not "F_Composition".
    virtual bool isSimultaneouslyCompositionable() const;
    virtual bool isVertical() const;

protected:
    explicit AbPropModel(const ModelItem& item);
    AbPropModel(const AbPropModel& other) = default;

    // The list keys, written unconditionally (the model defaults call them for absent keys).
    virtual void _setDotSizeDefault(const QList<qint32>& sizes);
    virtual void _setDuplexPrintVersoProfile(const QList<QList<qint32>>& rows);
    virtual void _setUvIlluminationValue(const QList<qint32>& levels);

    // Fills every absent key of a model class's compiled defaults (PropModelTable); the list
    // keys through the list setters.
    void _fillModelDefaults(const QString& modelKey);

    // A list key split at "," into ints; empty when absent or empty; a malformed element is
    // reported to the program-wide handler and gives an empty list.
    QList<qint32> _getIntList(const char* key) const;

    ModelItem i_itmModel;

private:
    bool _any(std::initializer_list<const char*> keys) const;
};

} // namespace rip
