#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/IfAdjustProfile.h"
#include "rip/properties/IfSpecialInkset.h"

#include <QList>
#include <QMap>

#include <memory>
#include <optional>

namespace rip {

class IfAdjustStore;

// A colour-replacement set of one device profile and special inkset:
// "<store>/<profile>_<inkset code, four digits>/<name>.properties". The RIP engine reads the
// saved file, so the keys and row texts are its interface.
//
// In multi-colour mode ("ReplaceMode" 0) six tables replace a source by a destination:
//
//   ColorNameToInk_0000=Red;10,20;         spot-colour name -> the amounts of the m replaceable
//   ColorNameToInk_0001=Blue;5,6;2.5       inks ("MultiColorInk"), and a colour difference
//   ColorNameToLab_0000=Sky;50.0,10.0,-20.0          name -> Lab target
//   ColorValueToInk_0000=0,255,0,0;10,20;            KCMY value (K,C,M,Y) -> amounts
//   ColorValueToLab_0000=0,255,0,0;50.0,10.0,-20.0   KCMY value -> Lab target
//   GradationNameToInk_0000=Red;1,2;3,4              name -> upper and lower amounts
//   GradationValueToInk_0000=0,255,0,0;1,2;3,4       KCMY value -> upper and lower amounts
//
// each with its count ("ColorNameToInkCount", ...). Rows are numbered 0 to count - 1 in the order
// of their source: names by character code (case-sensitive), KCMY values as the packed value
// K << 24 | C << 16 | M << 8 | Y read as a signed integer (so K 128 and more first). Amounts and
// K, C, M, Y are decimal integers; L, a, b are single-precision numbers and the difference a
// double-precision number, each written in the shortest text that reads back the same (50.0,
// -12.5, 1.0E-4). The ink rows always carry their second ";".
//
// In mono-colour mode (1) "MonoColorSrc" names the ink that is replaced and "MonoColorDst" the
// inks it goes to (codes joined by ",").
//
// Every change reads the table, changes it and writes all of its rows again. A put whose
// destination does not have the table's number of values (m amounts, three Lab numbers or 2m
// gradation amounts) is refused and changes nothing. Rows with a list of the wrong length are
// skipped when read; a count below zero, a row the count covers but that is missing or lacks a
// part, or a number that does not parse, makes the read of that table throw
// std::invalid_argument.
class PropColorReplace final : public AbTextProperty {
public:
    using Amounts = QList<qint32>;
    using LabValues = QList<float>;

    static constexpr const char* HEADER = "Color replace setting";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* VERSION_1_02 = "1.02";
    static constexpr const char* VERSION_2_00 = "2.00";

    static constexpr qint32 IDX_COLOR_REPLACE_MULTI = 0;
    static constexpr qint32 IDX_COLOR_REPLACE_MONO = 1;

    static constexpr const char* REPLACE_MODE = "ReplaceMode";
    static constexpr const char* PROFILE_NAME = "ProfileName";
    static constexpr const char* SPECIAL_INKSET = "SpecialInkset";
    static constexpr const char* SPECIAL_INK_COUNT = "SpecialInkCount";
    static constexpr const char* SPECIAL_INK = "SpecialInk";
    static constexpr const char* MULTI_COLOR_INK_COUNT = "MultiColorInkCount";
    static constexpr const char* MULTI_COLOR_INK = "MultiColorInk";
    static constexpr const char* MONO_COLOR_SRC = "MonoColorSrc";
    static constexpr const char* MONO_COLOR_DST_COUNT = "MonoColorDstCount";
    static constexpr const char* MONO_COLOR_DST = "MonoColorDst";

    static constexpr const char* COLOR_NAME_TO_INK = "ColorNameToInk";
    static constexpr const char* COLOR_NAME_TO_LAB = "ColorNameToLab";
    static constexpr const char* COLOR_VALUE_TO_INK = "ColorValueToInk";
    static constexpr const char* COLOR_VALUE_TO_LAB = "ColorValueToLab";
    static constexpr const char* GRADATION_NAME_TO_INK = "GradationNameToInk";
    static constexpr const char* GRADATION_VALUE_TO_INK = "GradationValueToInk";
    static constexpr const char* COLOR_NAME_TO_INK_COUNT = "ColorNameToInkCount";
    static constexpr const char* COLOR_NAME_TO_LAB_COUNT = "ColorNameToLabCount";
    static constexpr const char* COLOR_VALUE_TO_INK_COUNT = "ColorValueToInkCount";
    static constexpr const char* COLOR_VALUE_TO_LAB_COUNT = "ColorValueToLabCount";
    static constexpr const char* GRADATION_NAME_TO_INK_COUNT = "GradationNameToInkCount";
    static constexpr const char* GRADATION_VALUE_TO_INK_COUNT = "GradationValueToInkCount";

    static constexpr const char* UNIQUE_PATH_PATTERN = "{0}{1}{2}_{3}{4}{5}.{6}";
    static constexpr const char* GROUP_DIR_PATTERN = "{0}{1}{2}_{3}";
    static constexpr const char* MSG_NO_PROFILE = "EJ1_PRP002_NO_PROFILE";

