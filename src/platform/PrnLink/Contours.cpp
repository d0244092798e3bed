#include "platform/include/PrinterData.h"

namespace platform {

namespace {

// Directions of an edge leaving a corner, in clockwise order.
constexpr quint8 RIGHT = 1;
constexpr quint8 DOWN = 2;
constexpr quint8 LEFT = 4;
constexpr quint8 UP = 8;
constexpr quint8 ORDER[4] = {RIGHT, DOWN, LEFT, UP};

} // namespace

ContourTracer::ContourTracer(int width, int threshold)
    : i_nWidth(qMax(0, width)), i_nThreshold(threshold), i_prev(size_t(i_nWidth), 0), i_cur(size_t(i_nWidth), 0)
{
}

quint8& ContourTracer::at(int x, int y)
{
    return i_edges[size_t(y) * size_t(i_nWidth + 1) + size_t(x)];
}

void ContourTracer::addRow(const quint8* samples, int step)
{
    const int w = i_nWidth;
    const int y = i_nRows;
    i_edges.resize(size_t(y + 2) * size_t(w + 1), 0);
    for (int x = 0; x < w; ++x)
        i_cur[size_t(x)] = samples[size_t(x) * size_t(step)] > i_nThreshold ? 1 : 0;
    for (int x = 0; x < w; ++x) {
        const bool in = i_cur[size_t(x)] != 0;
        const bool above = y > 0 && i_prev[size_t(x)] != 0;
        if (in && !above)
            at(x, y) |= RIGHT; // top edge, left to right
        if (above && !in)
            at(x + 1, y) |= LEFT; // bottom edge of the row above, right to left
        if (in && !(x > 0 && i_cur[size_t(x) - 1] != 0))
            at(x, y + 1) |= UP; // left edge, bottom to top
        if (in && !(x + 1 < w && i_cur[size_t(x) + 1] != 0))
            at(x + 1, y) |= DOWN; // right edge, top to bottom
    }
    i_prev.swap(i_cur);
    ++i_nRows;
}

QList<CutPath> ContourTracer::finish()
{
    const int w = i_nWidth;
    const int h = i_nRows;
    QList<CutPath> out;
    if (h == 0 || w == 0)
        return out;
    for (int x = 0; x < w; ++x) {
        if (i_prev[size_t(x)] != 0)
            at(x + 1, h) |= LEFT; // bottom edge of the last row
    }
    for (int sy = 0; sy <= h; ++sy) {
        for (int sx = 0; sx <= w; ++sx) {
            while (at(sx, sy) != 0) {
                CutPath path;
                int x = sx, y = sy;
                int last = -1;
                do {
                    const quint8 bits = at(x, y);
                    int dir = -1;
                    if (last < 0) {
                        for (int i = 0; i < 4 && dir < 0; ++i) {
                            if (bits & ORDER[i])
                                dir = i;
                        }
                    } else {
                        // Turn right first, then straight on, then left: touching corners of
                        // two areas stay two outlines.
                        for (const int turn : {1, 0, 3}) {
                            const int d = (last + turn) % 4;
                            if (bits & ORDER[d]) {
                                dir = d;
                                break;
                            }
                        }
                    }
                    if (dir < 0)
                        break; // cannot happen on balanced edges; ends the outline safely
                    at(x, y) &= quint8(~ORDER[dir]);
                    if (dir != last)
                        path.append({x, y});
                    last = dir;
                    switch (ORDER[dir]) {
                    case RIGHT: ++x; break;
                    case DOWN: ++y; break;
                    case LEFT: --x; break;
                    default: --y; break;
                    }
                } while (x != sx || y != sy);
                if (path.size() >= 2) {
                    path.append(path.first());
                    out.append(path);
                }
            }
        }
    }
    return out;
}

} // namespace platform
