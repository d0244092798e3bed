#pragma once

// The raster files of the RIP (the CMYK file, the binary file with every printed plate and
// the cut data): a header with the size, resolution, placement and plates, then the rows from
// the top, each row holding one run of width bytes per plate in the plate order (0 = no ink,
// 255 = full ink). Written band by band, so a page never has to be held whole. The RIP engine
// writes them; the print and cut libraries read them (the code is the engine's library).

#include <QFile>
#include <QList>
#include <QString>

#include <memory>

namespace platform::engine {

struct RasterPlate
{
    int ink = 0;      // ink code of the plate (0 for a spot colour without an ink)
    QString name;     // Cyan, Magenta, Yellow, Black, a spot colour's name, White, ...
};

struct RasterHeader
{
    static constexpr int VERSION = 1;
    static constexpr int FIXED_BYTES = 56;
    static constexpr int PLATE_BYTES = 64;
    static constexpr int NAME_BYTES = 56;

    int width = 0;
    int height = 0;
    int scanDpi = 0;
    int feedDpi = 0;
    int originX = 0;      // placement on the media, dots
    int originY = 0;
    int bandHeight = 0;   // rows of the bands it was written in
    QList<RasterPlate> plates;

    qint64 headerBytes() const { return FIXED_BYTES + qint64(plates.size()) * PLATE_BYTES; }
    qint64 rowBytes() const { return qint64(width) * plates.size(); }
    qint64 fileBytes() const { return headerBytes() + rowBytes() * height; }
};

class RasterWriter
{
public:
    // Creates the file (replacing one of that name) and writes its header. False with a
    // message when the file cannot be made.
    bool open(const QString& path, const RasterHeader& header, QString* error);
    // Appends rows (each rowBytes long, plate-planar). False with a message on failure.
    bool write(const quint8* rows, int count, QString* error);
    // Completes the file; false when rows are missing or the file cannot be closed.
    bool close(QString* error);
    // Removes an unfinished file.
    void discard();
    qint64 size() const { return i_hdr.fileBytes(); }
    bool diskFull() const { return i_bFull; }

private:
    QFile i_file;
    RasterHeader i_hdr;
    int i_nRows = 0;
    bool i_bFull = false;
};

class RasterReader
{
public:
    bool open(const QString& path, QString* error);
    const RasterHeader& header() const { return i_hdr; }
    // Reads rows from y on into a buffer of count x rowBytes.
    bool readRows(int y, int count, quint8* out);
    // One sample (for checks and previews).
    int value(int plate, int x, int y);
    int plateOfInk(int ink) const;
    int plateNamed(const QString& name) const;

private:
    QFile i_file;
    RasterHeader i_hdr;
};

} // namespace platform::engine
