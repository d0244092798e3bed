/*
 * Takes one printer status as a JSON object and passes it on to a sink as typed calls, one kind of
 * value at a time. The selection decides which kinds are wanted and how many ink slots, ink sets
 * and heaters are looked at. The small readers at the top turn a missing or wrongly typed value
 * into an empty string or zero, so an incomplete status still gives complete calls. Groups that
 * are absent are left out instead of being reported as zeros.
 */
#include "platform/include/PrinterStatus.h"

#include <QJsonArray>

namespace platform {

namespace {

QString s(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toString(); }
int i(const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toInt(); }
// The number is read as a double, which holds whole numbers exactly up to 2 to the power 53; toInt
// would give 0 for a value beyond the int range.
qint64 l(const QJsonObject& o, const char* key) { return static_cast<qint64>(o.value(QLatin1String(key)).toDouble()); }
float f(const QJsonObject& o, const char* key) { return static_cast<float>(o.value(QLatin1String(key)).toDouble()); }

} // namespace

bool deliverStatus(const QJsonObject& status, const StatusSelection& sel, IfZvkStatusSink& sink)
{
    // Without a status the sink is not called at all, and false tells the caller so.
    if (status.isEmpty())
        return false;
    const auto group = [&](const char* key) { return status.value(QLatin1String(key)).toObject(); };

    if (sel.general && status.contains(QLatin1String(statkey::GENERAL))) {
        const QJsonObject g = group(statkey::GENERAL);
        // Reading past the end of a QJsonArray gives an undefined value, whose string is empty, so
        // a history of fewer than four entries is filled up with empty strings.
        const QJsonArray h = g.value(QLatin1String("history")).toArray();
        sink.notifyGeneralStatus(i(g, "status"), i(g, "error"), h.at(0).toString(), h.at(1).toString(),
                                 h.at(2).toString(), h.at(3).toString(), l(g, "printLength"), l(g, "life"),
                                 l(g, "scans"), l(g, "printedArea"), i(g, "wiper"), i(g, "wipings"), i(g, "rubbings"),
                                 f(g, "headGap"), i(g, "filled"), s(g, "printerName"));
    }
    if (sel.literal && status.contains(QLatin1String(statkey::LITERAL))) {
        const QJsonObject v = group(statkey::LITERAL);
        sink.notifyLiteralStatus(s(v, "statusVersion"), s(v, "maker"), s(v, "model"), s(v, "engineVersion"),
                                 s(v, "command"), s(v, "commandVersion"));
    }
    if (sel.media && status.contains(QLatin1String(statkey::MEDIA))) {
        const QJsonObject m = group(statkey::MEDIA);
        sink.notifyMediaStatus(l(m, "width"), l(m, "length"), f(m, "thickness"), i(m, "count"), i(m, "scanOrg"),
                               i(m, "validRight"), i(m, "leftOrg"), l(m, "residual"));
    }
    const QJsonArray inks = status.value(QLatin1String(statkey::INKS)).toArray();
    // Both limits count: six reported inks with inkSlots at 4 give slots 0 to 3, and two reported
    // inks give slots 0 and 1.
    for (int slot = 0; slot < inks.size() && slot < sel.inkSlots; ++slot) {
        const QJsonObject k = inks.at(slot).toObject();
        if (sel.inkStatus)
            sink.notifyInkStatus(slot, i(k, "inkType"), i(k, "inkColor"), i(k, "maker"), i(k, "version"), s(k, "lotNo"),
                                 i(k, "limitYear"), i(k, "limitMonth"), i(k, "capacity"), l(k, "serial"), i(k, "write"),
                                 i(k, "illuminant"), i(k, "icInfo"), i(k, "exchanges"));
        if (sel.inkRemain)
            sink.notifyInkRemain(slot, i(k, "percent"), f(k, "cc"), l(k, "shots"));
    }
    if (sel.inkset) {
        const QJsonArray sets = status.value(QLatin1String(statkey::INKSETS)).toArray();
        for (int n = 0; n < sets.size() && n < sel.maxInksets; ++n)
            sink.notifyInkset(n, sets.at(n).toString());
    }
    if (sel.heater) {
        const QJsonArray heaters = status.value(QLatin1String(statkey::HEATERS)).toArray();
        for (int n = 0; n < heaters.size() && n < sel.heaters; ++n) {
            const QJsonObject h = heaters.at(n).toObject();
            sink.notifyHeaterStatus(n, i(h, "temperature"), i(h, "state"));
        }
    }
    if (sel.area && status.contains(QLatin1String(statkey::AREA))) {
        const QJsonObject a = group(statkey::AREA);
        sink.notifyAreaStatus(i(a, "p1x"), i(a, "p1y"), i(a, "p2x"), i(a, "p2y"));
    }
    if (sel.duplex && status.contains(QLatin1String(statkey::DUPLEX))) {
        const QJsonObject d = group(statkey::DUPLEX);
        sink.notifyDuplexStatus(i(d, "mode"), l(d, "scan"));
    }
    // True means that a status was there, even if nothing in it was selected.
    return true;
}

} // namespace platform
