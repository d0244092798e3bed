#pragma once

// The paths a knife cuts, compared with the corners a test expects.

#include <QList>
#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace testsupport {

// Whether a path runs through these corners and no others, each within tolerance: an open one
// from either end, a closed one (its last point its first) from any corner round either way.
inline bool runsThrough(const QList<QPointF>& path, QList<QPointF> corners, bool closed, double tolerance)
{
    const auto near = [tolerance](const QPointF& a, const QPointF& b) {
        return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
    };
    QList<QPointF> points = path;
    if (closed) {
        if (points.size() < 2 || !near(points.first(), points.last()))
            return false;
        points.removeLast();
    }
    if (points.size() != corners.size())
        return false;
    for (int direction = 0; direction < 2; ++direction) {
        for (qsizetype start = 0; start < (closed ? corners.size() : 1); ++start) {
            bool all = true;
            for (qsizetype i = 0; i < corners.size() && all; ++i)
                all = near(points.at(i), corners.at((start + i) % corners.size()));
            if (all)
                return true;
        }
        std::reverse(corners.begin(), corners.end());
    }
    return false;
}

// The points of the paths, for a failure message.
inline QString pathsText(const QList<QList<QPointF>>& paths)
{
    QStringList out;
    for (const QList<QPointF>& p : paths) {
        QStringList points;
        for (const QPointF& q : p)
            points << QStringLiteral("%1,%2").arg(q.x(), 0, 'f', 2).arg(q.y(), 0, 'f', 2);
        out << points.join(QLatin1Char(' '));
    }
    return out.join(QLatin1String(" | "));
}

} // namespace testsupport
