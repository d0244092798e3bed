/*
 * Checks the capability settings of the printer models against a second, hand-written table. The
 * expected values are kept by column, one cell per model, and are cut into cells that are matched
 * by position with the list of model codes. For each code a settings object is created and its
 * stored text, typed getters, key set and derived answers are compared with the cells. Further
 * tests cover unknown codes, agreement with the program's other per-model tables, and files in the
 * env folder that override single keys or hold malformed lists.
 */
#include "PrinterSettingsTestSupport.h"

#include "rip/instance/ClassUtil.h"
#include "rip/literal/PrinterModels.h"
#include "rip/properties/ModelItem.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropModelTable.h"
#include "rip/properties/PropSetup.h"
#include "rip/stat/AppStat.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using namespace rip;

namespace {

// The expected model capability table, kept apart from the program's own and written out column
// by column: one column per model, the models in this order, grouped by product line.
const char* const MODELS =
    "010201 010301 010302 010401 010501 010502 012201 013301 013302 013303 | 020201 020202 020203 020301 020501 | "
    "030201 030202 030203 030204 | 040201 040202 040203 | 050101 050201 | "
    "060101 060102 060103 060104 060105 060106 060201 | 070101";

// Decides how a column is cut into cells and which getters are checked. List is a row of integers
// separated by commas; Rows is the same text read in groups of five.
enum class Type { Bool, Int, Double, Text, List, Rows };

// Bool columns: one character per model, 1 true, 0 false, - absent (blanks only group them).
// The other columns: one word per model, - absent ("|" only groups them).
struct Column {
    const char* key;
    Type type;
    const char* values;
};

// "-" and 0 are different expectations: "-" means that the key must not be stored, 0 that it is
// stored as "false". In O_HighSpeedImageProcrssing_00, which begins "00-0", the third model,
// 010302, has no such key while its neighbours store false. Both read as false through getBoolean,
// so only the check for the key tells them apart.
const Column COLUMNS[] = {
    {"Is_Vertical", Type::Bool, "1111111111 11111 0000 000 11 0000000 1"},
    {"Cmd_VXL_Level", Type::Int, "2 2 2 2 3 3 2 3 3 3 | 2 2 2 2 3 | 2 2 2 2 | 2 2 2 | 2 2 | 2 2 2 2 2 2 2 | 2"},
    {"F_Paneling", Type::Bool, "1111111111 11111 0000 000 11 1111111 1"},
    {"F_Tiling", Type::Bool, "1111111111 11111 0000 000 11 0000000 1"},
    {"F_EdgeExtend", Type::Bool, "1111111111 00000 0000 000 11 1111111 0"},
    {"F_Separation", Type::Bool, "1001000000 00000 0000 000 00 0000000 0"},
    {"F_ConditionPrint", Type::Bool, "1111111111 11111 0000 000 11 1111111 1"},
    {"F_Composition", Type::Bool, "0000000000 00000 0000 010 00 1111111 0"},
    {"F_AutoDischargeComposition", Type::Bool, "0000000000 00000 0001 001 00 0000000 0"},
    {"F_Border", Type::Bool, "1111111111 11111 0000 000 11 1111111 1"},
    {"F_InkUsed", Type::Bool, "1111111111 11111 1111 111 11 1111111 1"},
    {"F_AutoSpecialColorComposition", Type::Bool, "0010110111 00000 0000 010 11 1111111 0"},
    {"F_AutoSpecialColorCompositionQuality", Type::Bool, "0010110111 00000 0000 000 00 0000000 0"},
    {"F_OverPrintColorSpecification", Type::Bool, "0000000111 00000 0000 000 00 0000000 0"},
    {"F_AutoPowerOff", Type::Bool, "0000110111 00000 0000 000 00 0000000 0"},
    {"F_DuplexPrint", Type::Bool, "0000000000 00000 0000 000 00 0000000 0"},
    {"F_Cutting", Type::Bool, "0000000010 00000 0000 000 00 0000000 0"},
    {"F_End_Operation", Type::Bool, "0000000000 00000 0000 000 00 0000001 0"},
    {"F_Waveform", Type::Bool, "0000000111 00000 0000 000 00 0000000 0"},
    {"P_1284", Type::Bool, "1000000000 00000 0000 000 00 0000000 0"},
    {"P_1394", Type::Bool, "0111001000 11110 1111 111 10 1111010 1"},
    {"P_USB_PARA", Type::Bool, "0000000000 00000 0000 000 00 0000000 0"},
    {"P_FILE", Type::Bool, "1111111111 11111 1111 111 11 1111111 1"},
    {"P_USB2", Type::Bool, "0000110111 00001 0000 000 01 0000101 1"},
    {"S_MediaSize", Type::Bool, "0111111111 11111 0000 000 11 0000000 1"},
    {"S_MediaPos", Type::Bool, "0010110111 00001 0000 000 00 0000000 0"},
    {"S_LEDPointer", Type::Bool, "0000000000 00000 0000 111 00 1000010 0"},
    {"S_PreHeater", Type::Bool, "0110110111 00001 0000 000 00 0000000 0"},
    {"S_PrintHeater", Type::Bool, "0110110111 00001 0000 111 00 0000000 0"},
    {"S_AfterHeater", Type::Bool, "0000110111 00001 0000 000 00 0000000 0"},
    {"S_ExternalHeater", Type::Bool, "0000000000 00000 0000 000 00 0000000 0"},
    {"S_HeadWiper", Type::Bool, "0111111111 11111 1111 111 00 0000000 1"},
    {"O_FastPrint", Type::Bool, "1111111111 11111 1111 111 11 1111111 1"},
    {"O_MediaCut", Type::Bool, "1111111111 00000 0000 000 00 0000000 0"},
    {"O_Overprinting", Type::Bool, "1111111111 11111 1111 111 11 1111111 1"},
    {"O_OverprintingOptimize", Type::Bool, "0110111111 11111 1111 111 00 0000000 1"},
    {"O_NozzleCheckPrint", Type::Bool, "0000000000 11110 0000 000 00 0000000 1"},
    {"O_AdsorbFanCtrl", Type::Bool, "0010000000 00000 0000 000 00 0000000 0"},
    {"O_AdsorbFanCtrl_5", Type::Bool, "0000110111 00000 0000 000 00 0000000 0"},
    {"O_PrintDirection", Type::Bool, "1111111111 11111 1111 111 01 0000101 1"},
    {"O_ScanPauseTime", Type::Bool, "1111111111 11111 1111 111 00 0000000 1"},
    {"O_InkType", Type::Bool, "0001000000 11110 0000 000 00 0000000 1"},
    {"O_Discharge", Type::Bool, "0000000000 00000 0001 001 00 0000000 0"},
    {"O_AfterFeed", Type::Bool, "0000000000 00000 0000 000 11 0100000 0"},
    {"O_UseHeadunit", Type::Bool, "0000110000 00001 0000 000 00 0000000 0"},
    {"O_HeaterStandBy", Type::Bool, "0000110111 00001 0000 000 00 0000000 0"},
    {"O_HeaterOff", Type::Bool, "0000110111 00001 0000 000 00 0000000 0"},
    {"O_UvIrradiation", Type::Bool, "0000000000 00000 0000 000 11 1100111 0"},
    {"O_HighSpeedImageProcrssing_00", Type::Bool, "00-0------ 00--- 0000 0-0 0- 0000-0- -"},
    {"O_HighSpeedImageProcrssing_01", Type::Bool, "--0-110111 --000 ---- -0- -0 ----0-0 0"},
    {"O_HighSpeedImageProcrssing_02", Type::Bool, "--0-110000 --000 ---- -0- -0 ----0-0 0"},
    {"O_HighSpeedImageProcrssing_03", Type::Bool, "-------000 ----- ---- --- -- ------- -"},
    {"O_DotSize", Type::Bool, "0000000000 00001 0000 000 00 0000100 0"},
    {"O_Head_Height", Type::Bool, "0000000000 00000 0000 000 00 0000001 0"},
    {"O_DistanceCorrection", Type::Bool, "0000000000 00000 0000 000 00 0000110 0"},
    {"O_SelectMaskPattern", Type::Bool, "0000000000 00000 0000 000 00 0000000 0"},
    {"D_FeedCorrection", Type::Bool, "1111111111 11111 1111 111 00 0000000 1"},
    {"D_PreHeaterTemp", Type::Bool, "0110110111 00001 0000 000 00 0000000 0"},
    {"D_PrintHeaterTemp", Type::Bool, "0110110111 00001 0000 111 00 0000000 0"},
    {"D_AfterHeaterTemp", Type::Bool, "0000110111 00001 0000 000 00 0000000 0"},
    {"D_MediaFeedSpeed", Type::Bool, "0000110111 00001 0000 000 00 0000000 0"},
    {"C_DefaultRgbProfile", Type::Text,
     "sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm | "
     "sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm | sRGB.icm sRGB.icm sRGB.icm sRGB.icm | sRGB.icm sRGB.icm sRGB.icm | "
     "sRGB.icm sRGB.icm | sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm sRGB.icm | sRGB.icm"},
    {"C_DefaultCmykProfile", Type::Text,
     "ZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm ZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm "
     "ZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm | "
     "ZorvikCMYK.icm ZorvikCMYK.icm ZorvikCMYK.icm ZorvikCMYK.icm ZorvikCMYK.icm | "
     "WideZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm | "
     "ZorvikCMYK.icm WideZorvikCMYK.icm ZorvikCMYK.icm | WideZorvikCMYK.icm WideZorvikCMYK.icm | "
     "WideZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm WideZorvikCMYK.icm "
     "WideZorvikCMYK.icm WideZorvikCMYK.icm | ZorvikCMYK.icm"},
    {"MIN_FeedCorrection", Type::Int,
     "-100 -255 -255 -100 -255 -255 -255 -255 -255 -255 | -100 -100 -100 -100 -255 | -100 -100 -100 -100 | "
     "-255 -255 -255 | - - | - - - - - - - | -100"},
    {"MAX_FeedCorrection", Type::Int,
     "100 255 255 100 255 255 255 255 255 255 | 100 100 100 100 255 | 100 100 100 100 | 255 255 255 | - - | "
     "- - - - - - - | 100"},
    {"MAX_ScanPauseTime", Type::Double,
     "9.9 9.9 9.9 9.9 19.9 19.9 9.9 19.9 19.9 19.9 | 9.9 9.9 9.9 9.9 19.9 | 9.9 9.9 9.9 9.9 | 9.9 9.9 9.9 | - - | "
     "- - - - - - - | 9.9"},
    {"E_CpsiMemLevel", Type::Int, "0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 | 0 0 0 0 | 0 0 0 | 0 0 | 0 0 0 0 0 0 0 | 0"},
    {"MAX_MediaScanSize", Type::Int,
     "1300 1600 2500 1800 2500 3290 1600 1620 1620 1620 | 1600 1600 1600 1600 1600 | - - - - | - - - | 1100 1610 | "
     "- - - - - - - | 1800"},
    {"FF_Margin", Type::Int, "0 50 50 100 50 50 50 50 50 50 | 100 100 100 100 50 | - - - - | - - - | 100 100 | - - - - - - - | 100"},
    {"A_TwinRoll", Type::Bool, "0010110000 00000 ---- --- 00 ------- 0"},
    {"MIN_PreHeaterTemp", Type::Int, "- 20 20 - 20 20 - 20 20 20 | - - - - 20 | - - - - | - - - | - - | - - - - - - - | -"},
    {"MAX_PreHeaterTemp", Type::Int, "- 60 60 - 60 60 - 50 50 50 | - - - - 60 | - - - - | - - - | - - | - - - - - - - | -"},
    {"MIN_PrintHeaterTemp", Type::Int,
     "- 20 20 - 20 20 - 20 20 20 | - - - - 20 | - - - - | 20 20 20 | - - | - - - - - - - | -"},
    {"MAX_PrintHeaterTemp", Type::Int,
     "- 60 60 - 60 60 - 50 50 50 | - - - - 60 | - - - - | 60 60 60 | - - | - - - - - - - | -"},
    {"MIN_AfterHeaterTemp", Type::Int, "- - - - 20 20 - 20 20 20 | - - - - 20 | - - - - | - - - | - - | - - - - - - - | -"},
    {"MAX_AfterHeaterTemp", Type::Int, "- - - - 75 75 - 50 50 50 | - - - - 70 | - - - - | - - - | - - | - - - - - - - | -"},
    {"MIN_MediaFeedSpeed", Type::Int, "- - - - 10 10 - 10 10 10 | - - - - 10 | - - - - | - - - | - - | - - - - - - - | -"},
    {"MAX_MediaFeedSpeed", Type::Int,
     "- - - - 200 200 - 200 200 200 | - - - - 200 | - - - - | - - - | - - | - - - - - - - | -"},
    {"F_DuplexPrintVersoProfile", Type::Rows,
     "- - - - - 1,360,360,1,1,1,360,180,1,1,1,360,360,2,1,1,360,180,2,1,2,360,360,1,1,2,360,180,1,1,"
     "2,360,360,2,1,2,360,180,2,1,2,360,360,1,2,2,360,180,1,2,2,360,360,2,2,2,360,180,2,2 - - - - | "
     "- - - - - | - - - - | - - - | - - | - - - - - - - | -"},
    {"O_DEF_DotSize", Type::List, "- - - - - - - - - - | - - - - 1,2,4 | - - - - | - - - | - - | - - - - 1,2,4 - - | -"},
    {"MIN_DotSize", Type::Int, "- - - - - - - - - - | - - - - 1 | - - - - | - - - | - - | - - - - 1 - - | -"},
    {"MAX_DotSize", Type::Int, "- - - - - - - - - - | - - - - 12 | - - - - | - - - | - - | - - - - 12 - - | -"},
    {"A_PositionAdjustmentLED", Type::Bool, "---------- ----- 0011 111 -- 0000000 -"},
    {"A_PositionAdjustmentRegisterMark", Type::Bool, "---------- ----- 0000 000 -- 1000010 -"},
    {"O_SeqColorPrint", Type::Bool, "---------- ----- 0000 000 -- 0000000 -"},
    {"AreaScan", Type::Int,
     "- - - - - - - - - - | - - - - - | 1860 1860 1860 1860 | 610 610 610 | - - | 605 605 1300 1600 1605 605 1605 | -"},
    {"AreaFeed", Type::Int,
     "- - - - - - - - - - | - - - - - | 1010 1010 1010 1010 | 420 420 420 | - - | 505 505 2600 2600 3110 505 3110 | -"},
    {"AreaDispOrgLT", Type::Bool, "---------- ----- 0000 000 -- 0000000 -"},
    {"O_UvIlluminationValue", Type::List,
     "- - - - - - - - - - | - - - - - | - - - - | - - - | 50,75,100 40,60,100 | "
     "50,75,100 50,75,100 - - 40,60,100 50,54,57,60,64,67,70,74,77,80,84,87,90,94,97,100 40,60,100 | -"},
    {"MIN_HeadHeight", Type::Double, "- - - - - - - - - - | - - - - - | - - - - | - - - | - - | - - - - - - 0.1 | -"},
    {"MAX_HeadHeight", Type::Int, "- - - - - - - - - - | - - - - - | - - - - | - - - | - - | - - - - - - 50 | -"},
};

// The answers derived from the keys, per model.
struct Derived {
    const char* name;
    const char* values;
};

// These answers are not all plain sums or copies of a key. 010301 has a pre-heater and a print
// heater and counts 2 in both heater rows, but the 0402 models, with S_PrintHeater alone, have a
// status count of 2 and an appliable count of 1. Boolean answers are written as 0 and 1.
const Derived DERIVED[] = {
    {"getHeaterStatusCount", "0 2 2 0 3 3 0 3 3 3 | 0 0 0 0 3 | 0 0 0 0 | 2 2 2 | 0 0 | 0 0 0 0 0 0 0 | 0"},
    {"getAppliableHeaterCount", "0 2 2 0 3 3 0 3 3 3 | 0 0 0 0 3 | 0 0 0 0 | 1 1 1 | 0 0 | 0 0 0 0 0 0 0 | 0"},
    {"isDeviceAdjustable", "1 1 1 1 1 1 1 1 1 1 | 1 1 1 1 1 | 1 1 1 1 | 1 1 1 | 0 0 | 0 0 0 0 0 0 0 | 1"},
    {"isHeaterAdjustable", "0 1 1 0 1 1 0 1 1 1 | 0 0 0 0 1 | 0 0 0 0 | 1 1 1 | 0 0 | 0 0 0 0 0 0 0 | 0"},
    {"isLayeredCompositionable", "0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 | 0 0 0 0 | 0 1 0 | 0 0 | 1 1 1 1 1 1 1 | 0"},
    {"isSimultaneouslyCompositionable", "0 0 1 0 1 1 0 1 1 1 | 0 0 0 0 0 | 0 0 0 0 | 0 0 0 | 1 1 | 0 0 0 0 0 0 0 | 0"},
    {"isSeparationable", "1 0 0 1 0 0 0 0 0 0 | 0 0 0 0 0 | 0 0 0 0 | 0 0 0 | 0 0 | 0 0 0 0 0 0 0 | 0"},
    {"isVertical", "1 1 1 1 1 1 1 1 1 1 | 1 1 1 1 1 | 0 0 0 0 | 0 0 0 | 1 1 | 0 0 0 0 0 0 0 | 1"},
    {"isFlat", "0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 | 1 1 1 1 | 1 1 1 | 0 0 | 1 1 1 1 1 1 1 | 0"},
    {"versoRows", "0 0 0 0 0 12 0 0 0 0 | 0 0 0 0 0 | 0 0 0 0 | 0 0 0 | 0 0 | 0 0 0 0 0 0 0 | 0"},
};

QStringList models()
{
    return QString::fromLatin1(MODELS).split(QRegularExpression("[ |]+"), Qt::SkipEmptyParts);
}

// The words of a column, one per model.
QStringList cells(const Column& c)
{
    const QString v = QString::fromLatin1(c.values);
    // A Bool column is read character by character and skips blanks only, so a "|" in it would
    // count as a cell. The other columns are split at runs of blanks and bars, which is why their
    // values must not contain a blank.
    if (c.type == Type::Bool) {
        QStringList out;
        for (QChar ch : v)
            if (ch != u' ')
                out.append(QString(ch));
        return out;
    }
    return v.split(QRegularExpression("[ |]+"), Qt::SkipEmptyParts);
}

QStringList derivedCells(const Derived& d)
{
    return QString::fromLatin1(d.values).split(QRegularExpression("[ |]+"), Qt::SkipEmptyParts);
}

// Meant for cells that hold a list. Text that is no number becomes 0, so callers have to sort out
// "-" first.
QList<qint32> ints(const QString& list)
{
    QList<qint32> out;
    for (const QString& s : list.split(u','))
        out.append(s.toInt());
    return out;
}

// Links the names in DERIVED with the getters, so a new row there needs a line here. Booleans turn
// into 0 or 1 to be compared with the cells in the same way as the counts.
int derivedValue(const AbPropModel& m, const QString& name)
{
    if (name == "getHeaterStatusCount") return m.getHeaterStatusCount();
    if (name == "getAppliableHeaterCount") return m.getAppliableHeaterCount();
    if (name == "isDeviceAdjustable") return m.isDeviceAdjustable();
    if (name == "isHeaterAdjustable") return m.isHeaterAdjustable();
    if (name == "isLayeredCompositionable") return m.isLayeredCompositionable();
    if (name == "isSimultaneouslyCompositionable") return m.isSimultaneouslyCompositionable();
    if (name == "isSeparationable") return m.isSeparationable();
    if (name == "isVertical") return m.isVertical();
    if (name == "isFlat") return m.isFlat();
    if (name == "versoRows") return static_cast<int>(m.getDuplexPrintVersoProfile().size());
    // A name without a getter fails at once, and -1 matches none of the cells in the table.
    ADD_FAILURE() << "unknown derived answer " << name.toStdString();
    return -1;
}

ModelItem item(const QString& key, const QString& name = "Model")
{
    // "010502" becomes model code "0105" and sub code "02".
    return ModelItem(key.left(4), key.mid(4, 2), name);
}

} // namespace

