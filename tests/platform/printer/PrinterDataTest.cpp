/*
 * Checks the printer data code by building input in memory and comparing what comes back.
 * VxlWriter sends page streams through a sink into a byte array, called in the order begin,
 * beginPage, band, endPage, end. A VxlReader is then fed those bytes; its callbacks collect the
 * header, rows and pages, and its state gives the verdict. Bad streams come from editing a good
 * one or from having the writer make an inconsistent one. The tracers take a picture row by row
 * and hand over their paths on finish, while cut streams are joined from pieces and parsed back.
 */
#include "platform/include/PrinterData.h"

#include "platform/include/Crc32.h"
#include "support/CutPaths.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include <functional>
#include <vector>
#include <zlib.h>

using namespace platform;

namespace {

// A stream of two pages: page 1 with two plates and 3 rows, page 2 with one plate and 2 rows.
QByteArray sampleStream(std::vector<quint8>* bandBytes = nullptr)
{
    QByteArray out;
    // The writer keeps no copy for the test: whatever it emits lands in out, so written() can be
    // held against out.size() once the stream has ended.
    VxlWriter w([&](const char* d, qint64 n) {
        out.append(d, n);
        return true;
    });
    EXPECT_TRUE(w.begin({QStringLiteral("0102"), QStringLiteral("01"), 720, 600, 8, QStringLiteral("poster")}));
    const VxlPage p1{1, 10, 20, 4, 3, {{1, QStringLiteral("Cyan")}, {4, QStringLiteral("Black")}}};
    // A row holds its plates one after another, a byte per dot: 2 plates of 4 dots make 8 bytes,
    // so 3 rows take 24.
    std::vector<quint8> rows(size_t(p1.rowBytes() * 3));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = quint8(i * 7);
    EXPECT_TRUE(w.beginPage(p1));
    EXPECT_TRUE(w.band(0, 2, rows.data()));
    // Page 1 is split into two bands, so that the reader has to join them. The third row starts 16
    // bytes into the buffer.
    EXPECT_TRUE(w.band(2, 1, rows.data() + p1.rowBytes() * 2));
    EXPECT_TRUE(w.endPage());
    const VxlPage p2{2, 0, 0, 5, 2, {{0, QStringLiteral("CutContour")}}};
    // One plate of 5 dots and 2 rows: 10 bytes, which must be enough for the single band call
    // below.
    const std::vector<quint8> rows2(10, 200);
    EXPECT_TRUE(w.beginPage(p2));
    EXPECT_TRUE(w.band(0, 2, rows2.data()));
    EXPECT_TRUE(w.endPage());
    EXPECT_TRUE(w.end());
    EXPECT_EQ(w.written(), out.size());
    if (bandBytes) {
        *bandBytes = rows;
        // The expected bytes are in the order the reader hands them on: 24 of page 1, then 10 of
        // page 2, 34 in all.
        bandBytes->insert(bandBytes->end(), rows2.begin(), rows2.end());
    }
    return out;
}

// Turns a path into text such as "1,1 2,1 2,2", so that expected paths can be written as plain
// strings and a mismatch is readable in the test output.
QString pathText(const CutPath& path)
{
    QStringList points;
    for (const auto& [x, y] : path)
        points << QStringLiteral("%1,%2").arg(x).arg(y);
    return points.join(QLatin1Char(' '));
}

// Traces a picture given as text, '#' being a set dot. The picture needs at least one line, and
// its lines must be as long as the first, because the tracer is told that width once and is handed
// bare pointers afterwards.
QStringList trace(const QStringList& picture)
{
    // The dots are 255 or 0, well to either side of the threshold of 127, so the outcome does not
    // hang on how the tracer treats a value equal to it.
    ContourTracer tracer(int(picture.first().size()), 127);
    for (const QString& line : picture) {
        QByteArray row;
        for (const QChar c : line)
            row.append(c == QLatin1Char('#') ? char(255) : char(0));
        tracer.addRow(reinterpret_cast<const quint8*>(row.constData()), 1);
    }
    // The paths are collected after the last row has gone in, since an outline can still grow with
    // the next row.
    QStringList out;
    for (const CutPath& p : tracer.finish())
        out << pathText(p);
    return out;
}

} // namespace

