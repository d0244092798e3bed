#pragma once

// The data that travel to a printer or plotter, and the raster files they are made from:
// - the printer-data stream "TVXL": a header with model, resolution and pass, then per page its
//   placement and plates and the rows in bands, then an end record with a count and a checksum;
// - the cut stream "TVCUT": pen-up and pen-down moves of the plotter, one per line.
// They are made from the raster files of the RIP engine (RasterFile.h).
// docs/printer-data.md gives the byte layout.

#include "platform/include/RasterFile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace platform {

inline constexpr const char* VXL_MAGIC = "TVXL";
inline constexpr int VXL_VERSION = 1;
inline constexpr int VXL_PREAMBLE = 8;       // magic, version, reserved
inline constexpr int VXL_RECORD_HEAD = 8;    // tag, payload length
// Largest payload of one record the reader accepts.
inline constexpr quint32 VXL_MAX_RECORD = 256u << 20;

namespace vxltag {
inline constexpr const char* HEAD = "HEAD";
inline constexpr const char* PAGE = "PAGE";
inline constexpr const char* BAND = "BAND";
inline constexpr const char* END_PAGE = "ENDP";
inline constexpr const char* END = "END ";
} // namespace vxltag

// Keys of the text records ("Key=Value" lines).
namespace vxlkey {
inline constexpr const char* MODEL = "Model";
inline constexpr const char* SUB_CODE = "SubCode";
inline constexpr const char* SCAN_DPI = "ScanDpi";
inline constexpr const char* FEED_DPI = "FeedDpi";
inline constexpr const char* PASS = "Pass";
inline constexpr const char* TITLE = "Title";
inline constexpr const char* PAGE = "Page";
inline constexpr const char* X = "X";
inline constexpr const char* Y = "Y";
inline constexpr const char* WIDTH = "Width";
inline constexpr const char* HEIGHT = "Height";
inline constexpr const char* PLATE = "Plate"; // one line per plate: "<ink code>:<name>"
} // namespace vxlkey

// A plate: its ink code and its name, as the raster files have them.
using Plate = engine::RasterPlate;

struct VxlHeader
{
    QString model;   // four-digit model code
    QString subCode; // two-digit sub code
    int scanDpi = 0;
    int feedDpi = 0;
    int pass = 0;
    QString title;
};

struct VxlPage
{
    int page = 0;
    int x = 0;      // placement on the media, dots
    int y = 0;
    int width = 0;
    int height = 0;
    QList<Plate> plates;

    qint64 rowBytes() const { return qint64(width) * plates.size(); }
};

// Writes a stream piece by piece into a sink (a file, a connection); every piece goes out as
// soon as it is made, so a page is never held whole.
class VxlWriter
{
public:
    using Sink = std::function<bool(const char* data, qint64 size)>;

    explicit VxlWriter(Sink sink) : i_sink(std::move(sink)) {}

    bool begin(const VxlHeader& header);
    bool beginPage(const VxlPage& page);
    // count rows of the current page from its row y on, rowBytes each.
    bool band(int y, int count, const quint8* rows);
    // The same with the checksum of the rows (crc32Update from 0 over them) already known,
    // for a caller that computes it while it reads the rows.
    bool band(int y, int count, const quint8* rows, quint32 rowsCrc);
    bool endPage();
    bool end();

    qint64 written() const { return i_nWritten; }

    // One page of a stream and the rows of each of its bands (the last band takes the rest).
    struct PagePlan
    {
        VxlPage page;
        int bandRows = 1;
    };
    // The size in bytes of the stream that these pages make, known before it is written.
    static qint64 streamSize(const VxlHeader& header, const QList<PagePlan>& pages);

private:
    static QByteArray headPayload(const VxlHeader& header);
    static QByteArray pagePayload(const VxlPage& page);
    bool record(const char* tag, const QByteArray& payload);
    bool put(const char* data, qint64 size);
    bool putBand(int y, int count, const quint8* rows, qint64 bytes);

    Sink i_sink;
    VxlPage i_page;
    qint64 i_nWritten = 0;
    qint64 i_nBandBytes = 0;
    quint32 i_crc = 0;
};

// Reads a stream from pieces as they arrive and reports what it finds. Stops at the first
// fault; error() then says what is wrong.
class VxlReader
{
public:
    struct Handler
    {
        std::function<void(const VxlHeader&)> header;
        std::function<void(const VxlPage&)> page;
        // Rows of the current page as they arrive (a band may come in several calls, always
        // whole rows in order); the pointer is valid during the call only.
        std::function<void(const VxlPage&, int y, int count, const quint8* rows)> band;
        std::function<void(const VxlPage&)> endPage;
    };

    explicit VxlReader(Handler handler) : i_handler(std::move(handler)) {}