class ModelTableTest : public PrinterSettingsTest {};

TEST_F(ModelTableTest, TheTwoTranscriptionsOfTheModelTableAgreeKeyByKey)
{
    const QStringList codes = models();
    // The sizes are checked before anything is indexed. A column one cell short would otherwise
    // shift the expectations of the models after the gap and read past the end for the last one.
    ASSERT_EQ(codes.size(), 32);
    for (const Column& c : COLUMNS)
        ASSERT_EQ(cells(c).size(), 32) << c.key;
    for (const Derived& d : DERIVED)
        ASSERT_EQ(derivedCells(d).size(), 32) << d.name;

    for (int i = 0; i < codes.size(); ++i) {
        const QString code = codes[i];
        SCOPED_TRACE(code.toStdString());
        const std::shared_ptr<AbPropModel> m = AbPropModel::newInstance(item(code));
        ASSERT_TRUE(m);
        EXPECT_FALSE(QFileInfo::exists(m->getPath())) << "a model set writes no file";

        // Collects the keys this model should have. The version is stored in every set but has no
        // column, so it is put in beforehand.
        QSet<QString> expectedKeys{"_VERSION"};
        for (const Column& c : COLUMNS) {
            const QString key = QString::fromLatin1(c.key);
            const QString cell = cells(c)[i];
            SCOPED_TRACE(c.key);
            if (cell == "-") {
                EXPECT_FALSE(m->containsKey(key));
                // A missing switch has to read as false, so that callers may ask for it without
                // checking for the key.
                if (c.type == Type::Bool) {
                    EXPECT_FALSE(m->getBoolean(key));
                }
                continue;
            }
            expectedKeys.insert(key);
            ASSERT_TRUE(m->containsKey(key));
            switch (c.type) {
            case Type::Bool:
                // The stored text is compared as well as the converted value, because a getter
                // alone could not tell "false" from other text that reads as false.
                EXPECT_EQ(m->getString(key), cell == "1" ? "true" : "false");
                EXPECT_EQ(m->getBoolean(key), cell == "1");
                break;
            case Type::Int:
                EXPECT_EQ(m->getString(key), cell);
                EXPECT_EQ(m->getInteger(key), cell.toInt());
                // Whole numbers must also be readable as doubles, since a limit such as
                // MAX_HeadHeight is stored as 50 while its minimum is 0.1.
                EXPECT_EQ(m->getDouble(key), cell.toDouble());
                break;
            case Type::Double:
                EXPECT_EQ(m->getString(key), cell);
                EXPECT_DOUBLE_EQ(m->getDouble(key), cell.toDouble());
                break;
            case Type::Text:
                EXPECT_EQ(m->getString(key), cell);
                break;
            case Type::List:
            case Type::Rows:
                // Only the raw text is compared here; the parsed forms have getters of their own,
                // checked further down.
                EXPECT_EQ(m->getString(key), cell);
                break;
            }
        }
        // Comparing the complete key lists also finds keys that the program stores but no column
        // mentions, which the loop above cannot see. Both are sorted because a QSet has no fixed
        // order.
        QStringList stored = m->getProperty().keys();
        QStringList expected(expectedKeys.begin(), expectedKeys.end());
        stored.sort();
        expected.sort();
        EXPECT_EQ(stored, expected);

        // The getters over the list keys.
        for (const Column& c : COLUMNS) {
            const QString cell = cells(c)[i];
            if (QString(c.key) == "O_UvIlluminationValue") {
                // A model without the key must give empty lists, both as numbers and as text.
                EXPECT_EQ(m->getUvIlluminationValue(), cell == "-" ? QList<qint32>() : ints(cell));
                EXPECT_EQ(m->getUvIlluminationString(), cell == "-" ? QStringList() : cell.split(u','));
            }
            if (QString(c.key) == "O_DEF_DotSize") {
                EXPECT_EQ(m->getDotSizeDefault(), cell == "-" ? QList<qint32>() : ints(cell));
            }
            if (c.type == Type::Rows && cell != "-") {
                const QList<qint32> all = ints(cell);
                const QList<QList<qint32>> rows = m->getDuplexPrintVersoProfile();
                // With the sizes equal, the loop below covers all the numbers: the 60 values of
                // 010502 make 12 rows, and row 1 starts at index 5.
                ASSERT_EQ(rows.size() * 5, all.size());
                for (int r = 0; r < rows.size(); ++r)
                    EXPECT_EQ(rows[r], all.mid(r * 5, 5)) << "row " << r;
            }
            // An inner code without a stored true, absent or false, answers false.
            const QString key = QString::fromLatin1(c.key);
            // The last two characters of the key are the inner code given to the getter. For
            // 010501 the code "01" answers true, and "00", which that model does not have, answers
            // false.
            if (key.startsWith("O_HighSpeedImageProcrssing_")) {
                EXPECT_EQ(m->getHighSpeedImageProcrssing(key.right(2)), cell == "1") << c.key;
            }
        }
        for (const Derived& d : DERIVED)
            EXPECT_EQ(derivedValue(*m, d.name), derivedCells(d)[i].toInt()) << d.name;
        // Colour replacement needs the Kiv engine core.
        rip::AppStat& stat = rip::AppStat::getInstance();
        // AppStat is shared by the whole process, so the state found here is noted and put back
        // after the two checks. The same settings object must answer differently after each
        // change, so the core has to be looked up on each call and not when the object is made.
        const bool kiv = stat.getCore() == 1;
        stat.setCoreDesc(QStringLiteral("Kiv"));
        EXPECT_TRUE(m->isColorReplaceable());
        stat.setCoreDesc(QStringLiteral("Other"));
        EXPECT_FALSE(m->isColorReplaceable());
        stat.setCoreDesc(kiv ? QStringLiteral("Kiv") : QString());
        EXPECT_TRUE(m->isPagesJobEditable());
    }
}