    // Special ink codes that are not replaceable inks.
    static constexpr qint32 SPECIAL_INK_WHITE = 136;
    static constexpr qint32 SPECIAL_INK_CLEAR = 137;

    // New set for a profile and inkset (none allowed): the special and replaceable inks and the
    // defaults; nothing read or written.
    PropColorReplace(IfAdjustStore& store, const QString& name, const std::shared_ptr<IfAdjustProfile>& profile,
                     const IfSpecialInkset* inkset);
    // Existing set: its file loaded (the object is there whatever the outcome).
    PropColorReplace(IfAdjustStore& store, const QString& profileName, const IfSpecialInkset* inkset,
                     const QString& name);
    // Legacy set: "<store>/<name>.properties" moved into its group folder.
    PropColorReplace(IfAdjustStore& store, const QString& name);
    ~PropColorReplace() override;

    // --- the six tables. Put answers false (and changes nothing) when the destination has the
    // wrong number of values; a difference of none stores none.
    QMap<QString, Amounts> getColorNameToInks() const;
    std::optional<Amounts> getColorNameToInk(const QString& name) const;
    QMap<QString, double> getColorNameToInkDiffs() const;
    std::optional<double> getColorNameToInkDiff(const QString& name) const;
    bool setColorNameToInk(const QString& name, const Amounts& amounts, const std::optional<double>& difference);
    // Merges several entries: each amount entry replaces the one of its name, each difference
    // entry the difference of its name (a name without one keeps its difference). Entries with
    // the wrong number of amounts are refused; false when any was.
    bool setColorNameToInk(const QMap<QString, Amounts>& amounts, const QMap<QString, double>& differences);
    void deleteColorNameToInk(const QString& name);

    QMap<QString, LabValues> getColorNameToLabs() const;
    std::optional<LabValues> getColorNameToLab(const QString& name) const;
    bool setColorNameToLab(const QString& name, const LabValues& lab);
    void deleteColorNameToLab(const QString& name);

    QMap<qint32, Amounts> getColorValueToInks() const;
    std::optional<Amounts> getColorValueToInk(qint32 kcmy) const;
    QMap<qint32, double> getColorValueToInkDiffs() const;
    std::optional<double> getColorValueToInkDiff(qint32 kcmy) const;
    bool setColorValueToInk(qint32 kcmy, const Amounts& amounts, const std::optional<double>& difference);
    void deleteColorValueToInk(qint32 kcmy);

    QMap<qint32, LabValues> getColorValueToLabs() const;
    std::optional<LabValues> getColorValueToLab(qint32 kcmy) const;
    bool setColorValueToLab(qint32 kcmy, const LabValues& lab);
    void deleteColorValueToLab(qint32 kcmy);

    // Gradation destinations are the m upper amounts followed by the m lower amounts.
    QMap<QString, Amounts> getGradationNameToInks() const;
    std::optional<Amounts> getGradationNameToInk(const QString& name) const;
    bool setGradationNameToInk(const QString& name, const Amounts& upperAndLower);
    void deleteGradationNameToInk(const QString& name);

    QMap<qint32, Amounts> getGradationValueToInks() const;
    std::optional<Amounts> getGradationValueToInk(qint32 kcmy) const;
    bool setGradationValueToInk(qint32 kcmy, const Amounts& upperAndLower);
    void deleteGradationValueToInk(qint32 kcmy);

    // --- other operations
    // The rows of all six tables together.
    qint32 getEntryCount() const;
    qint32 getMonoColorSrc() const;
    void setMonoColorSrc(qint32 ink);
    // The codes of "MonoColorDst"; empty when it is missing, empty or not a list of numbers.
    QList<qint32> getMonoColorDst() const;
    // A missing list stores the count 0 and the empty text.
    void setMonoColorDst(const std::optional<QList<qint32>>& inks);
    // "<store>/<ProfileName>_<SpecialInkset, four digits>".
    QString getDir() const;
    QString getName() const { return i_sReplace; }
    // Derives "SpecialInkset" from "SpecialInk": the code of the special inkset of the file's
    // own device profile ("ProfileName") with those ink codes; 0 when there is none.
    void _setSpecialInkset();

    IfAdjustStore* getAdjustControler() const { return i_ctlrAdj; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    // The device profile named by "ProfileName" must be installed.
    bool _checkLoadConcrete(QString& message) override;
    void _setDefaults() override;
    // Below 1.02: the colour-value ink rows become gradation-value rows with zero lower
    // amounts. Below 2.00: ink rows get their second ";". Then the base step.
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;

private:
    PropColorReplace(IfAdjustStore& store, const QString& name, bool);
    PropColorReplace(const PropColorReplace&) = default;

    QString _getUniquePath() const;
    bool _moveUnique();
    void _setMultiColorInk(const IfAdjustProfile& profile);
    int _inkCount() const;

    IfAdjustStore* i_ctlrAdj;
    QString i_sReplace;
};

} // namespace rip
