#pragma once

#include "rip/zip/Deflater.h"
#include "rip/zip/ZipEntry.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;

namespace rip {

// Writes a ZIP archive (PKWARE application note) entry by entry to a byte stream: per entry a
// local header, the data and (for deflated entries) a data descriptor, then the central
// directory and its end record. Names are UTF-8 (general-purpose flag bit 11); sizes and
// offsets that pass 32 bits get ZIP64 records. The compressor and its output buffer can be
// replaced by a subclass. Every failure is raised as a ZipException.
class ZipOutputStream
{
public:
    // The device must be open for writing; it is not owned.
    explicit ZipOutputStream(QIODevice* out);
    virtual ~ZipOutputStream();

    ZipOutputStream(const ZipOutputStream&) = delete;
    ZipOutputStream& operator=(const ZipOutputStream&) = delete;

    // Finishes the archive (if not yet done) and closes the device (a QSaveFile is committed).
    virtual void close();
    virtual void write(const char* bytes, qint64 offset, qint64 count);
    void write(const QByteArray& bytes);
    // Writes the central directory and the end record; the device stays open.
    virtual void finish();
    virtual void closeEntry();
    virtual void putNextEntry(const ZipEntry& entry);
    virtual void setComment(const QString& comment);
    virtual void setLevel(qint32 level);
    virtual void setMethod(qint32 method);

    // Bytes written to the device so far.
    qint64 getWrittenCount() const { return i_nWritten; }

protected:
    // Produces compressed output into the buffer and writes it to the device; the number of
    // bytes produced (0 when the compressor had nothing to give).
    virtual qint32 deflate();

    Deflater* getDeflater() const { return i_dfltr.get(); }
    void setDeflater(std::unique_ptr<Deflater> deflater);
    QByteArray& getBuffer() { return i_buf; }
    void setBufferSize(qint32 size);
    void releaseBuffer();
    void writeBytes(const char* bytes, qint64 count);

private:
    struct EntryRecord
    {
        QByteArray name;
        quint16 flags = 0;
        quint16 method = 0;
        quint16 dosTime = 0;
        quint16 dosDate = 0;
        quint32 crc = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        qint64 offset = 0;
        bool zip64Local = false;
    };

    void _ensureOpen() const;
    void _writeLocalHeader(const EntryRecord& e);
    void _writeDataDescriptor(const EntryRecord& e);
    void _writeCentralHeader(const EntryRecord& e);
    void _writeEnd(qint64 cdOffset, qint64 cdSize);
    void _drainCompressor(bool finishing);

    QIODevice* i_out;
    std::unique_ptr<Deflater> i_dfltr;
    QByteArray i_buf;
    qint32 i_nLevel = -1;
    qint32 i_nMethod = ZipEntry::DEFLATED;
    QByteArray i_baComment;
    QList<EntryRecord> i_entry_v;
    QSet<QByteArray> i_sName_s;
    std::optional<EntryRecord> i_entCur;
    std::optional<ZipEntry> i_entCurDecl;
    quint32 i_nCrc = 0;
    qint64 i_nStoredBytes = 0;
    qint64 i_nWritten = 0;
    bool i_bFinished = false;
    bool i_bClosed = false;
};

} // namespace rip