TEST_F(ModelTableTest, SetKnowsItsModelHeaderAndFile)
{
    // The name given with the item appears only in the header; the file name is built from the
    // model code and the sub code.
    const std::shared_ptr<AbPropModel> m = AbPropModel::newInstance(ModelItem("0102", "01", "Zorvik Wide 54"));
    EXPECT_EQ(m->getModelCode(), "0102");
    EXPECT_EQ(m->getModelSubCode(), "01");
    EXPECT_EQ(m->getHeader(), "Model setting(Zorvik Wide 54)");
    EXPECT_EQ(m->getPath(), envFile("Model010201.properties"));
    EXPECT_EQ(m->getPropVersion(), "2.01");
    EXPECT_EQ(m->getInteger("Cmd_VXL_Level"), 2);
    EXPECT_DOUBLE_EQ(m->getDouble("MAX_ScanPauseTime"), 9.9);
    EXPECT_EQ(m->getDefaultCmykProfileName(), "ZorvikCMYK.icm");
    EXPECT_EQ(m->getDefaultRgbProfileName(), "sRGB.icm");
    // Stored as the whole number 50 but read as a double, like the other head-height limit.
    EXPECT_DOUBLE_EQ(AbPropModel::newInstance(item("060201"))->getDouble("MAX_HeadHeight"), 50.0);
}

