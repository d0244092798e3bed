/*
 * Writes and reads a raster file: a fixed little-endian header, a table with one record per plate,
 * then the rows, each holding its plates one after the other. The writer is opened with the
 * complete header, takes bands of rows from top to bottom, and confirms at close() that the
 * announced height was reached. The reader checks header and file size once in open(), after which
 * rows and single values are found by arithmetic alone. Failures come back as false or -1.
 */
#include "platform/include/RasterFile.h"

#include "platform/include/KivEngine.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::engine {

namespace {

// Rows go to the file a band at a time, in writes of up to this many bytes.
constexpr qint64 WRITE_PIECE = qint64(8) << 20;

// The caller makes sure that four bytes are there from at on; at need not be aligned.
void putU32(QByteArray& b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

quint32 getU32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

} // namespace

// Sets the counters back, so one writer can serve several files in turn. The header goes out whole
// at once, which means height and plates must be final before the first row.
bool RasterWriter::open(const QString& path, const RasterHeader& header, QString* error)
{
    i_hdr = header;
    i_nRows = 0;
    i_bFull = false;
    i_file.setFileName(path);
    // Unbuffered: a band is written as it is, in one large write.
    if (!i_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *error = i_file.errorString();
        return false;
    }
    // Filled with zeros, so the bytes no field covers have a fixed value and the plate names come
    // out zero-terminated.
    QByteArray h(int(header.headerBytes()), '\0');
    memcpy(h.data(), KIV_RASTER_MAGIC, 8);
    putU32(h, 8, RasterHeader::VERSION);
    putU32(h, 12, quint32(header.headerBytes()));
    putU32(h, 16, quint32(header.width));
    putU32(h, 20, quint32(header.height));
    putU32(h, 24, quint32(header.plates.size()));
    putU32(h, 28, quint32(header.bandHeight));
    putU32(h, 32, quint32(header.scanDpi));
    putU32(h, 36, quint32(header.feedDpi));
    // An origin may be negative: -5 is stored as 0xFFFFFFFB, and the reader's conversion to int
    // brings back -5.
    putU32(h, 40, quint32(header.originX));
    putU32(h, 44, quint32(header.originY));
    for (int p = 0; p < header.plates.size(); ++p) {
        const int at = RasterHeader::FIXED_BYTES + p * RasterHeader::PLATE_BYTES;
        putU32(h, at, quint32(header.plates.at(p).ink));
        // Cut by bytes of UTF-8, not by characters, with one byte kept back for the closing zero.
        // The name starts 8 bytes into the record, behind the ink.
        const QByteArray name = header.plates.at(p).name.toUtf8().left(RasterHeader::NAME_BYTES - 1);
        memcpy(h.data() + at + 8, name.constData(), size_t(name.size()));
    }
    if (i_file.write(h) != h.size()) {
        // errno is looked at straight after the failed write, before another call can change it.
        i_bFull = errno == ENOSPC;
        *error = i_file.errorString();
        return false;
    }
    return true;
}

bool RasterWriter::write(const quint8* rows, int count, QString* error)
{
    // count rows with all their plates, packed without gaps. A band of 20 MiB goes out in pieces
    // of 8, 8 and 4.
    const qint64 n = i_hdr.rowBytes() * count;
    for (qint64 done = 0; done < n;) {
        const qint64 piece = std::min<qint64>(n - done, WRITE_PIECE);
        if (i_file.write(reinterpret_cast<const char*>(rows) + done, piece) != piece) {
            // Reaching the file size limit is reported like a full disk.
            i_bFull = errno == ENOSPC || errno == EFBIG;
            *error = i_file.errorString();
            return false;
        }
        done += piece;
    }
    // Counted only when the whole band is written, so close() cannot take a broken band for a
    // complete one.
    i_nRows += count;
    return true;
}

bool RasterWriter::close(QString* error)
{
    if (!i_file.isOpen())
        return false;
    if (!i_file.flush()) {
        i_bFull = errno == ENOSPC;
        *error = i_file.errorString();
        return false;
    }
    i_file.close();
    // Checked last, with the file already closed, so discard() can remove it by name if rows are
    // missing.
    if (i_nRows != i_hdr.height) {
        *error = QStringLiteral("%1 of %2 rows written").arg(i_nRows).arg(i_hdr.height);
        return false;
    }
    return true;
}

// Works on an open file as well as on one already closed, since the name is kept; a writer that
// was never opened has no name and removes nothing.
void RasterWriter::discard()
{
    if (i_file.isOpen())
        i_file.close();
    if (!i_file.fileName().isEmpty())
        QFile::remove(i_file.fileName());
}

bool RasterReader::open(const QString& path, QString* error)
{
    i_file.setFileName(path);
    if (!i_file.open(QIODevice::ReadOnly)) {
        *error = i_file.errorString();
        return false;
    }
    const QByteArray fixed = i_file.read(RasterHeader::FIXED_BYTES);
    // The length is tested first, as the fields below are read at fixed offsets.
    if (fixed.size() != RasterHeader::FIXED_BYTES || !fixed.startsWith(KIV_RASTER_MAGIC)) {
        *error = QStringLiteral("not a raster file");
        return false;
    }
    i_hdr = RasterHeader();
    i_hdr.width = int(getU32(fixed, 16));
    i_hdr.height = int(getU32(fixed, 20));
    const int plates = int(getU32(fixed, 24));
    i_hdr.bandHeight = int(getU32(fixed, 28));
    i_hdr.scanDpi = int(getU32(fixed, 32));
    i_hdr.feedDpi = int(getU32(fixed, 36));
    i_hdr.originX = int(getU32(fixed, 40));
    i_hdr.originY = int(getU32(fixed, 44));
    // Done before the plate count is used to size a read. Numbers from 2^31 up turn negative in
    // the conversion to int and are refused here too.
    if (plates < 0 || plates > 4096 || i_hdr.width < 0 || i_hdr.height < 0) {
        *error = QStringLiteral("damaged raster header");
        return false;
    }
    const QByteArray table = i_file.read(qint64(plates) * RasterHeader::PLATE_BYTES);
    if (table.size() != plates * RasterHeader::PLATE_BYTES) {
        *error = QStringLiteral("damaged raster header");
        return false;
    }
    for (int p = 0; p < plates; ++p) {
        const int at = p * RasterHeader::PLATE_BYTES;
        RasterPlate plate;
        plate.ink = int(getU32(table, at));
        const QByteArray name = table.mid(at + 8, RasterHeader::NAME_BYTES);
        // The name ends at the first zero byte, or fills the whole field if there is none.
        plate.name = QString::fromUtf8(name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0')));
        i_hdr.plates.append(plate);
    }
    // An exact match is required, so both a file cut short and one with extra bytes are refused,
    // and later offsets can rely on the header.
    if (i_file.size() != i_hdr.fileBytes()) {
        *error = QStringLiteral("raster file of %1 bytes, %2 expected").arg(i_file.size()).arg(i_hdr.fileBytes());
        return false;
    }
    return true;
}

// out must have room for count whole rows with all plates. Rows beyond the end give a short read
// and so false, with out possibly filled in part.
bool RasterReader::readRows(int y, int count, quint8* out)
{
    if (!i_file.seek(i_hdr.headerBytes() + i_hdr.rowBytes() * y))
        return false;
    const qint64 n = i_hdr.rowBytes() * count;
    return i_file.read(reinterpret_cast<char*>(out), n) == n;
}

// Each plate takes width bytes of the row: with a width of 100, plate 2 at x = 7 is byte 207 of
// row y. x is not checked against the width, so a larger one lands in the next plate. A failure
// gives -1, which no byte value can be.
int RasterReader::value(int plate, int x, int y)
{
    if (!i_file.seek(i_hdr.headerBytes() + i_hdr.rowBytes() * y + qint64(plate) * i_hdr.width + x))
        return -1;
    char v = 0;
    return i_file.getChar(&v) ? int(quint8(v)) : -1;
}

// The first plate with this ink, or -1 if there is none.
int RasterReader::plateOfInk(int ink) const
{
    for (int p = 0; p < i_hdr.plates.size(); ++p) {
        if (i_hdr.plates.at(p).ink == ink)
            return p;
    }
    return -1;
}

// An exact, case-sensitive comparison with the name as stored, so a name that was shortened on
// writing is found only in its short form.
int RasterReader::plateNamed(const QString& name) const
{
    for (int p = 0; p < i_hdr.plates.size(); ++p) {
        if (i_hdr.plates.at(p).name == name)
            return p;
    }
    return -1;
}

} // namespace platform::engine
