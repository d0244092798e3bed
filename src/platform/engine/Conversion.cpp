// The colour conversions of the colour-replacement editor: measured Lab colours to the ink
// amounts the device prints for them (with the difference that remains), and the colours of a
// job's preview to what the job's colour conversion makes of them.

#include "platform/engine/AdjustSets.h"
#include "platform/engine/ColorEngine.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/Operations.h"
#include "platform/include/KivEngine.h"

#include <algorithm>
#include <memory>

namespace platform::engine {

// Handles entries Conv.1 to Conv.count in order and throws at the first bad one, after the results
// of those before it were handed to EnginePipe.
void runConversion(const KivTicket& ticket, const EngineConfig& config, const QString& operation)
{
    const EngineTicket t(ticket);
    ColorEngine color(ColorSettings::fromTicket(ticket), config);
    // A single Lab conversion may leave the count out. For the other operations a missing count is
    // 0, and the loop then reports no result.
    const int count = t.intValue(QStringLiteral("Conv.Count"), operation == QLatin1String(kivop::LAB_TO_CMYK) ? 1 : 0);
    if (count < 0 || count > 100000)
        throw EngineError(ERR_TICKET, QStringLiteral("Conv.Count %1 is out of range").arg(count));
    if (operation == QLatin1String(kivop::LAB_TO_CMYK) && count != 1)
        throw EngineError(ERR_TICKET, QStringLiteral("convLabToCmyk converts one colour"));
    const bool profile = operation == QLatin1String(kivop::PROFILE_CMYKS);
    // Preview colours need no device profile: without one convertCmyk() leaves the values as they
    // are.
    if (!profile && color.settings().deviceProfile.isEmpty())
        throw EngineError(ERR_PROFILE, QStringLiteral("The ticket names no device profile"));
    const bool replaceIcc = t.boolValue(QStringLiteral("Conv.ReplaceIcc"), false);
    std::unique_ptr<ColorAdjust> adjust;
    // The adjustment belongs to preview colours only, so Lab results are given without it.
    if (profile && !t.path(QStringLiteral("Adjust.Color")).isEmpty())
        adjust = std::make_unique<ColorAdjust>(ColorAdjust::read(t.path(QStringLiteral("Adjust.Color")), false));
    EnginePipe::phase(KIV_PHASE_RENDER);
    for (int i = 1; i <= count; ++i) {
        // Asked before each colour, so a stop need not wait for the rest of a long list.
        EnginePipe::checkStop();
        const QString key = QStringLiteral("Conv.%1.").arg(i);
        const QString n = QString::number(i);
        if (profile) {
            const QList<int> v = t.intList(key + QStringLiteral("Cmyk"));
            // The size test must stay first: on an empty list min_element() returns end(), which
            // must not be dereferenced. The range test makes the narrowing to quint8 below
            // lossless.
            if (v.size() != 4 || *std::min_element(v.begin(), v.end()) < 0 || *std::max_element(v.begin(), v.end()) > 255)
                throw EngineError(ERR_TICKET, QStringLiteral("%1Cmyk takes four values 0 to 255").arg(key));
            quint8 px[4] = {quint8(v.at(0)), quint8(v.at(1)), quint8(v.at(2)), quint8(v.at(3))};
            // Uses the page conversion, not that of images. The adjustment comes after it and so
            // works on converted values.
            color.convertCmyk(px, 1, false);
            if (adjust)
                adjust->apply(&px[0], &px[1], &px[2], &px[3]);
            EnginePipe::result(QStringLiteral("Cmyk"), {n, QString::number(px[0]), QString::number(px[1]),
                                                         QString::number(px[2]), QString::number(px[3])});
        } else {
            const QList<double> lab = t.doubleList(key + QStringLiteral("Lab"));
            if (lab.size() != 3)
                throw EngineError(ERR_TICKET, QStringLiteral("%1Lab takes L, a and b").arg(key));
            // The first call builds the transforms for this replaceIcc value; the other colours
            // reuse them.
            const LabResult r = color.labToDevice(lab.at(0), lab.at(1), lab.at(2), replaceIcc);
            EnginePipe::result(QStringLiteral("Cmyk"), {n, QString::number(r.c), QString::number(r.m), QString::number(r.y),
                                                         QString::number(r.k)});
            EnginePipe::result(QStringLiteral("Difference"), {n, QString::number(r.difference, 'f', 3)});
            EnginePipe::result(QStringLiteral("InGamut"), {n, r.inGamut ? QStringLiteral("1") : QStringLiteral("0")});
        }
        // Reports every 16th colour and the last one: a count of 40 gives 40, 80 and 100 percent,
        // at colours 16, 32 and 40.
        if (i % 16 == 0 || i == count)
            EnginePipe::progress(KIV_PHASE_RENDER, 100, int(qint64(i) * 100 / count), 0, 1);
    }
}

} // namespace platform::engine
