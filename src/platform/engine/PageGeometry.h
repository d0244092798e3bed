#pragma once

// Mirror, rotation and cropping of a rendered page, as a row source over another. Without a
// turn the rows stream through; a turned page is first spooled to a file in the work folder
// and read back turned through a memory map, so no page is ever held in memory whole.

#include "platform/engine/RowSource.h"

#include <QFile>
#include <QRect>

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

private:
    void spool();
    void readStreamed(int count, quint8* out);
    void readTurned(int count, quint8* out);

    std::unique_ptr<RowSource> i_src;
    Geometry i_geo;
    QString i_sSpoolDir;
    QRect i_rctKeep;
    int i_nSrcW = 0;
    int i_nSrcH = 0;
    int i_nSrcRow = 0;
    int i_nOutRow = 0;
    QFile i_fileSpool;
    uchar* i_pMap = nullptr;
    std::vector<quint8> i_buf;
};

} // namespace platform::engine
