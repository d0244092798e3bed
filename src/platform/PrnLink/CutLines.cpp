#include "platform/include/PrinterData.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Distances are counted in halves of a pixel: a step across is 2, a step diagonally 3 (close
// to 2.83), and a byte holds them up to 127 pixels.
constexpr int STEP = 2;
constexpr int DIAGONAL = 3;
constexpr int FAR = 255;
// A line is at least this many times as long as it is wide.
constexpr int LINE_LENGTH = 3;
// How far a centre line may stray from the pixels it was traced through, in pixels.
constexpr double TOLERANCE = 1.0;
// A corner of a stroke's middle is cut across over up to this many halves of the stroke's width.
constexpr double CORNER = 2.5;
// Pruning rounds of branches that only stand for the corners of a stroke.
constexpr int PRUNE_ROUNDS = 4;

// The eight neighbours in turn around a pixel, from the right, counter-clockwise.
constexpr int DX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int DY[8] = {0, -1, -1, -1, 0, 1, 1, 1};

// Whether a pixel with these neighbours (bit k: neighbour k is set) can be taken away without
// splitting or joining anything: its 8-connectivity number is 1.
constexpr std::array<bool, 256> simpleTable()
{
    std::array<bool, 256> t{};
    for (int n = 0; n < 256; ++n) {
        const auto off = [n](int k) { return ((n >> (k % 8)) & 1) == 0 ? 1 : 0; };
        int c = 0;
        for (int k = 0; k < 8; k += 2)
            c += off(k) - off(k) * off(k + 1) * off(k + 2);
        t[size_t(n)] = c == 1;
    }
    return t;
}
constexpr std::array<bool, 256> SIMPLE = simpleTable();

// Whether a pixel with these neighbours lies on the edge being peeled off (side 0: the north and
// west edge, side 1: the south and east one) and can go without splitting its line or cutting
// it short (the thinning of Guo and Hall).
constexpr std::array<std::array<bool, 256>, 2> peelTable()
{
    std::array<std::array<bool, 256>, 2> t{};
    for (int n = 0; n < 256; ++n) {
        const auto at = [n](int k) { return (n >> k) & 1; };
        // Clockwise from the north, as the method writes them.
        const int p2 = at(2), p3 = at(1), p4 = at(0), p5 = at(7), p6 = at(6), p7 = at(5), p8 = at(4), p9 = at(3);
        const auto no = [](int v) { return 1 - v; };
        const int c = (no(p2) & (p3 | p4)) + (no(p4) & (p5 | p6)) + (no(p6) & (p7 | p8)) + (no(p8) & (p9 | p2));
        const int n1 = (p9 | p2) + (p3 | p4) + (p5 | p6) + (p7 | p8);
        const int n2 = (p2 | p3) + (p4 | p5) + (p6 | p7) + (p8 | p9);
        const int count = n1 < n2 ? n1 : n2;
        for (int side = 0; side < 2; ++side) {
            const int m = side == 0 ? ((p6 | p7 | no(p9)) & p8) : ((p2 | p3 | no(p5)) & p4);
            t[size_t(side)][size_t(n)] = c == 1 && count >= 2 && count <= 3 && m == 0;
        }
    }
    return t;
}
constexpr std::array<std::array<bool, 256>, 2> PEEL = peelTable();

struct Run
{
    int y;
    int x0;
    int x1; // inclusive
};

int findRoot(std::vector<int>& parent, int i)
{
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

// The largest distance of a point of the polyline from the chord of its ends, and where.
qsizetype farthest(const QList<QPointF>& p, qsizetype from, qsizetype to, double* distance)
{
    const QPointF a = p.at(from);
    const QPointF b = p.at(to);
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    qsizetype at = -1;
    *distance = -1.0;
    for (qsizetype i = from + 1; i < to; ++i) {
        const QPointF q = p.at(i);
        const double d = len > 0.0 ? std::abs(dx * (a.y() - q.y()) - dy * (a.x() - q.x())) / len
                                   : std::hypot(q.x() - a.x(), q.y() - a.y());
        if (d > *distance) {
            *distance = d;
            at = i;
        }
    }
    return at;
}

// Appends the corners after from up to to: a span whose points all lie within TOLERANCE of its
// chord keeps only its end, any other is split at its farthest point (spans still to look at
// wait on a stack, the next one on top, so that a long line does not run deep).
void simplify(const QList<QPointF>& p, qsizetype from, qsizetype to, QList<QPointF>& out)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans{{from, to}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        double d = 0.0;
        const qsizetype at = farthest(p, a, b, &d);
        if (at >= 0 && d > TOLERANCE) {
            spans.push_back({at, b});
            spans.push_back({a, at});
            continue;
        }
        out.append(p.at(b));
    }
}

