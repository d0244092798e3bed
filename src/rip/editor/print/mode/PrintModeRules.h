#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace rip {

// The rules of the print-mode settings, apart from the controls that show them: how a typed
// value becomes the stored one, which choices a device profile offers, and which controls a
// combination of values leaves open. The print-mode panels call these, and so do the tests.
class PrintModeRules final
{
public:
    PrintModeRules() = delete;

    // ----- after feed, margins and tail

    // The after feed stored when n is typed over the stored s: none when nothing changes; below
    // 1 mm the value jumps across the gap to 0 (stepping down) or 1 mm (stepping up).
    static std::optional<double> snapAfterFeed(double typed, double stored);
    // Whether a typed after feed is shown again as the stored value (it was snapped).
    static bool isAfterFeedSnapped(double typed) { return typed < 1.0; }
    // The after margin when the tail is switched: 0 when the tail goes off with a margin above 0.
    static std::optional<double> afterMarginForTail(bool tailOn, double afterMargin);

    // Which of the margin, after-feed and tail controls are open. Controls a rule leaves alone
    // keep their state from before.
    struct MarginControls
    {
        bool beforeMargin = true;
        bool afterMargin = true;
        bool afterFeed = true;
        bool tail = true;
    };
    // With the after-feed option on a vertical model the margins and the after feed exclude each
    // other; otherwise only the after margin follows the tail.
    static MarginControls marginEnabling(MarginControls before, bool afterFeedOption, bool vertical, double beforeMargin,
                                         double afterMargin, double afterFeed, bool tailOn);

    // ----- drying pause, distance correction

    // Seconds as tenths of a second, the fraction dropped (a value typed with one decimal keeps
    // its tenth), and back.
    static qint32 dryingPauseTenths(double seconds);
    static double dryingPauseSeconds(qint32 tenths) { return tenths / 10.0; }
    // The feed ratio: distance over correct distance with the correction on, else 1.0. A
    // correct distance of 0 or less gives 1.0, never an infinite ratio.
    static double distanceRatio(bool correction, double distance, double correctDistance);

    // ----- dot sizes (index 0 small, 1 medium, 2 large)

    // Large = v, the others lowered to v where above it.
    static void setLargeDot(QList<qint32>& sizes, qint32 v);
    // Medium = min(v, large), small lowered to medium where above it.
    static void setMediumDot(QList<qint32>& sizes, qint32 v);
    // Small = min(v, medium).
    static void setSmallDot(QList<qint32>& sizes, qint32 v);

    // ----- suction fan

    // The four-choice radio buttons and the values they store.
    struct FanRadio
    {
        const char* name;
        qint32 value;
    };
    static const QList<FanRadio>& fanRadios();
    // The radio button of a stored value; null for a value no button stands for.
    static const char* fanRadioOf(qint32 value);
    // The six entries of the five-level list, as literal keys, and the value of each index.
    static const QList<const char*>& fanListKeys();
    static const QList<qint32>& fanListValues();
    // The list index of a stored value; -1 for a value not in the list.
    static int fanListIndexOf(qint32 value);

    // ----- passes and fast print

    // Whether a pass with this mask-pattern flag is offered: flags 2 and 3 with the mask pattern,
    // 1 and 3 without; any other flag never.
    static bool isPassOffered(qint32 maskFlag, bool maskPattern);
    // The passes offered, in profile order.
    static QList<qint32> offeredPasses(const QList<qint32>& passes, const QList<qint32>& maskFlags, bool maskPattern);
    // The index to select in the offered list: the wanted pass, else the remembered one, else
    // (and instead of the first) the first; -1 for an empty list.
    static int selectPass(const QList<qint32>& offered, std::optional<qint32> wanted, std::optional<qint32> remembered);

    // What a pass's high-speed flag does to fast print: 0 stores off and locks the box, 1 stores
    // on and locks it, 2 opens it; any other flag changes nothing.
    struct FastPrint
    {
        std::optional<bool> stored;
        std::optional<bool> enabled;
    };
    static FastPrint fastPrintForFlag(qint32 highSpeedFlag);
    // The box's state: after a profile change a default other than -1 decides (1 on), otherwise
    // the document's value.
    static bool fastPrintChecked(bool afterProfileChange, qint32 defaultHighSpeed, bool documentValue);
    // After a profile change the mask pattern is on only for mask pattern 2 of a version 3 profile.
    static bool maskPatternAfterProfileChange(qint32 maskPattern, qint32 majorVersion);

    // ----- special colour sets, smooth gradation

    // The code of a selected entry of the special colour set list: 0 for the first entry ("no
    // set") or no selection, else the code of the set at that position (codes in list order).
    static qint32 specialSetCode(int selectedIndex, const QList<qint32>& setCodes);
    struct SmoothGradation
    {
        bool enabled;
        bool checked;
    };
    // Locked off with a special colour set chosen or a profile of a major version above 2.
    static SmoothGradation smoothGradation(bool documentValue, qint32 specialSet, qint32 majorVersion);

    // ----- UV illumination

    // The combo entry of an illumination value: 0 (the operation panel) for -1, k for the k-th
    // model value; -1 for a value the model lacks.
    static int illuminationEntry(qint32 value, const QList<qint32>& modelValues);
    // The value of a combo entry: -1 for entry 0, the k-th model value for entry k; none for an
    // entry beyond them.
    static std::optional<qint32> illuminationValue(int entry, const QList<qint32>& modelValues);
    // The combo texts: the operation panel's, then each model text followed by the unit.
    static QStringList illuminationTexts(const QString& panelText, const QStringList& modelTexts, const QString& unit);
    // The clear-ink illumination list for a number of UV passes: the old entry where there is
    // one, 100 otherwise.
    static QList<qint32> clearUvIllumination(const QList<qint32>& old, int passes);
    static constexpr qint32 DEFAULT_ILLUMINATION = 100;
};

} // namespace rip
