#include "rip/properties/PropModelTable.h"

#include "rip/literal/PrinterModels.h"
#include "rip/properties/AbPropModel.h"

#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace rip {

namespace {

using Kind = PropModelTable::Kind;

struct Line {
    const char* key;
    Kind kind;
    const char* values;
};

const char* const ALL_OTHERS = "*";
const char* const ABSENT = "absent";

// "Is_Vertical" comes from the family of the model class (below).
const Line LINES[] = {
    {AbPropModel::CMD_VXL_LEVEL, Kind::Int, "3: 010501 010502 013301 013302 013303 020501; 2: *"},
    {AbPropModel::F_PANELING, Kind::Bool, "false: 030201 030202 030203 030204 040201 040202 040203; true: *"},
    {AbPropModel::F_TILING, Kind::Bool,
        "false: 030201 030202 030203 030204 040201 040202 040203 060101 060102 060103 060104 060105 060106 "
        "060201; "
        "true: *"},
    {AbPropModel::F_EDGE_EXTEND, Kind::Bool,
        "false: 020201 020202 020203 020301 020501 030201 030202 030203 030204 040201 040202 040203 070101; "
        "true: *"},
    {AbPropModel::F_SEPARATION, Kind::Bool, "true: 010201 010401; false: *"},
    {AbPropModel::F_CONDITION_PRINT, Kind::Bool,
        "false: 030201 030202 030203 030204 040201 040202 040203; "
        "true: *"},
    {AbPropModel::F_COMPOSITION, Kind::Bool,
        "true: 040202 060101 060102 060103 060104 060105 060106 060201; "
        "false: *"},
    {AbPropModel::F_AUTO_DISCHARGE_COMPOSITION, Kind::Bool, "true: 030204 040203; false: *"},
    {AbPropModel::F_BORDER, Kind::Bool, "false: 030201 030202 030203 030204 040201 040202 040203; true: *"},
    {AbPropModel::F_INK_USED, Kind::Bool, "true: *"},
    {AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION, Kind::Bool,
        "true: 010302 010501 010502 013301 013302 013303 040202 050101 050201 060101 060102 060103 060104 "
        "060105 060106 060201; "
        "false: *"},
    {AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION_QUALITY, Kind::Bool,
        "true: 010302 010501 010502 013301 013302 013303; "
        "false: *"},
    {AbPropModel::F_OVER_PRINT_COLOR_SPECIFICATION, Kind::Bool, "true: 013301 013302 013303; false: *"},
    {AbPropModel::F_AUTO_POWER_OFF, Kind::Bool, "true: 010501 010502 013301 013302 013303; false: *"},
    {AbPropModel::F_DUPLEX_PRINT, Kind::Bool, "false: *"},
    {AbPropModel::F_CUTTING, Kind::Bool, "true: 013302; false: *"},
    {AbPropModel::F_END_OPERATION, Kind::Bool, "true: 060201; false: *"},
    {AbPropModel::F_WAVEFORM, Kind::Bool, "true: 013301 013302 013303; false: *"},
    {AbPropModel::P_1284, Kind::Bool, "true: 010201; false: *"},
    {AbPropModel::P_1394, Kind::Bool,
        "false: 010201 010501 010502 013301 013302 013303 020501 050201 060105 060201; "
        "true: *"},
    {AbPropModel::P_USB_PARA, Kind::Bool, "false: *"},
    {AbPropModel::P_FILE, Kind::Bool, "true: *"},
    {AbPropModel::P_USB2, Kind::Bool,
        "true: 010501 010502 013301 013302 013303 020501 050201 060105 060201 070101; "
        "false: *"},
    {AbPropModel::S_MEDIA_SIZE, Kind::Bool,
        "false: 010201 030201 030202 030203 030204 040201 040202 040203 060101 060102 060103 060104 060105 "
        "060106 060201; "
        "true: *"},
    {AbPropModel::S_MEDIA_POS, Kind::Bool, "true: 010302 010501 010502 013301 013302 013303 020501; false: *"},
    {AbPropModel::S_LED_POINTER, Kind::Bool, "true: 040201 040202 040203 060101 060106; false: *"},
    {AbPropModel::S_PRE_HEATER, Kind::Bool,
        "true: 010301 010302 010501 010502 013301 013302 013303 020501; "
        "false: *"},
    {AbPropModel::S_PRINT_HEATER, Kind::Bool,
        "true: 010301 010302 010501 010502 013301 013302 013303 020501 040201 040202 040203; "
        "false: *"},
    {AbPropModel::S_AFTER_HEATER, Kind::Bool, "true: 010501 010502 013301 013302 013303 020501; false: *"},
    {AbPropModel::S_EXTERNAL_HEATER, Kind::Bool, "false: *"},
    {AbPropModel::S_HEAD_WIPER, Kind::Bool,
        "false: 010201 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "true: *"},
    {AbPropModel::O_FAST_PRINT, Kind::Bool, "true: *"},
    {AbPropModel::O_MEDIA_CUT, Kind::Bool,
        "true: 010201 010301 010302 010401 010501 010502 012201 013301 013302 013303; "
        "false: *"},
    {AbPropModel::O_OVERPRINTING, Kind::Bool, "true: *"},
    {AbPropModel::O_OVERPRINTING_OPTIMIZE, Kind::Bool,
        "false: 010201 010401 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "true: *"},
    {AbPropModel::O_NOZZLE_CHECK_PRINT, Kind::Bool, "true: 020201 020202 020203 020301 070101; false: *"},
    {AbPropModel::O_ADSORB_FAN_CTRL, Kind::Bool, "true: 010302; false: *"},
    {AbPropModel::O_ADSORB_FAN_CTRL_5, Kind::Bool, "true: 010501 010502 013301 013302 013303; false: *"},
    {AbPropModel::O_PRINT_DIRECTION, Kind::Bool, "false: 050101 060101 060102 060103 060104 060106; true: *"},
    {AbPropModel::O_SCAN_PAUSE_TIME, Kind::Bool,
        "false: 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "true: *"},
    {AbPropModel::O_INK_TYPE, Kind::Bool, "true: 010401 020201 020202 020203 020301 070101; false: *"},
    {AbPropModel::O_DISCHARGE, Kind::Bool, "true: 030204 040203; false: *"},
    {AbPropModel::O_AFTER_FEED, Kind::Bool, "true: 050101 050201 060102; false: *"},
    {AbPropModel::O_USE_HEADUNIT, Kind::Bool, "true: 010501 010502 020501; false: *"},
    {AbPropModel::O_HEATER_STAND_BY, Kind::Bool, "true: 010501 010502 013301 013302 013303 020501; false: *"},
    {AbPropModel::O_HEATER_OFF, Kind::Bool, "true: 010501 010502 013301 013302 013303 020501; false: *"},
    {AbPropModel::O_UV_IRRADIATION, Kind::Bool,
        "true: 050101 050201 060101 060102 060105 060106 060201; "
        "false: *"},
    {AbPropModel::O_HIGH_SPEED_IMAGE_PROCRSSING_00, Kind::Bool,
        "absent: 010302 010501 010502 012201 013301 013302 013303 020203 020301 020501 040202 050201 060105 "
        "060201 070101; "
        "false: *"},
    {AbPropModel::O_DOT_SIZE, Kind::Bool, "true: 020501 060105; false: *"},
    {AbPropModel::O_HEAD_HEIGHT, Kind::Bool, "true: 060201; false: *"},
    {AbPropModel::O_DISTANCE_CORRECTION, Kind::Bool, "true: 060105 060106; false: *"},
    {AbPropModel::O_SELECT_MASK_PATTERN, Kind::Bool, "false: *"},
    {AbPropModel::D_FEED_CORRECTION, Kind::Bool,
        "false: 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "true: *"},
    {AbPropModel::D_PRE_HEATER_TEMP, Kind::Bool,
        "true: 010301 010302 010501 010502 013301 013302 013303 020501; "
        "false: *"},
    {AbPropModel::D_PRINT_HEATER_TEMP, Kind::Bool,
        "true: 010301 010302 010501 010502 013301 013302 013303 020501 040201 040202 040203; "
        "false: *"},
    {AbPropModel::D_AFTER_HEATER_TEMP, Kind::Bool, "true: 010501 010502 013301 013302 013303 020501; false: *"},
    {AbPropModel::D_MEDIA_FEED_SPEED, Kind::Bool, "true: 010501 010502 013301 013302 013303 020501; false: *"},
    {AbPropModel::C_DEFAULT_RGB_PROFILE, Kind::Text, "sRGB.icm: *"},
    {AbPropModel::C_DEFAULT_CMYK_PROFILE, Kind::Text,
        "ZorvikCMYK.icm: 010201 010401 012201 020201 020202 020203 020301 020501 040201 040203 070101; "
        "WideZorvikCMYK.icm: *"},
    {AbPropModel::MIN_FEED_CORRECTION, Kind::Int,
        "-100: 010201 010401 020201 020202 020203 020301 030201 030202 030203 030204 070101; "
        "absent: 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "-255: *"},
    {AbPropModel::MAX_FEED_CORRECTION, Kind::Int,
        "100: 010201 010401 020201 020202 020203 020301 030201 030202 030203 030204 070101; "
        "absent: 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "255: *"},
    {AbPropModel::MAX_SCAN_PAUSE_TIME, Kind::Double,
        "absent: 050101 050201 060101 060102 060103 060104 060105 060106 060201; "
        "19.9: 010501 010502 013301 013302 013303 020501; "
        "9.9: *"},
    {AbPropModel::E_CPSI_MEM_LEVEL, Kind::Int, "0: *"},
    {AbPropModel::MAX_MEDIA_SCAN_SIZE, Kind::Int,
        "1600: 010301 012201 020201 020202 020203 020301 020501; "
        "1620: 013301 013302 013303; "
        "2500: 010302 010501; "
        "1800: 010401 070101; "
        "1300: 010201; "
        "3290: 010502; "
        "1100: 050101; "
        "1610: 050201; "
        "absent: *"},
    {AbPropModel::FF_MARGIN, Kind::Int,
        "50: 010301 010302 010501 010502 012201 013301 013302 013303 020501; "
        "100: 010401 020201 020202 020203 020301 050101 050201 070101; "
        "0: 010201; "
        "absent: *"},
    {AbPropModel::A_TWIN_ROLL, Kind::Bool,
        "absent: 030201 030202 030203 030204 040201 040202 040203 060101 060102 060103 060104 060105 060106 "
        "060201; "
        "true: 010302 010501 010502; "
        "false: *"},
    {AbPropModel::MIN_PRE_HEATER_TEMP, Kind::Int,
        "20: 010301 010302 010501 010502 013301 013302 013303 020501; "
        "absent: *"},
    {AbPropModel::MAX_PRE_HEATER_TEMP, Kind::Int,
        "60: 010301 010302 010501 010502 020501; "
        "50: 013301 013302 013303; "
        "absent: *"},
    {AbPropModel::MIN_PRINT_HEATER_TEMP, Kind::Int,
        "20: 010301 010302 010501 010502 013301 013302 013303 020501 040201 040202 040203; "
        "absent: *"},
    {AbPropModel::MAX_PRINT_HEATER_TEMP, Kind::Int,
        "60: 010301 010302 010501 010502 020501 040201 040202 040203; "
        "50: 013301 013302 013303; "
        "absent: *"},
    {AbPropModel::O_HIGH_SPEED_IMAGE_PROCRSSING_01, Kind::Bool,
        "false: 010302 012201 020203 020301 020501 040202 050201 060105 060201 070101; "
        "true: 010501 010502 013301 013302 013303; "
        "absent: *"},
    {AbPropModel::O_HIGH_SPEED_IMAGE_PROCRSSING_02, Kind::Bool,
        "false: 010302 012201 013301 013302 013303 020203 020301 020501 040202 050201 060105 060201 070101; "
        "true: 010501 010502; "
        "absent: *"},
    {AbPropModel::MIN_AFTER_HEATER_TEMP, Kind::Int, "20: 010501 010502 013301 013302 013303 020501; absent: *"},
    {AbPropModel::MAX_AFTER_HEATER_TEMP, Kind::Int,
        "50: 013301 013302 013303; "
        "75: 010501 010502; "
        "70: 020501; "
        "absent: *"},
    {AbPropModel::MIN_MEDIA_FEED_SPEED, Kind::Int, "10: 010501 010502 013301 013302 013303 020501; absent: *"},
    {AbPropModel::MAX_MEDIA_FEED_SPEED, Kind::Int, "200: 010501 010502 013301 013302 013303 020501; absent: *"},
    {AbPropModel::F_DUPLEX_PRINT_VERSO_PROFILE, Kind::Rows,
        "1,360,360,1,1/1,360,180,1,1/1,360,360,2,1/1,360,180,2,1/2,360,360,1,1/2,360,180,1,1/2,360,360,2,1/"
        "2,360,180,2,1/2,360,360,1,2/2,360,180,1,2/2,360,360,2,2/2,360,180,2,2: 010502; "
        "absent: *"},
    {AbPropModel::O_HIGH_SPEED_IMAGE_PROCRSSING_03, Kind::Bool, "false: 013301 013302 013303; absent: *"},
    {AbPropModel::O_DEF_DOT_SIZE, Kind::IntList, "1,2,4: 020501 060105; absent: *"},
    {AbPropModel::MIN_DOT_SIZE, Kind::Int, "1: 020501 060105; absent: *"},
    {AbPropModel::MAX_DOT_SIZE, Kind::Int, "12: 020501 060105; absent: *"},
    {AbPropModel::A_POSITION_ADJUSTMENT_LED, Kind::Bool,
        "false: 030201 030202 060101 060102 060103 060104 060105 060106 060201; "
        "true: 030203 030204 040201 040202 040203; "
        "absent: *"},
    {AbPropModel::A_POSITION_ADJUSTMENT_REGISTER_MARK, Kind::Bool,
        "false: 030201 030202 030203 030204 040201 040202 040203 060102 060103 060104 060105 060201; "
        "true: 060101 060106; "
        "absent: *"},
    {AbPropModel::O_SEQ_COLOR_PRINT, Kind::Bool,
        "false: 030201 030202 030203 030204 040201 040202 040203 060101 060102 060103 060104 060105 060106 "
        "060201; "
        "absent: *"},
    {AbPropModel::AREA_SCAN, Kind::Int,
        "1860: 030201 030202 030203 030204; "
        "610: 040201 040202 040203; "
        "605: 060101 060102 060106; "
        "1605: 060105 060201; "
        "1300: 060103; "
        "1600: 060104; "
        "absent: *"},
    {AbPropModel::AREA_FEED, Kind::Int,
        "1010: 030201 030202 030203 030204; "
        "420: 040201 040202 040203; "
        "505: 060101 060102 060106; "
        "2600: 060103 060104; "
        "3110: 060105 060201; "
        "absent: *"},
    {AbPropModel::AREA_DISP_ORG_LT, Kind::Bool,
        "false: 030201 030202 030203 030204 040201 040202 040203 060101 060102 060103 060104 060105 060106 "
        "060201; "
        "absent: *"},
    {AbPropModel::O_UV_ILLUMINATION_VALUE, Kind::IntList,
        "50,75,100: 050101 060101 060102; "
        "40,60,100: 050201 060105 060201; "
        "50,54,57,60,64,67,70,74,77,80,84,87,90,94,97,100: 060106; "
        "absent: *"},
    {AbPropModel::MIN_HEAD_HEIGHT, Kind::Double, "0.1: 060201; absent: *"},
    {AbPropModel::MAX_HEAD_HEIGHT, Kind::Int, "50: 060201; absent: *"},
};

// One group of a line: its value ("absent" made null) and the models it names, or "*".
struct Group {
    QString value;
    QStringList models;
};

QList<Group> groupsOf(const Line& line)
{
    QList<Group> groups;
    for (const QString& group : QString::fromLatin1(line.values).split(QStringLiteral("; "))) {
        const qsizetype colon = group.lastIndexOf(QStringLiteral(": "));
        if (colon < 0)
            throw std::logic_error(std::string("model table: malformed line of ") + line.key);
        const QString value = group.left(colon);
        groups.append({value == QLatin1String(ABSENT) ? QString() : value,
                       group.mid(colon + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return groups;
}

bool isOthers(const Group& group)
{
    return group.models == QStringList{QString::fromLatin1(ALL_OTHERS)};
}

// The value of one line for one model: the text of the first group that names the model, else
// of the "*" group; null when that is "absent" or there is no "*" group.
QString valueFor(const Line& line, const QString& modelKey)
{
    QString others;
    for (const Group& group : groupsOf(line)) {
        if (isOthers(group))
            others = group.value;
        else if (group.models.contains(modelKey))
            return group.value;
    }
    return others;
}

QHash<QString, QList<PropModelTable::Default>> buildDefaults()
{
    QHash<QString, QList<PropModelTable::Default>> all;
    for (const PrinterModels::Row& model : PrinterModels::getRows()) {
        const QString key = model.getKey();
        QList<PropModelTable::Default>& defaults = all[key];
        for (const Line& line : LINES) {
            const QString value = valueFor(line, key);
            if (!value.isNull())
                defaults.append({QString::fromLatin1(line.key), line.kind, value});
        }
    }
    return all;
}

} // namespace

QStringList PropModelTable::getNamedModelKeys()
{
    QStringList keys;
    for (const Line& line : LINES)
        for (const Group& group : groupsOf(line))
            if (!isOthers(group))
                keys.append(group.models);
    keys.removeDuplicates();
    return keys;
}

QList<PropModelTable::Default> PropModelTable::getDefaults(const QString& modelKey)
{
    static const QHash<QString, QList<Default>> c_defaults = buildDefaults();
    return c_defaults.value(modelKey);
}

} // namespace rip