// The corners of a traced centre line: the points that stray more than TOLERANCE from a
// straight cut. A closed line starts at one of its corners.
QList<QPointF> simplified(const QList<QPointF>& p, bool closed)
{
    if (p.size() < 3)
        return p;
    QList<QPointF> out{p.first()};
    if (!closed) {
        simplify(p, 0, p.size() - 1, out);
        return out;
    }
    // A ring: split at the point farthest from its start, then start at a corner.
    qsizetype far = 1;
    for (qsizetype i = 1; i < p.size() - 1; ++i)
        if (std::hypot(p[i].x() - p[0].x(), p[i].y() - p[0].y()) > std::hypot(p[far].x() - p[0].x(), p[far].y() - p[0].y()))
            far = i;
    simplify(p, 0, far, out);
    simplify(p, far, p.size() - 1, out);
    if (out.size() > 4) {
        QList<QPointF> probe{out.at(out.size() - 2), out.at(0), out.at(1)};
        double d = 0.0;
        farthest(probe, 0, 2, &d);
        if (d <= TOLERANCE) {
            out.removeFirst();
            out.last() = out.first();
        }
    }
    return out;
}

// Where a stroke turns a corner its middle cuts across the corner over about the stroke's
// width: a run of short segments (shortLength or less) between two longer ones becomes the
// corner where the lines of the longer ones meet.
QList<QPointF> sharpened(QList<QPointF> p, bool closed, double shortLength)
{
    if (closed)
        p.removeLast();
    const qsizetype n = p.size();
    const qsizetype segments = closed ? n : n - 1;
    const auto at = [&](qsizetype i) { return p.at(i % n); };
    const auto length = [&](qsizetype s) { return std::hypot(at(s + 1).x() - at(s).x(), at(s + 1).y() - at(s).y()); };
    // Where the line through a and b meets the line through c and d.
    const auto meet = [](QPointF a, QPointF b, QPointF c, QPointF d, QPointF* x) {
        const QPointF r = b - a;
        const QPointF s = d - c;
        const double cross = r.x() * s.y() - r.y() * s.x();
        if (std::abs(cross) < 1e-9 * std::hypot(r.x(), r.y()) * std::hypot(s.x(), s.y()))
            return false;
        const double t = ((c.x() - a.x()) * s.y() - (c.y() - a.y()) * s.x()) / cross;
        *x = a + r * t;
        return true;
    };
    qsizetype start = 0;
    if (closed)
        while (start < segments && length(start) <= shortLength)
            ++start;
    if (segments < 3 || start == segments) {
        if (closed)
            p.append(p.first());
        return p;
    }
    const qsizetype end = start + segments;
    QList<QPointF> out{at(start)};
    for (qsizetype s = start; s < end;) {
        if (length(s) > shortLength && s + 1 < end && length(s + 1) <= shortLength) {
            qsizetype k = s + 1;
            while (k < end && length(k) <= shortLength)
                ++k;
            QPointF corner;
            // The last run of a ring ends at the first segment.
            if ((k < end || closed) && meet(at(s), at(s + 1), at(k), at(k + 1), &corner)
                && std::hypot(corner.x() - at(s + 1).x(), corner.y() - at(s + 1).y()) <= 2 * shortLength
                && std::hypot(corner.x() - at(k).x(), corner.y() - at(k).y()) <= 2 * shortLength) {
                out.append(corner);
                if (k == end) {
                    out.first() = corner;
                    break;
                }
                s = k;
                continue;
            }
        }
        out.append(at(s + 1));
        ++s;
    }
    return out;
}

} // namespace