TEST_F(ModelTableTest, UnknownModelCodeHasNoClass)
{
    // 010503 shares its first four digits with two existing models, so the sub code has to count
    // in the lookup too.
    EXPECT_THROW(AbPropModel::newInstance(item("010503")), ClassNotFoundException);
    EXPECT_THROW(AbPropModel::newInstance(item("999999")), ClassNotFoundException);
    // EXPECT_THROW does not hand over the exception, so it is caught a second time to read its
    // text, which is the name of the class that was looked for.
    try {
        AbPropModel::newInstance(item("010503"));
    } catch (const ClassNotFoundException& e) {
        EXPECT_STREQ(e.what(), "PropModel010503");
    }
}

// The settings that are written per model hold the printer models and no other: the model-set
// lines name only printer models, the setup defaults have one row for each; a model's set offers
// heater adjustment where its status panel has a heater page, and the head-unit choice where the
// model has head units. A model added to the model table and not here (or a code mistyped in a
// line) would fall back to the defaults of all other models without a word.
TEST_F(ModelTableTest, SettingsOfTheModelsHoldEveryPrinterModelAsItsRowSays)
{
    QSet<QString> keys;
    // The rows of PrinterModels are the reference here, not the column table above, so the
    // program's own tables are held against each other.
    for (const PrinterModels::Row& row : PrinterModels::getRows())
        keys.insert(row.getKey());

    // Checked in one direction only: the lines may leave out models, but may not name one that
    // does not exist.
    for (const QString& named : PropModelTable::getNamedModelKeys())
        EXPECT_TRUE(keys.contains(named)) << "a model-set line names " << named.toStdString();

    QStringList setups = PropSetup::getModelKeys();
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (const QString& key : std::as_const(setups))
        EXPECT_TRUE(keys.contains(key)) << "setup defaults of " << key.toStdString();
    setups.sort();
    QStringList expected(keys.begin(), keys.end());
    expected.sort();
    // Lists are compared instead of sets, so that a key with two rows of defaults fails as well:
    // the set of expected keys holds it once, the sorted list twice.
    EXPECT_EQ(setups, expected) << "each printer model has one row of setup defaults";

    for (const PrinterModels::Row& row : PrinterModels::getRows()) {
        SCOPED_TRACE(row.getKey().toStdString());
        const std::shared_ptr<AbPropModel> m = AbPropModel::newInstance(item(row.getKey()));
        ASSERT_TRUE(m);
        // A null heater page means that the status panel has none, and the model must then not
        // offer heater adjustment.
        EXPECT_EQ(m->isHeaterAdjustable(), row.pages.heater != nullptr);
        EXPECT_EQ(m->getBoolean(QString::fromLatin1(AbPropModel::O_USE_HEADUNIT)), row.headUnits > 0);
    }
}

