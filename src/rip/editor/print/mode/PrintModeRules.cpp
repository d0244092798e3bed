/*
 * Turns values from the print-mode settings into stored values, list positions and control states.
 * The functions keep no state: results depend on the arguments alone, and the dot-size setters
 * change the list passed to them. An empty optional means "change nothing" in some rules and "no
 * such value" in others, while -1 is both a storable value and the index for "not found", so
 * callers must keep the two apart.
 */
#include "rip/editor/print/mode/PrintModeRules.h"

#include <QtMath>

namespace rip {

std::optional<double> PrintModeRules::snapAfterFeed(double typed, double stored)
{
    if (typed == stored)
        return std::nullopt;
    if (typed >= 1.0)
        return typed;
    // Stored 1.0 and typed 0.9 gives 0.0; stored 0.0 and typed 0.1 gives 1.0. The direction of the
    // step decides, not the nearer end.
    return typed < stored ? 0.0 : 1.0;
}

std::optional<double> PrintModeRules::afterMarginForTail(bool tailOn, double afterMargin)
{
    if (!tailOn && afterMargin > 0)
        return 0.0;
    return std::nullopt;
}

PrintModeRules::MarginControls PrintModeRules::marginEnabling(MarginControls c, bool afterFeedOption, bool vertical,
                                                              double beforeMargin, double afterMargin, double afterFeed,
                                                              bool tailOn)
{
    if (!(afterFeedOption && vertical)) {
        c.afterMargin = tailOn;
        return c;
    }
    // The margins are tested first, so they win when an after feed is set as well; tail and
    // afterMargin then keep the state passed in. With a before margin of 5 and no after feed,
    // beforeMargin opens, afterFeed closes, and the last step opens tail.
    if (beforeMargin > 0 || afterMargin > 0) {
        c.beforeMargin = true;
        c.afterFeed = false;
    } else if (afterFeed > 0) {
        c.beforeMargin = false;
        c.afterMargin = false;
        c.tail = false;
        c.afterFeed = true;
    } else {
        c.beforeMargin = true;
        c.afterFeed = true;
    }
    // Runs after the branches above because it also undoes an earlier lock: once the after feed is
    // back at 0, tail opens again and the after margin follows it.
    if (afterFeed == 0) {
        c.tail = true;
        c.afterMargin = tailOn;
    }
    return c;
}

qint32 PrintModeRules::dryingPauseTenths(double seconds)
{
    // Seconds come from a spinner with one decimal: 2.3 s is 22.999... tenths in binary.
    const double tenths = seconds * 10.0 + 1e-9;
    // Written as a negation so that NaN gives 0 too, as negative values do.
    if (!(tenths > 0))
        return 0;
    // Casting a double beyond the range of qint32 is undefined, so large values are capped before
    // the cast.
    return tenths >= 2147483647.0 ? 2147483647 : qint32(tenths);
}

double PrintModeRules::distanceRatio(bool correction, double distance, double correctDistance)
{
    if (!correction || !(correctDistance > 0))
        return 1.0;
    return distance / correctDistance;
}

void PrintModeRules::setLargeDot(QList<qint32>& sizes, qint32 v)
{
    if (sizes.size() < 3)
        sizes.resize(3);
    // Lowering pulls the smaller sizes down, raising leaves them: {5, 8, 10} with 7 becomes {5, 7,
    // 7}, and 12 after that gives {5, 7, 12}.
    sizes[2] = v;
    sizes[1] = qMin(sizes[1], v);
    sizes[0] = qMin(sizes[0], v);
}

void PrintModeRules::setMediumDot(QList<qint32>& sizes, qint32 v)
{
    if (sizes.size() < 3)
        sizes.resize(3);
    // Large is the ceiling and is not moved: {5, 8, 10} with 12 becomes {5, 10, 10}, with 3 it
    // becomes {3, 3, 10}. Medium has to be set first, since small is then limited by the new
    // medium.
    sizes[1] = qMin(v, sizes[2]);
    sizes[0] = qMin(sizes[0], sizes[1]);
}

void PrintModeRules::setSmallDot(QList<qint32>& sizes, qint32 v)
{
    if (sizes.size() < 3)
        sizes.resize(3);
    sizes[0] = qMin(v, sizes[1]);
}

const QList<PrintModeRules::FanRadio>& PrintModeRules::fanRadios()
{
    // The name ending in v036 stores 1 here, while the key v036 stands for 3 in the list tables,
    // so the two sets cannot be exchanged.
    static const QList<FanRadio> c_radios{{"rb602v016", -1}, {"rb605v003", 0}, {"rb606v036", 1}, {"rb607v037", 2}};
    return c_radios;
}

const char* PrintModeRules::fanRadioOf(qint32 value)
{
    for (const FanRadio& radio : fanRadios())
        if (radio.value == value)
            return radio.name;
    return nullptr;
}

const QList<const char*>& PrintModeRules::fanListKeys()
{
    static const QList<const char*> c_keys{"v016", "v003", "v037", "v039", "v036", "v040"};
    return c_keys;
}

const QList<qint32>& PrintModeRules::fanListValues()
{
    // Parallel to fanListKeys: entry n here is the value of key n, so both lists must be reordered
    // or extended together.
    static const QList<qint32> c_values{-1, 0, 1, 2, 3, 4};
    return c_values;
}

int PrintModeRules::fanListIndexOf(qint32 value)
{
    return int(fanListValues().indexOf(value));
}

bool PrintModeRules::isPassOffered(qint32 maskFlag, bool maskPattern)
{
    return maskPattern ? (maskFlag == 2 || maskFlag == 3) : (maskFlag == 1 || maskFlag == 3);
}

QList<qint32> PrintModeRules::offeredPasses(const QList<qint32>& passes, const QList<qint32>& maskFlags, bool maskPattern)
{
    QList<qint32> offered;
    for (qsizetype i = 0; i < passes.size(); ++i)
        if (i < maskFlags.size() && isPassOffered(maskFlags[i], maskPattern))
            offered.append(passes[i]);
    return offered;
}

int PrintModeRules::selectPass(const QList<qint32>& offered, std::optional<qint32> wanted, std::optional<qint32> remembered)
{
    if (offered.isEmpty())
        return -1;
    // With {4, 8, 16} offered, wanted 6 and remembered 8, the first search fails and the second
    // gives index 1. Were 8 not offered either, index 0 would be taken.
    int at = wanted ? int(offered.indexOf(*wanted)) : -1;
    if (at < 0 && remembered)
        at = int(offered.indexOf(*remembered));
    return at < 0 ? 0 : at;
}

PrintModeRules::FastPrint PrintModeRules::fastPrintForFlag(qint32 highSpeedFlag)
{
    switch (highSpeedFlag) {
    case 0:
        return {false, false};
    case 1:
        return {true, false};
    case 2:
        return {std::nullopt, true};
    default:
        return {};
    }
}

bool PrintModeRules::fastPrintChecked(bool afterProfileChange, qint32 defaultHighSpeed, bool documentValue)
{
    if (afterProfileChange && defaultHighSpeed != -1)
        return defaultHighSpeed == 1;
    return documentValue;
}

bool PrintModeRules::maskPatternAfterProfileChange(qint32 maskPattern, qint32 majorVersion)
{
    return maskPattern == 2 && majorVersion == 3;
}

qint32 PrintModeRules::specialSetCode(int selectedIndex, const QList<qint32>& setCodes)
{
    // The list has one entry more than setCodes, hence the shift by one: with codes {11, 12},
    // index 2 gives 12 and index 3 gives 0.
    if (selectedIndex <= 0 || selectedIndex > setCodes.size())
        return 0;
    return setCodes[selectedIndex - 1];
}

PrintModeRules::SmoothGradation PrintModeRules::smoothGradation(bool documentValue, qint32 specialSet, qint32 majorVersion)
{
    if (specialSet != 0 || majorVersion > 2)
        return {false, false};
    return {true, documentValue};
}

int PrintModeRules::illuminationEntry(qint32 value, const QList<qint32>& modelValues)
{
    if (value == -1)
        return 0;
    const qsizetype at = modelValues.indexOf(value);
    // With model values {50, 100}, 100 gives entry 2 and 75 gives -1. The value -1 was handled
    // above and never reaches this search.
    return at < 0 ? -1 : int(at) + 1;
}

std::optional<qint32> PrintModeRules::illuminationValue(int entry, const QList<qint32>& modelValues)
{
    if (entry == 0)
        return -1;
    if (entry < 0 || entry > modelValues.size())
        return std::nullopt;
    return modelValues[entry - 1];
}

QStringList PrintModeRules::illuminationTexts(const QString& panelText, const QStringList& modelTexts, const QString& unit)
{
    QStringList texts{panelText};
    for (const QString& text : modelTexts)
        texts.append(text + unit);
    return texts;
}

QList<qint32> PrintModeRules::clearUvIllumination(const QList<qint32>& old, int passes)
{
    QList<qint32> list;
    // {80} for two passes gives {80, 100}; entries beyond the number of passes are dropped.
    for (int n = 0; n < passes; ++n)
        list.append(n < old.size() ? old[n] : DEFAULT_ILLUMINATION);
    return list;
}

} // namespace rip