CutTracer::CutTracer(int width, int threshold, int maxLineWidth)
    : i_nWidth(qMax(0, width)), i_nThreshold(threshold), i_nMaxLine(qMax(0, maxLineWidth))
{
}

void CutTracer::reserve(int rows)
{
    i_img.reserve(size_t(qMax(0, rows)) * size_t(i_nWidth));
}

void CutTracer::addRow(const quint8* samples, int step)
{
    const size_t at = i_img.size();
    i_img.resize(at + size_t(i_nWidth));
    for (int x = 0; x < i_nWidth; ++x)
        i_img[at + size_t(x)] = samples[size_t(x) * size_t(step)] > i_nThreshold ? FAR : 0;
    ++i_nRows;
}

int CutTracer::neighbours(qint64 p) const
{
    const int x = int(p % i_nWidth);
    const int y = int(p / i_nWidth);
    int n = 0;
    for (int k = 0; k < 8; ++k) {
        const int nx = x + DX[k];
        const int ny = y + DY[k];
        if (nx >= 0 && ny >= 0 && nx < i_nWidth && ny < i_nRows && i_img[size_t(qint64(ny) * i_nWidth + nx)] != 0)
            n |= 1 << k;
    }
    return n;
}

qint64 CutTracer::neighbour(qint64 p, int k) const
{
    return p + qint64(DY[k]) * i_nWidth + DX[k];
}

void CutTracer::thinOut(const std::vector<qint64>& pixels)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (const qint64 p : pixels) {
            if (i_img[size_t(p)] == 0)
                continue;
            const int n = neighbours(p);
            // Ends stay, so that a line keeps its length.
            if (std::popcount(unsigned(n)) >= 2 && SIMPLE[size_t(n)]) {
                i_img[size_t(p)] = 0;
                changed = true;
            }
        }
    }
}