TEST_F(ModelTableTest, FileInTheEnvFolderOverridesKeyByKey)
{
    // The file must be there before the object is created, because it is read at that point.
    // F_Tiling turns the model's true into false, while AreaScan is a key that 010201 does not
    // have by itself.
    ASSERT_TRUE(write(envFile("Model010201.properties"), "_VERSION=2.01\nF_Tiling=false\nAreaScan=700\n"));
    const std::shared_ptr<AbPropModel> m = AbPropModel::newInstance(item("010201"));
    EXPECT_FALSE(m->getBoolean("F_Tiling"));
    EXPECT_EQ(m->getInteger("AreaScan"), 700);   // a key the model lacks stays as given
    EXPECT_TRUE(m->getBoolean("F_Paneling"));     // the others keep the compiled defaults
    EXPECT_TRUE(m->isVertical());
    EXPECT_EQ(m->getInteger("MAX_MediaScanSize"), 1300);
    // Only read: the file is not rewritten with the filled keys.
    EXPECT_EQ(read(envFile("Model010201.properties")), "_VERSION=2.01\nF_Tiling=false\nAreaScan=700\n");
}

TEST_F(ModelTableTest, MalformedListGivesAnEmptyList)
{
    // 060106 has sixteen illumination values of its own, so the empty result shows two things: one
    // bad entry voids the whole list instead of being dropped, and the model's own values do not
    // step in for it. The text getter does not convert and still returns all three parts.
    ASSERT_TRUE(write(envFile("Model060106.properties"), "_VERSION=2.01\nO_UvIlluminationValue=50,x,100\nO_DEF_DotSize=\n"));
    const std::shared_ptr<AbPropModel> m = AbPropModel::newInstance(item("060106"));
    EXPECT_TRUE(m->getUvIlluminationValue().isEmpty());
    EXPECT_TRUE(m->getDotSizeDefault().isEmpty());
    EXPECT_EQ(m->getUvIlluminationString(), (QStringList{"50", "x", "100"}));
}

TEST_F(ModelTableTest, VersoRowsIgnoreAnIncompleteLastRow)
{
    // The seven numbers replace the model's own twelve rows. 7 / 5 gives one full row, and the
    // remaining 6 and 7 are dropped instead of forming a short row that would break callers
    // reading five columns.
    ASSERT_TRUE(write(envFile("Model010502.properties"), "_VERSION=2.01\nF_DuplexPrintVersoProfile=1,2,3,4,5,6,7\n"));
    const QList<QList<qint32>> rows = AbPropModel::newInstance(item("010502"))->getDuplexPrintVersoProfile();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QList<qint32>{1, 2, 3, 4, 5}));
}