// Feeds the sample stream seven bytes at a time, a size that does not divide the 8-byte rows of
// page 1, so that rows are split between calls. The rows of both pages are gathered into one list
// and compared with what was written.
TEST(PrinterDataTest, StreamReadInSmallPiecesGivesBackHeaderPagesAndRows)
{
    std::vector<quint8> expected;
    const QByteArray stream = sampleStream(&expected);
    ASSERT_TRUE(stream.startsWith(VXL_MAGIC));

    std::vector<quint8> rows;
    QList<VxlPage> pages;
    VxlHeader header;
    VxlReader::Handler h;
    h.header = [&](const VxlHeader& v) { header = v; };
    h.band = [&](const VxlPage& p, int, int count, const quint8* data) {
        rows.insert(rows.end(), data, data + p.rowBytes() * count);
    };
    h.endPage = [&](const VxlPage& p) { pages.append(p); };
    VxlReader reader(h);
    for (qsizetype at = 0; at < stream.size(); at += 7) {
        // The last piece is cut to what is left, so that nothing past the end of the array is
        // read.
        ASSERT_TRUE(reader.feed(stream.constData() + at, qMin<qsizetype>(7, stream.size() - at))) << reader.error().toStdString();
        // Before the last piece is in, the reader must not report a complete stream, however much
        // of it has already been handed on.
        if (at + 7 < stream.size()) {
            EXPECT_FALSE(reader.isComplete());
        }
    }
    ASSERT_TRUE(reader.isComplete());
    EXPECT_EQ(header.model, "0102");
    EXPECT_EQ(header.subCode, "01");
    EXPECT_EQ(header.scanDpi, 720);
    EXPECT_EQ(header.feedDpi, 600);
    EXPECT_EQ(header.pass, 8);
    EXPECT_EQ(header.title, "poster");
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].x, 10);
    EXPECT_EQ(pages[0].y, 20);
    ASSERT_EQ(pages[0].plates.size(), 2);
    EXPECT_EQ(pages[0].plates[1].ink, 4);
    EXPECT_EQ(pages[0].plates[1].name, "Black");
    EXPECT_EQ(pages[1].plates[0].name, "CutContour");
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(reader.bandBytes(), qint64(expected.size()));
}