    // False once the stream is found faulty.
    bool feed(const char* data, qint64 size);
    bool isComplete() const { return i_bDone && i_sError.isEmpty(); }
    bool isFaulty() const { return !i_sError.isEmpty(); }
    QString error() const { return i_sError; }
    qint64 bandBytes() const { return i_nBandBytes; }
    int pages() const { return i_nPages; }
    const VxlHeader& header() const { return i_hdr; }

private:
    bool fail(const QString& why);
    // What the first bytes of a stream must be, while fewer than the preamble are in.
    bool checkPreamble(const char* data, qint64 size);
    // The bytes of the unit that starts at head (the preamble, a band's head, a whole
    // record), of which size are at hand; -1 for a faulty record.
    qint64 unitSize(const char* head, qint64 size);
    // One whole unit.
    bool unit(const char* head);
    bool handle(const QByteArray& tag, const QByteArray& payload);
    // Checks a band's head (row, count) against the page; its rows come next.
    bool beginBand(const char* head, qint64 bytes);
    // Rows of the current band as they arrive: checksum, then whole rows to the handler.
    void takeRows(const char* data, qint64 size);

    Handler i_handler;
    QByteArray i_buf;      // a unit split between pieces, put together
    QByteArray i_row;      // a row split between two pieces
    qint64 i_nBandLeft = 0; // bytes of the current band still to come
    int i_nBandRow = 0;     // the next row of the current band
    bool i_bPreamble = false;
    bool i_bHeader = false;
    bool i_bInPage = false;
    bool i_bDone = false;
    QString i_sError;
    VxlHeader i_hdr;
    VxlPage i_page;
    int i_nRowsSeen = 0;
    int i_nPages = 0;
    qint64 i_nBandBytes = 0;
    quint32 i_crc = 0;
};

// "Key=Value" lines, and back.
QByteArray textRecord(const QList<QPair<QString, QString>>& lines);
QList<QPair<QString, QString>> parseTextRecord(const QByteArray& payload);

// ---- the cut stream

inline constexpr const char* CUT_MAGIC = "TVCUT";
// Plotter steps per millimetre.
inline constexpr int CUT_STEPS_PER_MM = 40;

struct CutMove
{
    bool down = false; // true: cut to the point; false: lift and move
    qint32 x = 0;      // steps across the media
    qint32 y = 0;      // steps along the media
};

// A contour: closed when its last point equals its first.
using CutPath = QList<QPair<qint32, qint32>>;

// The outlines of every area whose samples are above the threshold, in dots of the image,
// traced on the pixel edges: outer edges clockwise, holes the other way round. Each outline
// is closed and keeps only its corners. Rows come one at a time, so an image is never held
// whole; what is kept is one byte per pixel corner.
class ContourTracer
{
public:
    ContourTracer(int width, int threshold);
    // One row from the top: width samples, step bytes apart.
    void addRow(const quint8* samples, int step);
    QList<CutPath> finish();

private:
    quint8& at(int x, int y);

    int i_nWidth;
    int i_nThreshold;
    int i_nRows = 0;
    std::vector<quint8> i_prev;
    std::vector<quint8> i_cur;
    std::vector<quint8> i_edges; // per corner: the directions of the edges leaving it
};

// A cut path in dots of the image: closed when its last point equals its first.
using CutLine = QList<QPointF>;

// What the knife follows on a cut plate, in dots of the image: the areas whose samples are above
// the threshold. An area no wider than maxLineWidth dots anywhere and at least three times as
// long as it is wide is a stroke: it is cut once, along its middle (from end to end, reaching
// out to the stroke's ends, or round a ring), its corners kept. Any other area is a filled one,
// cut along its outline as ContourTracer traces it. Rows come one at a time; what is kept is one
// byte per pixel and the runs of the rows.
class CutTracer
{
public:
    CutTracer(int width, int threshold, int maxLineWidth);
    // Room for that many rows at once, when they are known beforehand.
    void reserve(int rows);
    // One row from the top: width samples, step bytes apart.
    void addRow(const quint8* samples, int step);
    // The outlines of the filled areas, then the middles of the strokes.
    QList<CutLine> finish();

private:
    // The middle pixels from a fork or an end to the next one (both in pixels), or round a ring.
    struct Branch
    {
        QList<qint64> pixels;
        bool closed = false;
        bool forkAtFront = false;
        bool forkAtBack = false;
    };

    // The distance of every set pixel from the nearest unset one, in halves of a pixel.
    void distances();
    // Takes away every pixel of the list that joins nothing and ends nothing, until none is
    // left.
    void thinOut(const std::vector<qint64>& pixels);
    int neighbours(qint64 p) const;
    qint64 neighbour(qint64 p, int k) const;
    qint64 nextOnBranch(qint64 p, qint64 prev) const;
    QList<Branch> traceBranches(const std::vector<qint64>& middle) const;

    int i_nWidth;
    int i_nThreshold;
    int i_nMaxLine;
    int i_nRows = 0;
    std::vector<quint8> i_img;
};

QByteArray cutStreamBegin(const QString& title);
QByteArray cutStreamMove(const CutMove& move);
QByteArray cutStreamEnd(qint64 moves);

// Reads a whole cut stream; false with a reason when it is faulty or not complete.
bool parseCutStream(const QByteArray& stream, QString* title, QList<CutMove>* moves, QString* error);

} // namespace platform