void CutTracer::distances()
{
    const int w = i_nWidth;
    const int h = i_nRows;
    quint8* d = i_img.data();
    const auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : d[size_t(qint64(y) * w + x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            quint8& v = d[size_t(qint64(y) * w + x)];
            if (v != 0)
                v = quint8(std::min({int(v), at(x - 1, y) + STEP, at(x - 1, y - 1) + DIAGONAL, at(x, y - 1) + STEP,
                                     at(x + 1, y - 1) + DIAGONAL, FAR}));
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            quint8& v = d[size_t(qint64(y) * w + x)];
            if (v != 0)
                v = quint8(std::min({int(v), at(x + 1, y) + STEP, at(x + 1, y + 1) + DIAGONAL, at(x, y + 1) + STEP,
                                     at(x - 1, y + 1) + DIAGONAL}));
        }
}

QList<CutLine> CutTracer::finish()
{
    const int w = i_nWidth;
    const int h = i_nRows;
    QList<CutLine> out;
    if (w == 0 || h == 0)
        return out;
    distances();

    // The runs of each row, joined into areas of pixels that touch, also at a corner.
    std::vector<Run> runs;
    std::vector<size_t> rowStart(size_t(h) + 1, 0);
    for (int y = 0; y < h; ++y) {
        rowStart[size_t(y)] = runs.size();
        const quint8* row = i_img.data() + qint64(y) * w;
        for (int x = 0; x < w; ++x) {
            if (row[x] == 0)
                continue;
            const int x0 = x;
            while (x + 1 < w && row[x + 1] != 0)
                ++x;
            runs.push_back({y, x0, x});
        }
    }
    rowStart[size_t(h)] = runs.size();
    std::vector<int> parent(runs.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int y = 1; y < h; ++y) {
        size_t above = rowStart[size_t(y) - 1];
        for (size_t r = rowStart[size_t(y)]; r < rowStart[size_t(y) + 1]; ++r) {
            while (above < rowStart[size_t(y)] && runs[above].x1 < runs[r].x0 - 1)
                ++above;
            for (size_t a = above; a < rowStart[size_t(y)] && runs[a].x0 <= runs[r].x1 + 1; ++a) {
                const int ra = findRoot(parent, int(a));
                const int rr = findRoot(parent, int(r));
                if (ra != rr)
                    parent[size_t(std::max(ra, rr))] = std::min(ra, rr);
            }
        }
    }
    // Each area's size and its widest point.
    struct Area
    {
        qint64 pixels = 0;
        int deepest = 0;
        bool line = false;
    };
    QHash<int, Area> areas;
    for (size_t r = 0; r < runs.size(); ++r) {
        Area& a = areas[findRoot(parent, int(r))];
        a.pixels += runs[r].x1 - runs[r].x0 + 1;
        const quint8* row = i_img.data() + qint64(runs[r].y) * w;
        for (int x = runs[r].x0; x <= runs[r].x1; ++x)
            a.deepest = std::max(a.deepest, int(row[x]));
    }
    for (Area& a : areas) {
        // The pixels of its middle lie (deepest / 2) pixels inside it.
        const qint64 width = std::max(1, a.deepest - 1);
        a.line = a.deepest < FAR && width <= i_nMaxLine && a.pixels >= LINE_LENGTH * width * width;
    }

    // The areas are cut along their outlines; their pixels leave the picture.
    {
        ContourTracer outlines(w, 0);
        std::vector<quint8> row(size_t(w), 0);
        for (int y = 0; y < h; ++y) {
            std::fill(row.begin(), row.end(), 0);
            for (size_t r = rowStart[size_t(y)]; r < rowStart[size_t(y) + 1]; ++r) {
                if (areas.value(findRoot(parent, int(r))).line)
                    continue;
                std::fill(row.begin() + runs[r].x0, row.begin() + runs[r].x1 + 1, quint8(1));
                std::fill(i_img.begin() + qint64(y) * w + runs[r].x0, i_img.begin() + qint64(y) * w + runs[r].x1 + 1, quint8(0));
            }
            outlines.addRow(row.data(), 1);
        }
        for (const CutPath& path : outlines.finish()) {
            CutLine line;
            for (const auto& [x, y] : path)
                line.append(QPointF(x, y));
            out.append(line);
        }
    }

    // The lines are thinned to their middle, a layer of their edge at a time (from the north
    // and west, then from the south and east), ends kept; then any pixel that joins nothing
    // and ends nothing goes.
    std::vector<qint64> middle;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (!areas.value(findRoot(parent, int(r))).line)
            continue;
        const qint64 base = qint64(runs[r].y) * w;
        for (int x = runs[r].x0; x <= runs[r].x1; ++x)
            middle.push_back(base + x);
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int side = 0; side < 2; ++side) {
            std::vector<qint64> peeled;
            for (const qint64 p : middle)
                if (PEEL[side][size_t(neighbours(p))])
                    peeled.push_back(p);
            for (const qint64 p : peeled)
                i_img[size_t(p)] = 0;
            std::erase_if(middle, [this](qint64 p) { return i_img[size_t(p)] == 0; });
            changed = changed || !peeled.empty();
        }
    }
    thinOut(middle);
    std::erase_if(middle, [this](qint64 p) { return i_img[size_t(p)] == 0; });
    QHash<qint64, int> depth; // the distance of each middle pixel from its line's edge
    for (const qint64 p : middle)
        depth.insert(p, i_img[size_t(p)]);

    // The middle pixels as branches between their ends and forks. A branch from a fork to an
    // end that is no longer than the line is wide at the fork only stands for a corner of the
    // stroke's edge: it goes, and what is left is thinned again.
    QList<Branch> branches;
    for (int round = 0;; ++round) {
        branches = traceBranches(middle);
        if (round == PRUNE_ROUNDS)
            break;
        bool pruned = false;
        for (const Branch& b : std::as_const(branches)) {
            if (b.closed || b.forkAtFront == b.forkAtBack)
                continue;
            const qint64 fork = b.forkAtFront ? b.pixels.first() : b.pixels.last();
            if (b.pixels.size() - 1 > depth.value(fork) / STEP * 2 + 1)
                continue;
            for (qsizetype i = 1; i < b.pixels.size(); ++i)
                i_img[size_t(b.forkAtFront ? b.pixels.at(i) : b.pixels.at(b.pixels.size() - 1 - i))] = 0;
            pruned = true;
        }
        if (!pruned)
            break;
        thinOut(middle);
        std::erase_if(middle, [this](qint64 p) { return i_img[size_t(p)] == 0; });
    }

    for (const Branch& b : std::as_const(branches)) {
        CutLine line;
        for (const qint64 p : b.pixels)
            line.append(QPointF(double(p % w) + 0.5, double(p / w) + 0.5));
        int widest = 0;
        for (const qint64 p : b.pixels)
            widest = std::max(widest, depth.value(p));
        const double halfWidth = double(widest) / STEP;
        if (b.closed) {
            line.append(line.first());
        } else {
            // A stroke ends where its last pixel's distance to the edge reaches out beyond it.
            // Over half the stroke's width before that its middle strays towards a corner of
            // the end, so the line reaches on in the direction it had before.
            const auto extend = [&](bool atFront) {
                const qsizetype n = line.size();
                const QPointF end = atFront ? line.first() : line.last();
                const double reach = depth.value(atFront ? b.pixels.first() : b.pixels.last()) / double(STEP) - 0.5;
                const qsizetype skip = std::min<qsizetype>(n / 3, qsizetype(std::ceil(halfWidth)));
                const qsizetype back = std::min<qsizetype>(n - 1, skip + std::max<qsizetype>(2, 2 * skip));
                const QPointF from = atFront ? line.at(skip) : line.at(n - 1 - skip);
                const QPointF behind = atFront ? line.at(back) : line.at(n - 1 - back);
                QPointF dir = from - behind;
                const double len = std::hypot(dir.x(), dir.y());
                if (len <= 0.0)
                    return;
                dir /= len;
                const QPointF past = end - from;
                const QPointF tip = from + dir * (past.x() * dir.x() + past.y() * dir.y() + std::max(0.0, reach));
                if (atFront) {
                    line.remove(0, skip);
                    line.first() = tip;
                } else {
                    line.remove(n - skip, skip);
                    line.last() = tip;
                }
            };
            if (!b.forkAtFront)
                extend(true);
            if (!b.forkAtBack)
                extend(false);
        }
        out.append(sharpened(simplified(line, b.closed), b.closed, CORNER * halfWidth));
    }
    i_img = {};
    return out;
}

