/*
 * Writes a ZIP archive front to back without seeking in the output device. putNextEntry writes a
 * local header, write sends data through the Deflater or straight out, and closeEntry checks the
 * entry and keeps its record. finish() turns those records into the central directory and adds the
 * end records; close() does this too, then ends the compressor and closes or commits the device.
 * All output passes through writeBytes, whose running count supplies the offsets stored in the
 * archive.
 */
#include "rip/zip/ZipOutputStream.h"

#include "rip/zip/ZipException.h"

#include <QIODevice>
#include <QSaveFile>

#include <zlib.h>

namespace rip {

namespace {

constexpr quint32 SIG_LOCAL = 0x04034b50;
constexpr quint32 SIG_DESCRIPTOR = 0x08074b50;
constexpr quint32 SIG_CENTRAL = 0x02014b50;
constexpr quint32 SIG_END = 0x06054b50;
constexpr quint32 SIG_ZIP64_END = 0x06064b50;
constexpr quint32 SIG_ZIP64_LOCATOR = 0x07064b50;
constexpr quint16 TAG_ZIP64 = 0x0001;
// Says that CRC and sizes follow the data in a descriptor, because they aren't known when the
// local header is written.
constexpr quint16 FLAG_DESCRIPTOR = 0x0008;
constexpr quint16 FLAG_UTF8 = 0x0800;
constexpr quint16 VERSION_DEFAULT = 20;
constexpr quint16 VERSION_ZIP64 = 45;
// In a 32-bit field this value is also the marker for "see the ZIP64 data", so a size of exactly
// 0xFFFFFFFF already needs ZIP64. That is why the tests use >= and not >; the same holds for MAX16
// and the entry count.
constexpr qint64 MAX32 = 0xFFFFFFFFLL;
constexpr qint64 MAX16 = 0xFFFF;
constexpr qint32 DEFAULT_BUFFER = 512;
// Largest piece of input handed to the compressor at once.
constexpr qint64 MAX_INPUT_PIECE = 1 << 30;

void put16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// ZIP numbers are little-endian, so the low half goes first: SIG_LOCAL comes out as the bytes 50
// 4b 03 04.
void put32(QByteArray& b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void put64(QByteArray& b, quint64 v)
{
    put32(b, quint32(v & 0xFFFFFFFFu));
    put32(b, quint32(v >> 32));
}

quint32 clamp32(qint64 v)
{
    return v >= MAX32 ? quint32(MAX32) : quint32(v);
}

// Packs local time into the two 16-bit DOS fields. 2024-03-15 13:45:31 gives the date 44 << 9 | 3
// << 5 | 15 = 0x586F and the time 13 << 11 | 45 << 5 | 15 = 0x6DAF. Seconds are stored halved, so
// 31 reads back as 30.
void dosDateTime(QDateTime t, quint16& time, quint16& date)
{
    if (!t.isValid())
        t = QDateTime::currentDateTime();
    t = t.toLocalTime();
    const QDate d = t.date();
    const QTime c = t.time();
    // DOS dates start in 1980; anything earlier becomes midnight on 1 January 1980.
    if (d.year() < 1980) {
        date = (1 << 5) | 1;
        time = 0;
        return;
    }
    // The year has 7 bits, so 1980 + 127 = 2107 is the last one; later years are capped while
    // month and day stay.
    const int year = qMin(d.year(), 2107) - 1980;
    date = quint16((year << 9) | (d.month() << 5) | d.day());
    time = quint16((c.hour() << 11) | (c.minute() << 5) | (c.second() / 2));
}

// A name that UTF-8 carries unchanged and every reader sees whole.
bool isWritableName(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isNull())
            return false;
        if (c.isHighSurrogate()) {
            if (i + 1 >= name.size() || !name.at(i + 1).isLowSurrogate())
                return false;
            // Steps over the low surrogate just checked; the next round would otherwise take it
            // for an unpaired one.
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

ZipOutputStream::ZipOutputStream(QIODevice* out)
    : i_out(out)
    , i_buf(DEFAULT_BUFFER, Qt::Uninitialized)
{
}

// Does not finish the archive: without a call to finish() or close() there is no central
// directory.
ZipOutputStream::~ZipOutputStream() = default;

void ZipOutputStream::setDeflater(std::unique_ptr<Deflater> deflater)
{
    i_dfltr = std::move(deflater);
    // A level chosen before the compressor was set still reaches it.
    if (i_dfltr)
        i_dfltr->setLevel(i_nLevel);
}

void ZipOutputStream::setBufferSize(qint32 size)
{
    if (size <= 0)
        throw ZipException(QStringLiteral("invalid buffer size"));
    i_buf = QByteArray(size, Qt::Uninitialized);
}

// Only for use after the last compression, as deflate() has no room for output until setBufferSize
// is called again.
void ZipOutputStream::releaseBuffer()
{
    i_buf = QByteArray();
}

void ZipOutputStream::_ensureOpen() const
{
    if (i_bClosed)
        throw ZipException(QStringLiteral("Stream closed"));
}

void ZipOutputStream::writeBytes(const char* bytes, qint64 count)
{
    if (i_out == nullptr)
        throw ZipException(QStringLiteral("no output stream"));
    qint64 done = 0;
    // A device may accept only part of the data, so the rest is offered again until everything is
    // out.
    while (done < count) {
        const qint64 n = i_out->write(bytes + done, count - done);
        if (n <= 0)
            throw ZipException(QStringLiteral("write failed: %1").arg(i_out->errorString()));
        done += n;
    }
    // Offsets are relative to the first byte written here, not to the device's position, so bytes
    // put on the device by another route would make them wrong.
    i_nWritten += count;
}

void ZipOutputStream::setComment(const QString& comment)
{
    QByteArray c = comment.toUtf8();
    // The end record has a 16-bit length for the comment, and the limit applies to UTF-8 bytes,
    // not characters.
    if (c.size() > MAX16)
        throw ZipException(QStringLiteral("ZIP file comment too long."));
    i_baComment = c;
}

void ZipOutputStream::setLevel(qint32 level)
{
    if (level < -1 || level > 9)
        throw ZipException(QStringLiteral("invalid compression level"));
    i_nLevel = level;
    if (i_dfltr)
        i_dfltr->setLevel(level);
}

void ZipOutputStream::setMethod(qint32 method)
{
    if (method != ZipEntry::STORED && method != ZipEntry::DEFLATED)
        throw ZipException(QStringLiteral("invalid compression method"));
    i_nMethod = method;
}

void ZipOutputStream::putNextEntry(const ZipEntry& entry)
{
    _ensureOpen();
    if (i_bFinished)
        throw ZipException(QStringLiteral("archive already finished"));
    // An entry left open is closed before the new one is checked, so an error thrown here can
    // concern the previous entry.
    if (i_entCur)
        closeEntry();
    if (entry.getName().isEmpty())
        throw ZipException(QStringLiteral("entry without a name"));
    // Names are written in UTF-8: a NUL would cut the name for every reader, and a surrogate
    // without its pair has no UTF-8 form (it would silently become '?').
    if (!isWritableName(entry.getName()))
        throw ZipException(QStringLiteral("entry name with a NUL or an unpaired surrogate: %1")
                               .arg(QString(entry.getName()).replace(QChar(0), QLatin1Char('?'))));

    EntryRecord e;
    e.name = entry.getName().toUtf8();
    if (e.name.size() > MAX16)
        throw ZipException(QStringLiteral("entry name too long"));
    // Names are compared as UTF-8 bytes, so names differing only in case are distinct.
    if (i_sName_s.contains(e.name))
        throw ZipException(QStringLiteral("duplicate entry: %1").arg(entry.getName()));
    const qint32 method = entry.getMethod() < 0 ? i_nMethod : entry.getMethod();
    if (method != ZipEntry::STORED && method != ZipEntry::DEFLATED)
        throw ZipException(QStringLiteral("invalid compression method"));
    e.method = quint16(method);
    e.flags = FLAG_UTF8;
    if (method == ZipEntry::DEFLATED) {
        if (!i_dfltr)
            throw ZipException(QStringLiteral("no compressor"));
        e.flags |= FLAG_DESCRIPTOR;
        // Decided now from the declared size, since the local header can't be changed later. An
        // unknown size (-1) gives false.
        e.zip64Local = entry.getSize() >= MAX32;
    } else {
        // A stored entry carries its sizes and CRC in the local header.
        if (entry.getSize() < 0 || entry.getCrc() < 0)
            throw ZipException(QStringLiteral("STORED entry missing size, compressed size, or crc-32"));
        e.size = entry.getSize();
        e.compressedSize = entry.getSize();
        e.crc = quint32(entry.getCrc());
        e.zip64Local = e.size >= MAX32;
    }
    dosDateTime(entry.getTime(), e.dosTime, e.dosDate);
    // Must be taken before the header is written, because the central directory points to the
    // header's first byte.
    e.offset = i_nWritten;
    _writeLocalHeader(e);
    // The name is registered only after its header went out, so an entry refused by the checks
    // above doesn't block its name.
    i_sName_s.insert(e.name);
    i_entCur = e;
    i_entCurDecl = entry;
    i_nCrc = quint32(crc32(0L, Z_NULL, 0));
    i_nStoredBytes = 0;
}

void ZipOutputStream::write(const QByteArray& bytes)
{
    write(bytes.constData(), 0, bytes.size());
}

void ZipOutputStream::write(const char* bytes, qint64 offset, qint64 count)
{
    _ensureOpen();
    if (offset < 0 || count < 0 || (bytes == nullptr && count > 0))
        throw ZipException(QStringLiteral("invalid write region"));
    if (!i_entCur)
        throw ZipException(QStringLiteral("no current ZIP entry"));
    if (count == 0)
        return;
    const char* data = bytes + offset;
    for (qint64 done = 0; done < count;) {
        // Deflater::setInput takes 32-bit counts, so 3 GiB of data goes through in three pieces of
        // 1 GiB.
        const qint64 piece = qMin(count - done, MAX_INPUT_PIECE);
        // The CRC covers the uncompressed data, whichever method the entry uses.
        i_nCrc = quint32(crc32_z(i_nCrc, reinterpret_cast<const Bytef*>(data + done), size_t(piece)));
        if (i_entCur->method == ZipEntry::DEFLATED) {
            i_dfltr->setInput(data + done, 0, qint32(piece), qint32(piece));
            // The compressor only borrows the caller's bytes, so it has to consume the piece
            // before write returns.
            _drainCompressor(false);
        } else {
            // Checked before writing, so no surplus byte reaches the archive: with a size of 10
            // and 8 bytes stored, a piece of 3 is refused.
            if (i_nStoredBytes + piece > i_entCur->size)
                throw ZipException(QStringLiteral("attempt to write past end of STORED entry"));
            writeBytes(data + done, piece);
            i_nStoredBytes += piece;
        }
        done += piece;
    }
}

// Calls deflate() until the compressor has taken its input or, when finishing, has ended its
// stream. With finishing set, finish() must have been called on the compressor first, or
// finished() would not become true.
void ZipOutputStream::_drainCompressor(bool finishing)
{
    // A compressor that neither takes input nor gives output twice in a row is stuck.
    int idle = 0;
    while (finishing ? !i_dfltr->finished() : !i_dfltr->needsInput()) {
        const qint64 before = i_dfltr->getBytesRead();
        const qint32 n = deflate();
        // Progress is output produced or input consumed. One call without either is tolerated; the
        // second in a row raises the exception, which prevents an endless loop.
        if (n == 0 && i_dfltr->getBytesRead() == before) {
            if (++idle >= 2)
                throw ZipException(QStringLiteral("Deflate failed."));
        } else {
            idle = 0;
        }
    }
}

qint32 ZipOutputStream::deflate()
{
    const qint32 n = i_dfltr->deflate(i_buf.data(), 0, qint32(i_buf.size()), qint32(i_buf.size()));
    if (n < 0)
        throw ZipException(QStringLiteral("Deflate failed."));
    // Zero is no error: the compressor may take input and hold back its output for a later call.
    if (n > 0)
        writeBytes(i_buf.constData(), n);
    return n;
}

void ZipOutputStream::closeEntry()
{
    _ensureOpen();
    if (!i_entCur)
        return;
    EntryRecord e = *i_entCur;
    const ZipEntry declared = *i_entCurDecl;
    if (e.method == ZipEntry::DEFLATED) {
        i_dfltr->finish();
        _drainCompressor(true);
        // By the Deflater contract the totals are read after the stream has finished and before
        // reset().
        e.size = i_dfltr->getBytesRead();
        e.compressedSize = i_dfltr->getBytesWritten();
        e.crc = i_nCrc;
        i_dfltr->reset();
        // Only a declared size is compared; -1 skips the check. It comes before the descriptor, so
        // an entry of the wrong size gets none.
        if (declared.getSize() >= 0 && declared.getSize() != e.size)
            throw ZipException(QStringLiteral("invalid entry size (expected %1 but got %2 bytes)")
                                   .arg(declared.getSize()).arg(e.size));
        _writeDataDescriptor(e);
    } else {
        if (i_nStoredBytes != e.size)
            throw ZipException(QStringLiteral("invalid entry size (expected %1 but got %2 bytes)")
                                   .arg(e.size).arg(i_nStoredBytes));
        // The CRC declared in advance is already in the local header, so it can only be confirmed
        // here, not corrected.
        if (i_nCrc != e.crc)
            throw ZipException(QStringLiteral("invalid entry crc-32"));
    }
    // Reached only when all checks passed, so the central directory lists complete entries only.
    i_entry_v.append(e);
    i_entCur.reset();
    i_entCurDecl.reset();
}

void ZipOutputStream::_writeLocalHeader(const EntryRecord& e)
{
    QByteArray extra;
    if (e.zip64Local) {
        put16(extra, TAG_ZIP64);
        // Two 8-byte sizes make 16 bytes. The uncompressed size comes first here, while the fixed
        // header fields below start with the compressed one.
        put16(extra, 16);
        put64(extra, quint64(e.flags & FLAG_DESCRIPTOR ? 0 : e.size));
        put64(extra, quint64(e.flags & FLAG_DESCRIPTOR ? 0 : e.compressedSize));
    }
    QByteArray h;
    put32(h, SIG_LOCAL);
    put16(h, e.zip64Local ? VERSION_ZIP64 : VERSION_DEFAULT);
    put16(h, e.flags);
    put16(h, e.method);
    put16(h, e.dosTime);
    put16(h, e.dosDate);
    if (e.flags & FLAG_DESCRIPTOR) {
        // CRC and sizes are still unknown and follow in the descriptor. The size fields are zero,
        // or the ZIP64 marker when the extra field is present.
        put32(h, 0);
        put32(h, e.zip64Local ? quint32(MAX32) : 0);
        put32(h, e.zip64Local ? quint32(MAX32) : 0);
    } else {
        put32(h, e.crc);
        put32(h, e.zip64Local ? quint32(MAX32) : clamp32(e.compressedSize));
        put32(h, e.zip64Local ? quint32(MAX32) : clamp32(e.size));
    }
    // Fits in 16 bits because putNextEntry refuses longer names.
    put16(h, quint32(e.name.size()));
    put16(h, quint32(extra.size()));
    h.append(e.name);
    h.append(extra);
    writeBytes(h.constData(), h.size());
}

void ZipOutputStream::_writeDataDescriptor(const EntryRecord& e)
{
    QByteArray d;
    put32(d, SIG_DESCRIPTOR);
    put32(d, e.crc);
    // Sizes take 8 bytes each if the local header announced ZIP64 or if one turned out too large
    // for 32 bits; the descriptor is then 24 bytes long instead of 16.
    if (e.zip64Local || e.size >= MAX32 || e.compressedSize >= MAX32) {
        put64(d, quint64(e.compressedSize));
        put64(d, quint64(e.size));
    } else {
        put32(d, quint32(e.compressedSize));
        put32(d, quint32(e.size));
    }
    writeBytes(d.constData(), d.size());
}

void ZipOutputStream::_writeCentralHeader(const EntryRecord& e)
{
    QByteArray extra;
    const bool bigSize = e.size >= MAX32;
    const bool bigCsize = e.compressedSize >= MAX32;
    const bool bigOffset = e.offset >= MAX32;
    // The extra field holds just the values whose 32-bit fields carry the marker, in the fixed
    // order size, compressed size, offset. A 100-byte entry at offset 5000000000 gets the offset
    // alone, so the body has 8 bytes.
    if (bigSize || bigCsize || bigOffset) {
        QByteArray body;
        if (bigSize)
            put64(body, quint64(e.size));
        if (bigCsize)
            put64(body, quint64(e.compressedSize));
        if (bigOffset)
            put64(body, quint64(e.offset));
        put16(extra, TAG_ZIP64);
        put16(extra, quint32(body.size()));
        extra.append(body);
    }
    // An entry whose local header used ZIP64 keeps that version here, even if its final sizes fit
    // in 32 bits.
    const bool zip64 = !extra.isEmpty() || e.zip64Local;
    QByteArray h;
    put32(h, SIG_CENTRAL);
    put16(h, zip64 ? VERSION_ZIP64 : VERSION_DEFAULT);
    put16(h, zip64 ? VERSION_ZIP64 : VERSION_DEFAULT);
    put16(h, e.flags);
    put16(h, e.method);
    put16(h, e.dosTime);
    put16(h, e.dosDate);
    put32(h, e.crc);
    put32(h, clamp32(e.compressedSize));
    put32(h, clamp32(e.size));
    put16(h, quint32(e.name.size()));
    put16(h, quint32(extra.size()));
    put16(h, 0); // comment length
    put16(h, 0); // disk number start
    put16(h, 0); // internal attributes
    put32(h, 0); // external attributes
    put32(h, clamp32(e.offset));
    h.append(e.name);
    h.append(extra);
    writeBytes(h.constData(), h.size());
}

void ZipOutputStream::_writeEnd(qint64 cdOffset, qint64 cdSize)
{
    const qint64 count = i_entry_v.size();
    // One value too large for the classic end record is enough to add the ZIP64 record and its
    // locator in front of it.
    const bool zip64 = count >= MAX16 || cdOffset >= MAX32 || cdSize >= MAX32;
    QByteArray b;
    if (zip64) {
        // Nothing in b has been written yet, so the count still gives the place where the ZIP64
        // record will start; the locator below needs it.
        const qint64 zip64EndOffset = i_nWritten;
        put32(b, SIG_ZIP64_END);
        // The length of the record after this field: 2 + 2 + 4 + 4 + 4 * 8 = 44 bytes.
        put64(b, 44);
        put16(b, VERSION_ZIP64);
        put16(b, VERSION_ZIP64);
        put32(b, 0);
        put32(b, 0);
        put64(b, quint64(count));
        put64(b, quint64(count));
        put64(b, quint64(cdSize));
        put64(b, quint64(cdOffset));
        put32(b, SIG_ZIP64_LOCATOR);
        put32(b, 0);
        put64(b, quint64(zip64EndOffset));
        // The total number of disks; the archive is a single volume.
        put32(b, 1);
    }
    put32(b, SIG_END);
    put16(b, 0);
    put16(b, 0);
    // The count appears twice, for this disk and for the whole archive, and both are equal in a
    // single volume.
    put16(b, count >= MAX16 ? quint32(MAX16) : quint32(count));
    put16(b, count >= MAX16 ? quint32(MAX16) : quint32(count));
    put32(b, clamp32(cdSize));
    put32(b, clamp32(cdOffset));
    put16(b, quint32(i_baComment.size()));
    b.append(i_baComment);
    writeBytes(b.constData(), b.size());
}

void ZipOutputStream::finish()
{
    _ensureOpen();
    if (i_bFinished)
        return;
    if (i_entCur)
        closeEntry();
    // Taken after closeEntry, which may still write compressed data and a descriptor ahead of the
    // directory.
    const qint64 cdOffset = i_nWritten;
    for (const EntryRecord& e : std::as_const(i_entry_v))
        _writeCentralHeader(e);
    _writeEnd(cdOffset, i_nWritten - cdOffset);
    // Set only once everything is written. From then on putNextEntry refuses new entries, while
    // the device stays open until close().
    i_bFinished = true;
}

void ZipOutputStream::close()
{
    if (i_bClosed)
        return;
    try {
        finish();
    } catch (...) {
        // Marks the stream closed even on failure, so that a second close() returns at once and
        // doesn't try to finish the broken archive again.
        i_bClosed = true;
        if (i_dfltr)
            i_dfltr->end();
        // A half-written archive never replaces a good file.
        if (auto* save = qobject_cast<QSaveFile*>(i_out))
            save->cancelWriting();
        else if (i_out != nullptr)
            i_out->close();
        throw;
    }
    i_bClosed = true;
    if (i_dfltr)
        i_dfltr->end();
    // commit() is what puts a QSaveFile's temporary file in the target's place, and a failure
    // there is raised as a ZipException. Other devices are simply closed.
    if (auto* save = qobject_cast<QSaveFile*>(i_out)) {
        if (!save->commit())
            throw ZipException(QStringLiteral("write failed: %1").arg(save->errorString()));
    } else if (i_out != nullptr) {
        i_out->close();
    }
}

} // namespace rip
