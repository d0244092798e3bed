#pragma once

// Mirror, rotation and cropping of a rendered page, as a row source over another. Without a
// turn the rows stream through. A turned page is turned as it comes: each block of source rows
// is turned in squares of 16 x 16 bytes into a mapped file, where the rows of the turned page
// then lie in their order, so no page is ever held in memory whole and no byte is fetched
// alone. The file is a spool file of the work folder, read back band by band, or, for a page
// whose rows only pass into its raster, the raster file itself.

#include "platform/engine/RowSource.h"

#include <QFile>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform::engine {

struct Geometry
{
    int rotate = 0;       // 0, 90, 180, 270, counter-clockwise: at 90 the page's top becomes its left side
    bool mirror = false;  // left to right, before the turn
    // Crop of the turned page: trims, then a region of what is left (tiles); in output dots.
    int trimLeft = 0, trimTop = 0, trimRight = 0, trimBottom = 0;
    QRect region;         // empty: all of it

    bool turns() const { return rotate != 0; }
    // Size after the turn, before cropping.
    static QSize turned(int w, int h, int rotate) { return (rotate == 90 || rotate == 270) ? QSize(h, w) : QSize(w, h); }
    // The part of a turned page of that size that is kept; empty when nothing is left.
    QRect crop(QSize turnedSize) const;
    // The part of a turned page of that size that the trims leave; empty when nothing is left.
    QRect trimmed(QSize turnedSize) const;
};

class Ghostscript;

// Whether turnRendered turns a page so (a quarter turn, either way).
bool turnsRendered(const Geometry& g);

// A file a turned page goes into: the open file fd (path for messages), whose rows of size,
// plate-planar as a raster holds them, start at offset; the part of the turned page it takes
// (in the turned page's dots), at that place of its rows. Each plate's values of the part are
// added to sums (four entries). The rest of its rows stays blank.
struct TurnTarget
{
    int fd = -1;
    QString path;
    qint64 offset = 0;
    QSize size;
    QRect part;
    QPoint at;
    qint64* sums = nullptr;
};

// A page the interpreter renders with these arguments (its output on standard output), of that
// size as rendered, turned as g says, which turnsRendered: the interpreter writes the page into
// the spool file, and each block of its rows is turned from there straight into each target it
// reaches, on threads threads, as soon as it is written; progress is told the source rows
// turned. The spool file and the targets must lie where files map safely. Throws EngineError
// (or EngineCancel); the spool file is gone then, the caller removes the targets.
void turnRendered(const Ghostscript& gs, const QStringList& args, const QString& spool, const Geometry& g, QSize page, int threads,
                  const QList<TurnTarget>& targets, const std::function<void(int)>& progress);

class GeometrySource final : public RowSource
{
public:
    // Takes the source; spoolDir is where a turned page is spooled.
    GeometrySource(std::unique_ptr<RowSource> source, const Geometry& g, const QString& spoolDir);
    ~GeometrySource() override;
    int width() const override { return i_rctKeep.width(); }
    int height() const override { return i_rctKeep.height(); }
    const QList<SourcePlate>& plates() const override { return i_src->plates(); }
    bool deviceValues() const override { return i_src->deviceValues(); }
    void read(int count, quint8* out) override;
    void readCounting(int count, quint8* out, qint64* sums) override;
    void finish() override;
    // The source page turned, and the part of it that is kept.
    QSize turnedSize() const { return Geometry::turned(i_nSrcW, i_nSrcH, i_geo.rotate); }
    const QRect& keep() const { return i_rctKeep; }
    // Rows of the source read so far, of its height (for progress while spooling).
    int sourceRowsRead() const { return i_nSrcRow; }
    int sourceHeight() const { return i_nSrcH; }

    // Threads that turn the blocks of a turned page (1: this one alone).
    void setTurnThreads(int threads) { i_nTurnThreads = std::clamp(threads, 1, 16); }

    // A turned page whose rows only pass: the whole page turned into the open file fd (path
    // for messages) from offset on, the kept part's rows plate-planar as a raster holds them,
    // adding each plate's values to sums. progress is told the source rows read. The file must
    // lie where files map safely. Throws EngineError; the caller removes the file.
    void turnInto(int fd, const QString& path, qint64 offset, qint64* sums, const std::function<void(int)>& progress);

private:
    void spool();
    void turnAll(int fd, const QString& path, qint64 offset, qint64* sums, const std::function<void(int)>& progress);
    void turnBlock(const quint8* block, int sy0, int n, quint8* out, int part, int parts, quint8* lines) const;
    void sumKept(const quint8* block, int sy0, int n, qint64* sums) const;
    void readStreamed(int count, quint8* out);
    void readTurned(int count, quint8* out);
    void unmap();

    std::unique_ptr<RowSource> i_src;
    Geometry i_geo;
    QString i_sSpoolDir;
    QRect i_rctKeep;
    int i_nSrcW = 0;
    int i_nSrcH = 0;
    int i_nSrcRow = 0;
    int i_nOutRow = 0;
    QFile i_fileSpool;
    quint8* i_pMap = nullptr;    // the mapped file
    size_t i_nMapBytes = 0;
    qint64 i_nMapRows = 0;       // where the turned rows start in it
    bool i_bTurned = false;
    qint64 i_nBlockStride = 0;   // bytes from one row of a block to the next
    int i_nTurnThreads = 1;
    std::vector<quint8> i_buf;
};

} // namespace platform::engine
