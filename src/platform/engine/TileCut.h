#pragma once

// The tiles of a tiled job cut from one rendering of its page: each tile is its part of the
// turned and trimmed page (its rectangle and its overlaps), with the room around it that the
// tile keeps for its corner marks, and the marks in that room. A corner mark is an L of two
// bars just outside the part at each of its corners: one along the feed direction beside the
// part's left or right side, one along the scan direction above or below it, each reaching its
// outer length beyond the corner (past the other bar's width) and its inner length along the
// part's side. The marks are printed with the black ink and never over the part itself.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace platform {
class KivTicket;
}

namespace platform::engine {

struct TileCut
{
    QRect part;           // of the turned, trimmed page
    QMargins room;        // left, top, right and bottom, dots
    int feedOut = 0;      // the corner marks' lengths and their bars' width, dots
    int scanOut = 0;
    int feedIn = 0;
    int scanIn = 0;
    int scanWidth = 0;
    int feedWidth = 0;
    int placeX = 0;
    int placeY = 0;
    QString binary;       // the output files
    QString cmyk;
    QString cut;

    // The tile's raster: its part and its room.
    QSize size() const { return QSize(room.left() + part.width() + room.right(), room.top() + part.height() + room.bottom()); }
    // Where the part lies in the tile's raster.
    QRect inner() const { return QRect(room.left(), room.top(), part.width(), part.height()); }
    // The bars of the corner marks in the tile's raster, cut to its room.
    QList<QRect> marks() const;

    // The tiles the ticket asks for ("Tiles" and "Tile.<i>.*"); none without "Tiles". A
    // malformed tile fails the ticket.
    static QList<TileCut> read(const KivTicket& ticket);
};

// Composes the rows of one output file of a tile from rows of the page: the part's columns of
// the plates the file takes, blank room around them and the marks on one of its plates.
class TileRows
{
public:
    // part: the tile's part among the page rows handed in (columns and rows); plates: for each
    // plate of the file its plate in those rows; markPlate: the file's plate of the marks (-1:
    // none); sums: whether the ink of each plate is added up.
    TileRows(const TileCut& tile, const QRect& part, QList<int> plates, int markPlate, bool sums);

    // Tile rows from its row y on, count of them, into out (count x the tile's row bytes);
    // src: the page rows that hold the part's rows from y on (planes x srcWidth each), or null
    // for rows of the room above or below the part.
    void compose(int y, int count, const quint8* src, int srcPlanes, int srcWidth, quint8* out);

    // For a file whose part is turned into it elsewhere: the marks drawn, put(at, row, width) for
    // each row of the mark plate they lie on (at its byte in the tile's rows, row width bytes,
    // blank but for the marks), their values added up; and the part's values added to the
    // plates' (sums: the values of each plate of the page rows, as the plates are numbered in
    // them).
    void drawMarks(const std::function<void(qint64, const quint8*, int)>& put);
    void addSums(const qint64* sums);

    int width() const { return i_nW; }
    int height() const { return i_nH; }
    int planes() const { return int(i_plates.size()); }
    const QRect& part() const { return i_rctPart; }
    int left() const { return i_nLeft; }
    int top() const { return i_nTop; }
    // Each plate's ink added up so far.
    const std::vector<qint64>& sums() const { return i_sum; }

private:
    QRect i_rctPart;
    int i_nLeft = 0;
    int i_nTop = 0;
    int i_nW = 0;
    int i_nH = 0;
    QList<int> i_plates;
    int i_nMarkPlate = -1;
    QList<QRect> i_marks;
    bool i_bSums = false;
    std::vector<qint64> i_sum;
};

} // namespace platform::engine
