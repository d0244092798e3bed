/*
 * Reads the tiles of a job from its ticket and builds each tile's output rows: page columns copied
 * plate by plate, zeroed room around them and corner marks set to 255. The TileRows constructor
 * works out the marks once, in tile coordinates, for both ways of filling a file. Either compose
 * makes whole rows block by block, or drawMarks hands out just the rows with marks and addSums
 * brings in the part's totals. Both ways add to the same running sums, so a row or total passed in
 * twice counts twice.
 */
#include "platform/engine/TileCut.h"

#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/PixelKernels.h"

#include <algorithm>
#include <cstring>

namespace platform::engine {

QList<QRect> TileCut::marks() const
{
    // With all four lengths zero the bars would still cover the corner squares of scanWidth by
    // feedWidth, so this case is settled first.
    if (feedOut + scanOut + feedIn + scanIn <= 0)
        return {};
    const QRect p = inner();
    const QRect raster(QPoint(0, 0), size());
    QList<QRect> bars;
    const auto add = [&](int x1, int y1, int x2, int y2) {
        // Both corner points belong to the bar, hence the -1 and +1 terms below. Clipping to the
        // raster is what lets compose and drawMarks fill a bar without checking it against the
        // row's width.
        const QRect bar = QRect(QPoint(x1, y1), QPoint(x2, y2)).intersected(raster);
        if (!bar.isEmpty())
            bars.append(bar);
    };
    for (const bool left : {true, false}) {
        for (const bool top : {true, false}) {
            // Beside the left or right side, along the feed direction.
            const int fx1 = left ? p.left() - scanWidth : p.right() + 1;
            // With 20 rows of room above the part, feedWidth 2, feedOut 8 and feedIn 5, the top
            // bar runs from row 10 to row 24: 8 rows of outer length, 2 past the other bar and 5
            // along the part.
            const int fy1 = top ? p.top() - feedWidth - feedOut : p.bottom() - feedIn + 1;
            const int fy2 = top ? p.top() + feedIn - 1 : p.bottom() + feedWidth + feedOut;
            add(fx1, fy1, fx1 + scanWidth - 1, fy2);
            // Above or below the part, along the scan direction.
            const int sy1 = top ? p.top() - feedWidth : p.bottom() + 1;
            const int sx1 = left ? p.left() - scanWidth - scanOut : p.right() - scanIn + 1;
            const int sx2 = left ? p.left() + scanIn - 1 : p.right() + scanWidth + scanOut;
            add(sx1, sy1, sx2, sy1 + feedWidth - 1);
        }
    }
    return bars;
}

QList<TileCut> TileCut::read(const KivTicket& ticket)
{
    const EngineTicket t(ticket);
    QList<TileCut> tiles;
    if (!t.has(QStringLiteral("Tiles")))
        return tiles;
    const int count = t.intValue(QStringLiteral("Tiles"), 0);
    if (count < 1 || count > 900)
        throw EngineError(ERR_TICKET, QStringLiteral("Tiles takes 1 to 900 tiles, not %1").arg(count));
    for (int i = 1; i <= count; ++i) {
        // Tile keys count from 1, so the first region is Tile.1.Region.
        const QString key = QStringLiteral("Tile.%1.").arg(i);
        TileCut c;
        const QList<int> region = t.intList(key + QStringLiteral("Region"));
        // An empty list fails here as well, so a region is required, while an empty Room or Marks
        // keeps the zeros.
        if (region.size() != 4 || region.at(2) < 1 || region.at(3) < 1)
            throw EngineError(ERR_TICKET, QStringLiteral("%1Region takes x, y, width and height in dots").arg(key));
        c.part = QRect(region.at(0), region.at(1), region.at(2), region.at(3));
        const QList<int> room = t.intList(key + QStringLiteral("Room"));
        if (!room.isEmpty()) {
            if (room.size() != 4 || *std::min_element(room.begin(), room.end()) < 0)
                throw EngineError(ERR_TICKET, QStringLiteral("%1Room takes four dot counts: left, top, right, bottom").arg(key));
            c.room = QMargins(room.at(0), room.at(1), room.at(2), room.at(3));
        }
        const QList<int> marks = t.intList(key + QStringLiteral("Marks"));
        if (!marks.isEmpty()) {
            if (marks.size() != 6 || *std::min_element(marks.begin(), marks.end()) < 0)
                throw EngineError(ERR_TICKET, QStringLiteral("%1Marks takes six dot counts: feed out, scan out, feed in, scan in, "
                                                             "scan width, feed width")
                                                  .arg(key));
            c.feedOut = marks.at(0);
            c.scanOut = marks.at(1);
            c.feedIn = marks.at(2);
            c.scanIn = marks.at(3);
            c.scanWidth = marks.at(4);
            c.feedWidth = marks.at(5);
        }
        const QList<int> place = t.intList(key + QStringLiteral("Placement"));
        // Any other number of values raises no error and leaves the placement at 0, 0.
        if (place.size() == 2) {
            c.placeX = place.at(0);
            c.placeY = place.at(1);
        }
        c.binary = t.path(key + QStringLiteral("Output.Binary"));
        c.cmyk = t.path(key + QStringLiteral("Output.Cmyk"));
        c.cut = t.path(key + QStringLiteral("Output.Cut"));
        tiles.append(c);
    }
    return tiles;
}

// i_sum takes its size from the member i_plates, which is declared before it and so already
// filled; the parameter plates has been moved from by then.
TileRows::TileRows(const TileCut& tile, const QRect& part, QList<int> plates, int markPlate, bool sums)
    : i_rctPart(part), i_nLeft(tile.room.left()), i_nTop(tile.room.top()), i_nW(tile.room.left() + part.width() + tile.room.right()),
      i_nH(tile.room.top() + part.height() + tile.room.bottom()), i_plates(std::move(plates)), i_nMarkPlate(markPlate),
      i_bSums(sums), i_sum(size_t(i_plates.size()), 0)
{
    if (i_nMarkPlate >= 0) {
        // The marks lie around the part as it is cut from the page.
        TileCut cut = tile;
        // Only the part's size affects the marks, because inner() places it by the room.
        cut.part = part;
        i_marks = cut.marks();
    }
}

// Plates are interleaved row by row: with 2 plates and a width of 120, plate 1 of the fourth row
// starts at byte (3 * 2 + 1) * 120 = 840. One src serves the whole call, so a block must lie
// entirely in the part's rows or entirely in the room. The part's left edge is applied here but
// its top is not: src must already point at the page row for y.
void TileRows::compose(int y, int count, const quint8* src, int srcPlanes, int srcWidth, quint8* out)
{
    const int planes = int(i_plates.size());
    for (int r = 0; r < count; ++r) {
        const int ty = y + r;
        for (int i = 0; i < planes; ++i) {
            quint8* dst = out + (qint64(r) * planes + i) * i_nW;
            memset(dst, 0, size_t(i_nW));
            if (src != nullptr)
                memcpy(dst + i_nLeft, src + (qint64(r) * srcPlanes + i_plates.at(i)) * srcWidth + i_rctPart.left(),
                       size_t(i_rctPart.width()));
            if (i == i_nMarkPlate) {
                for (const QRect& m : i_marks) {
                    if (ty >= m.top() && ty <= m.bottom())
                        memset(dst + m.left(), 255, size_t(m.width()));
                }
            }
            // Summed after the marks are painted, so a dot where two bars cross counts once.
            if (i_bSums)
                i_sum[size_t(i)] += sumBytes(dst, i_nW);
        }
    }
}

void TileRows::drawMarks(const std::function<void(qint64, const quint8*, int)>& put)
{
    if (i_nMarkPlate < 0 || i_marks.isEmpty())
        return;
    int top = i_nH;
    int bottom = -1;
    for (const QRect& m : i_marks) {
        top = std::min(top, m.top());
        bottom = std::max(bottom, m.bottom());
    }
    std::vector<quint8> row(static_cast<size_t>(i_nW));
    for (int y = top; y <= bottom; ++y) {
        bool any = false;
        std::fill(row.begin(), row.end(), quint8(0));
        for (const QRect& m : i_marks) {
            if (y >= m.top() && y <= m.bottom()) {
                memset(row.data() + m.left(), 255, size_t(m.width()));
                any = true;
            }
        }
        // Rows between the upper and lower marks may hold no bar; they are not handed out.
        if (!any)
            continue;
        if (i_bSums)
            i_sum[size_t(i_nMarkPlate)] += sumBytes(row.data(), i_nW);
        // The offset follows the same plate interleaving as compose. The buffer is refilled for
        // the next row, so put must be done with the bytes when it returns.
        put((qint64(y) * planes() + i_nMarkPlate) * i_nW, row.data(), i_nW);
    }
}

void TileRows::addSums(const qint64* sums)
{
    if (!i_bSums)
        return;
    // The marks lie outside the part, so adding its totals to those from drawMarks counts no dot
    // twice.
    for (int i = 0; i < planes(); ++i)
        i_sum[size_t(i)] += sums[i_plates.at(i)];
}

} // namespace platform::engine
