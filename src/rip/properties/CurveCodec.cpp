/*
 * Converts tone curves, their control points and their interpolation kind between typed values and
 * the comma-separated texts of an AbTextProperty set. parseCurve is the one judge of a curve text:
 * getCurve reports its reason for a refusal, while checkCurves only needs the key. The edits of
 * single control points read the whole map, change it and write it back, so they rewrite the text
 * in ascending x.
 */
#include "rip/properties/CurveCodec.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/AbTextProperty.h"

#include <QStringList>

#include <stdexcept>

namespace rip {

namespace {

const QString LIST_SEPARATOR = QStringLiteral(",");
const QString POINT_SEPARATOR = QStringLiteral(":");
const QString CURVE_WORD = QStringLiteral("Curve");

void report(const QString& message)
{
    // The message is thrown and caught on the spot because the handler works on the exception
    // being handled and takes no text.
    try {
        throw std::invalid_argument(message.toStdString());
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// The curve of a text, or none with the reason.
std::optional<CurveCodec::Curve> parseCurve(const QString& text, int entries, int outMax, QString& reason)
{
    CurveCodec::Curve curve;
    const QStringList parts = text.split(LIST_SEPARATOR);
    // split keeps empty parts, so "0,1," has three entries, not two. With the right count, such an
    // empty part still fails below as not a number.
    if (parts.size() != entries) {
        reason = QStringLiteral("holds %1 entries, not %2").arg(parts.size()).arg(entries);
        return std::nullopt;
    }
    curve.reserve(parts.size());
    for (const QString& part : parts) {
        bool ok = false;
        const qint32 v = part.trimmed().toInt(&ok);
        if (!ok) {
            reason = QStringLiteral("\"%1\" is not a number").arg(part);
            return std::nullopt;
        }
        // Both ends are allowed: with outMax 255, the value 255 passes and 256 gives "holds 256,
        // outside 0 to 255".
        if (v < 0 || v > outMax) {
            reason = QStringLiteral("holds %1, outside 0 to %2").arg(v).arg(outMax);
            return std::nullopt;
        }
        curve << v;
    }
    return curve;
}

} // namespace

std::optional<CurveCodec::Curve> CurveCodec::getCurve(const AbTextProperty& set, const QString& key, int entries,
                                                      int outMax)
{
    const QString text = set.getProperty().getProperty(key);
    // No text is an ordinary state and is not reported, unlike a text that does not parse.
    if (text.isEmpty())
        return std::nullopt;
    QString reason;
    std::optional<Curve> curve = parseCurve(text, entries, outMax, reason);
    if (!curve)
        report(QStringLiteral("%1: curve %2 %3").arg(set.getPath(), key, reason));
    return curve;
}

void CurveCodec::setCurve(AbTextProperty& set, const QString& key, const std::optional<Curve>& curve)
{
    QStringList parts;
    // Length and range are not checked here, so the caller must keep them: getCurve refuses a
    // curve that breaks them. An empty curve is stored like a missing one.
    if (curve) {
        parts.reserve(curve->size());
        for (qint32 v : *curve)
            parts << QString::number(v);
    }
    set.set(key, parts.join(LIST_SEPARATOR));
}

std::optional<CurveCodec::Controls> CurveCodec::getControls(const AbTextProperty& set, const QString& key)
{
    const QString text = set.getProperty().getProperty(key);
    if (text.isEmpty())
        return std::nullopt;
    Controls controls;
    for (const QString& pair : text.split(LIST_SEPARATOR)) {
        const QStringList xy = pair.split(POINT_SEPARATOR);
        // The exception passes through setControl and deleteControl before they store anything, so
        // the malformed text stays in the set unchanged.
        if (xy.size() != 2)
            throw std::invalid_argument(
                QStringLiteral("%1: control point \"%2\" of %3 is not x:y").arg(set.getPath(), pair, key).toStdString());
        bool okX = false, okY = false;
        const qint32 x = xy[0].trimmed().toInt(&okX);
        const qint32 y = xy[1].trimmed().toInt(&okY);
        if (!okX || !okY) {
            report(QStringLiteral("%1: control point \"%2\" of %3 is not a number").arg(set.getPath(), pair, key));
            return std::nullopt;
        }
        // x is the key, so a repeated x keeps its last point: "0:0,128:140,128:150" gives two
        // points, the second being 128:150.
        controls.insert(x, QPoint(x, y));
    }
    return controls;
}

void CurveCodec::setControls(AbTextProperty& set, const QString& key, const std::optional<Controls>& controls)
{
    QStringList parts;
    if (controls) {
        for (const QPoint& p : *controls)
            parts << QString::number(p.x()) + POINT_SEPARATOR + QString::number(p.y());
    }
    set.set(key, parts.join(LIST_SEPARATOR));
}

void CurveCodec::setControl(AbTextProperty& set, const QString& key, const QPoint& point)
{
    std::optional<Controls> controls = getControls(set, key);
    if (!controls)
        return;
    controls->insert(point.x(), point);
    setControls(set, key, controls);
}

std::optional<QPoint> CurveCodec::deleteControl(AbTextProperty& set, const QString& key, qint32 x)
{
    std::optional<Controls> controls = getControls(set, key);
    if (!controls)
        return std::nullopt;
    std::optional<QPoint> removed;
    const auto it = controls->find(x);
    if (it != controls->end()) {
        // Copied before the erase, which makes the iterator invalid.
        removed = it.value();
        controls->erase(it);
    }
    // Stored even when x was not found. Removing the last point stores the empty text, which reads
    // as no points, so setControl cannot add to it afterwards.
    setControls(set, key, controls);
    return removed;
}

qint32 CurveCodec::getInterpolationType(const AbTextProperty& set, const QString& key)
{
    bool ok = false;
    const qint32 kind = set.getProperty().getProperty(key).trimmed().toInt(&ok);
    return ok ? kind : 0;
}

void CurveCodec::setInterpolationType(AbTextProperty& set, const QString& key, qint32 kind)
{
    set.set(key, kind);
}

void CurveCodec::setInitialCurve(AbTextProperty& set, const QString& curveKey, const QString& ctrlKey,
                                 const QString& suppKey, const std::optional<Curve>& curve)
{
    setCurve(set, curveKey, curve);
    if (curve && !curve->isEmpty()) {
        // For 256 entries last is 255, giving points at x 0 and 255. A curve of one entry has last
        // 0, and both points fall together into one.
        const qint32 last = qint32(curve->size() - 1);
        setControls(set, ctrlKey, Controls{{0, QPoint(0, curve->first())}, {last, QPoint(last, curve->last())}});
    } else {
        setControls(set, ctrlKey, std::nullopt);
    }
    setInterpolationType(set, suppKey, SUPP_LINE);
}

bool CurveCodec::isCurveKey(const QString& key)
{
    return key.endsWith(CURVE_WORD) || key.contains(CURVE_WORD + QStringLiteral("_"));
}

QString CurveCodec::checkCurves(const AbTextProperty& set, int entries, int outMax)
{
    // The map is ordered by key, so the key returned is the first bad one in sort order, not in
    // file order.
    const QMap<QString, QString> table = set.getProperty().entries();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!isCurveKey(it.key()) || it.value().isEmpty())
            continue;
        QString reason;
        if (!parseCurve(it.value(), entries, outMax, reason))
            return it.key();
    }
    return QString();
}

} // namespace rip