// The stream's checksum is zlib's CRC-32, whatever the length, the alignment of the data and the
// pieces it is computed over.
TEST(PrinterDataTest, ChecksumIsZlibsCrc32ForEveryLengthAlignmentAndSplit)
{
    QByteArray data(1 << 20, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    const auto* bytes = reinterpret_cast<const Bytef*>(data.constData());
    // The lengths lie on and around 16, 64, 80 and 128, where code working in blocks would change
    // its path. The longest, 524288 bytes at offset 15, still fits into the 1 MiB buffer.
    for (int length : {0, 1, 15, 16, 17, 63, 64, 65, 79, 80, 127, 128, 129, 255, 1000, 4096, 65537, 1 << 19}) {
        for (int offset : {0, 1, 8, 15}) {
            const quint32 whole = quint32(::crc32_z(0, bytes + offset, size_t(length)));
            EXPECT_EQ(crc32Update(0, bytes + offset, length), whole) << length << " at " << offset;
            for (int split : {1, 63, 64, length / 2}) {
                // A split beyond the length would leave a negative remainder. For lengths 0 and 1
                // the split length / 2 is 0, which checks that an empty first piece changes
                // nothing.
                if (split > length)
                    continue;
                // The checksum of the first part is the starting value for the second, which is
                // how a stream arriving in pieces is summed.
                const quint32 first = crc32Update(0, bytes + offset, split);
                EXPECT_EQ(crc32Update(first, bytes + offset + split, length - split), whole)
                    << length << " at " << offset << " split at " << split;
            }
        }
    }
}

// The rows of a band go to the handler as they arrive, always whole and in order, and a
// stream read in pieces of any size gives back the same rows and the same verdict.
TEST(PrinterDataTest, RowsArriveWholeAndInOrderWhateverThePieces)
{
    QByteArray stream;
    VxlWriter w([&](const char* d, qint64 n) {
        stream.append(d, n);
        return true;
    });
    const VxlPage page{1, 0, 0, 300, 40, {{1, QStringLiteral("Cyan")}, {4, QStringLiteral("Black")}}};
    std::vector<quint8> rows(size_t(page.rowBytes() * page.height));
    // The i / 600 term adds the row number, a row being 600 bytes. Without it the pattern would
    // repeat after 32 rows, as 19200 * 13 is a multiple of 256, and row 32 delivered in place of
    // row 0 would go unnoticed. With it row 1 starts with 121, and the 40 rows all differ.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = quint8(i * 13 + i / 600);
    ASSERT_TRUE(w.begin({QStringLiteral("0102"), QStringLiteral("01"), 720, 720, 4, QStringLiteral("rows")}));
    ASSERT_TRUE(w.beginPage(page));
    // Gives bands of 16, 16 and 8 rows, so the last one is shorter than the others.
    for (int y = 0; y < page.height; y += 16)
        ASSERT_TRUE(w.band(y, qMin(16, page.height - y), rows.data() + page.rowBytes() * y));
    ASSERT_TRUE(w.endPage());
    ASSERT_TRUE(w.end());

    // 599 is one byte less than a row, so the cut wanders through the rows; the last size feeds
    // the stream in a single call.
    for (qsizetype piece : {qsizetype(1), qsizetype(5), qsizetype(16), qsizetype(17), qsizetype(599), qsizetype(4096), stream.size()}) {
        SCOPED_TRACE(piece);
        std::vector<quint8> got;
        int nextRow = 0;
        bool inOrder = true;
        VxlReader::Handler h;
        h.band = [&](const VxlPage& p, int y, int count, const quint8* data) {
            // A band may be handed on in several calls, so the check is that each call starts at
            // the row where the previous one stopped and brings at least one row.
            inOrder = inOrder && y == nextRow && count > 0;
            nextRow = y + count;
            got.insert(got.end(), data, data + p.rowBytes() * count);
        };
        VxlReader reader(h);
        for (qsizetype at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(reader.feed(stream.constData() + at, qMin(piece, stream.size() - at))) << reader.error().toStdString();
        EXPECT_TRUE(reader.isComplete());
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(got, rows);
        EXPECT_EQ(reader.bandBytes(), qint64(rows.size()));
    }
}

// A reader never takes a damaged or cut-off stream for a whole one.
TEST(PrinterDataTest, DamagedStreamsAreFaultyOrIncomplete)
{
    const QByteArray good = sampleStream();
    const qsizetype firstBand = good.indexOf("BAND");
    struct Case
    {
        const char* name;
        QByteArray stream;
        bool faulty; // false: merely not complete
    };
    QByteArray flipped = good;
    // Writing through the index detaches the copy, so good stays as it was for the cases below.
    // One bit changes and the length does not.
    flipped[firstBand + 20] = char(flipped[firstBand + 20] ^ 0x40);
    QByteArray noHeader = good;
    // Keeps the first 8 bytes and drops what lies between them and the first PAGE tag.
    noHeader.remove(8, good.indexOf("PAGE") - 8);
    QByteArray rowsMissing = good;
    {
        // the second band of page 1 left out
        const qsizetype second = good.indexOf("BAND", firstBand + 4);
        const qsizetype endp = good.indexOf("ENDP", second);
        // Removes the bytes up to the ENDP tag but not the tag itself, so page 1 still ends, with
        // two of its three rows.
        rowsMissing.remove(second, endp - second);
    }
    // A page that ends after two of its three rows, its checksum and count right for what came.
    QByteArray shortPage;
    {
        VxlWriter w([&](const char* d, qint64 n) {
            shortPage.append(d, n);
            return true;
        });
        const VxlPage p{1, 0, 0, 4, 3, {{1, QStringLiteral("Cyan")}}};
        const std::vector<quint8> rows(size_t(p.rowBytes() * 2), 9);
        // The writer accepts a page ended early, so finding the missing row is left to the reader.
        EXPECT_TRUE(w.begin({QStringLiteral("0102"), QStringLiteral("01"), 720, 720, 8, QStringLiteral("short")}) &&
                    w.beginPage(p) && w.band(0, 2, rows.data()) && w.endPage() && w.end());
    }
    const Case cases[] = {
        {"cut off before its end", good.left(good.size() - 10), false},
        {"cut off inside a band", good.left(firstBand + 12), false},
        {"a data byte changed", flipped, true},
        {"without its header", noHeader, true},
        {"rows missing in a page", rowsMissing, true},
        {"a page short of rows, its checksum right", shortPage, true},
        {"something after its end", good + "X", true},
        {"not printer data at all", QByteArray("%!PS-Adobe-3.0\n"), true},
    };
    for (const Case& c : cases) {
        // The reader is made without callbacks, as the verdict alone matters here. It is read from
        // the reader's state afterwards, which tells a faulty stream from one that merely stopped.
        VxlReader reader({});
        reader.feed(c.stream.constData(), c.stream.size());
        EXPECT_FALSE(reader.isComplete()) << c.name;
        EXPECT_EQ(reader.isFaulty(), c.faulty) << c.name << ": " << reader.error().toStdString();
    }
}

// A page takes up to 64 plates, and no band reaches past the page's last row: the rows of such
// a band never reach the handler.
TEST(PrinterDataTest, PagesAndBandsStayWithinTheirBounds)
{
    const auto stream = [](int plates, const QList<QPair<int, int>>& bands) {
        QByteArray out;
        VxlWriter w([&](const char* d, qint64 n) {
            out.append(d, n);
            return true;
        });
        VxlPage p{1, 0, 0, 2, 3, {}};
        for (int i = 0; i < plates; ++i)
            p.plates.append({i + 1, QStringLiteral("Ink %1").arg(i + 1)});
        // Four rows of data for a page of three, which covers the largest band asked for below.
        const std::vector<quint8> rows(size_t(p.rowBytes() * 4), 7);
        EXPECT_TRUE(w.begin({QStringLiteral("0102"), QStringLiteral("01"), 720, 720, 8, QStringLiteral("bounds")}) && w.beginPage(p));
        // The writer is expected to take the band that reaches too far, so that the limit is
        // tested in the reader.
        for (const auto& [y, count] : bands)
            EXPECT_TRUE(w.band(y, count, rows.data()));
        EXPECT_TRUE(w.endPage() && w.end());
        return out;
    };
    struct Case
    {
        const char* name;
        QByteArray stream;
        bool complete;
    };
    // In the last case the second band covers rows 2 and 3, while the page ends with row 2.
    const Case cases[] = {
        {"64 plates", stream(64, {{0, 3}}), true},
        {"65 plates", stream(65, {{0, 3}}), false},
        {"a band past the last row", stream(1, {{0, 2}, {2, 2}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int below = 0; // the row after the last one handed on
        VxlReader::Handler h;
        h.band = [&](const VxlPage&, int y, int count, const quint8*) { below = qMax(below, y + count); };
        VxlReader reader(h);
        reader.feed(c.stream.constData(), c.stream.size());
        EXPECT_EQ(reader.isComplete(), c.complete) << reader.error().toStdString();
        // Handing on the overlong band whole would make this 2 + 2 = 4.
        EXPECT_LE(below, 3);
    }
}

// Coordinates lie on the edges between dots, so the dot in column 1 and row 1 spans 1,1 to 2,2. A
// path repeats its first point at the end, and a hole runs the opposite way to the outline around
// it.
TEST(PrinterDataTest, ContoursFollowPixelEdgesKeepingCorners)
{
    struct Case
    {
        const char* name;
        QStringList picture;
        QStringList paths;
    };
    const Case cases[] = {
        {"nothing to cut", {"...", "..."}, {}},
        {"one dot", {"...", ".#.", "..."}, {"1,1 2,1 2,2 1,2 1,1"}},
        {"a bar keeps only its corners", {"####."}, {"0,0 4,0 4,1 0,1 0,0"}},
        {"a ring has its hole the other way round",
         {"###", "#.#", "###"},
         {"0,0 3,0 3,3 0,3 0,0", "1,1 1,2 2,2 2,1 1,1"}},
        {"corners that touch stay two outlines", {"#.", ".#"}, {"0,0 1,0 1,1 0,1 0,0", "1,1 2,1 2,2 1,2 1,1"}},
        {"an L shape", {"#.", "##"}, {"0,0 1,0 1,1 2,1 2,2 0,2 0,0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trace(c.picture), c.paths) << c.name;
}

// A stroke (an area no wider than the line width and longer than wide) is cut once along its
// middle, reaching its ends and keeping its corners; a wider area round its outline, as the
// contour tracer traces it.
TEST(PrinterDataTest, StrokesAreCutAlongTheirMiddleAndFilledAreasRoundTheirOutline)
{
    constexpr int SIZE = 32;
    using Pixels = std::function<bool(int x, int y)>;
    const auto band = [](int x0, int x1, int y0, int y1) {
        // The limits are inclusive and captured by value, because the returned function outlives
        // this call.
        return [=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    };
    struct Case
    {
        const char* name;
        Pixels set;
        QList<QPointF> corners;
        bool closed;
        double tolerance;
    };
    const Pixels across = band(2, 29, 4, 6);
    const Pixels down = band(27, 29, 4, 29);
    // Dots 4 to 6 cover 4 to 7, so the middle of the stroke is 5.5, and its end after dot 29 is
    // 30. The frame's sides, 3 dots wide from 2, have their middle at 3.5 likewise. The block is
    // 16 dots wide, more than the line width of 6, so its outline from 4 to 20 is expected, with
    // almost no tolerance.
    const Case cases[] = {
        {"a straight stroke", across, {{2, 5.5}, {30, 5.5}}, false, 1.0},
        {"a stroked corner", [&](int x, int y) { return across(x, y) || down(x, y); }, {{2, 5.5}, {28.5, 5.5}, {28.5, 30}},
         false, 1.0},
        {"a stroked frame",
         [&](int x, int y) { return band(2, 29, 2, 29)(x, y) && !band(5, 26, 5, 26)(x, y); },
         {{3.5, 3.5}, {28.5, 3.5}, {28.5, 28.5}, {3.5, 28.5}},
         true,
         1.0},
        {"a hairline across", [](int x, int y) { return x == y && x >= 2 && x < 22; }, {{2.5, 2.5}, {21.5, 21.5}}, false, 1.0},
        {"a filled block", band(4, 19, 4, 19), {{4, 4}, {20, 4}, {20, 20}, {4, 20}}, true, 0.01},
    };
    for (const Case& c : cases) {
        CutTracer tracer(SIZE, 127, 6);
        std::vector<quint8> row(SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                row[size_t(x)] = c.set(x, y) ? 255 : 0;
            tracer.addRow(row.data(), 1);
        }
        const QList<CutLine> paths = tracer.finish();
        // The hairline's dots touch only at their corners and must still come out as one path. The
        // assertion also keeps first() from being called on an empty list.
        ASSERT_EQ(paths.size(), 1) << c.name << ": " << testsupport::pathsText(paths).toStdString();
        EXPECT_TRUE(testsupport::runsThrough(paths.first(), c.corners, c.closed, c.tolerance))
            << c.name << ": " << testsupport::pathsText(paths).toStdString();
    }
}

// Writes a title and four moves, reads them back, then checks that altered versions are refused.
// The line break in the title comes back as a space.
TEST(PrinterDataTest, CutStreamsRoundTripAndRefuseDamage)
{
    QByteArray stream = cutStreamBegin(QStringLiteral("label\nsheet"));
    const QList<CutMove> moves{{false, 40, 80}, {true, 400, 80}, {true, 400, 800}, {false, -4, 0}};
    for (const CutMove& m : moves)
        stream += cutStreamMove(m);
    // The end takes the number of moves. The part without it is kept in stream, so that other
    // endings can be put on it below.
    const QByteArray whole = stream + cutStreamEnd(moves.size());

    QString title, error;
    QList<CutMove> read;
    ASSERT_TRUE(parseCutStream(whole, &title, &read, &error)) << error.toStdString();
    EXPECT_EQ(title, "label sheet");
    ASSERT_EQ(read.size(), moves.size());
    for (qsizetype i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(read[i].down, moves[i].down);
        EXPECT_EQ(read[i].x, moves[i].x);
        EXPECT_EQ(read[i].y, moves[i].y);
    }

    // In order: no end, a count of 5 for 4 moves, a cut-short move whose count of 5 would
    // otherwise agree, and foreign bytes ahead of a good stream.
    const QByteArray damaged[] = {stream, stream + cutStreamEnd(moves.size() + 1), stream + "D 1\n" + cutStreamEnd(5),
                                  QByteArray("HPGL;IN;") + whole};
    for (const QByteArray& d : damaged)
        EXPECT_FALSE(parseCutStream(d, &title, &read, &error)) << d.toStdString();
}