qint64 CutTracer::nextOnBranch(qint64 p, qint64 prev) const
{
    const int n = neighbours(p);
    for (int k = 0; k < 8; ++k) {
        const qint64 q = neighbour(p, k);
        if ((n & (1 << k)) && q != prev)
            return q;
    }
    return -1;
}

QList<CutTracer::Branch> CutTracer::traceBranches(const std::vector<qint64>& middle) const
{
    QList<Branch> out;
    QHash<qint64, int> degree;
    for (const qint64 p : middle)
        degree.insert(p, std::popcount(unsigned(neighbours(p))));
    const auto isNode = [&](qint64 p) { return degree.value(p) != 2; };
    QSet<qint64> passed; // middle pixels of a branch already traced
    for (const qint64 node : middle) {
        if (!isNode(node))
            continue;
        const int n = neighbours(node);
        for (int k = 0; k < 8; ++k) {
            if (!(n & (1 << k)))
                continue;
            const qint64 first = neighbour(node, k);
            if (isNode(first)) {
                // Two forks side by side: one short branch, traced once.
                if (node < first)
                    out.append({{node, first}, false, degree.value(node) >= 3, degree.value(first) >= 3});
                continue;
            }
            if (passed.contains(first))
                continue;
            Branch b{{node}, false, degree.value(node) >= 3, false};
            qint64 prev = node;
            qint64 cur = first;
            while (cur >= 0 && !isNode(cur)) {
                passed.insert(cur);
                b.pixels.append(cur);
                const qint64 next = nextOnBranch(cur, prev);
                prev = cur;
                cur = next;
            }
            if (cur < 0)
                continue;
            b.pixels.append(cur);
            b.forkAtBack = degree.value(cur) >= 3;
            out.append(b);
        }
    }
    // What is left are rings without a fork.
    for (const qint64 start : middle) {
        if (isNode(start) || passed.contains(start))
            continue;
        Branch b{{}, true, false, false};
        qint64 prev = -1;
        qint64 cur = start;
        do {
            passed.insert(cur);
            b.pixels.append(cur);
            const qint64 next = nextOnBranch(cur, prev);
            prev = cur;
            cur = next;
        } while (cur >= 0 && !passed.contains(cur));
        out.append(b);
    }
    return out;
}

} // namespace platform
