#pragma once

#include <QDateTime>
#include <QString>

#include <QtGlobal>

namespace rip {

// One entry of a ZIP archive as the caller describes it before writing its data.
class ZipEntry
{
public:
    static constexpr qint32 STORED = 0;
    static constexpr qint32 DEFLATED = 8;

    explicit ZipEntry(const QString& name = QString());

    const QString& getName() const { return i_sName; }
    void setName(const QString& name) { i_sName = name; }

    // Modification time (local time); an invalid time means "now" when the entry is written.
    const QDateTime& getTime() const { return i_dtTime; }
    void setTime(const QDateTime& time) { i_dtTime = time; }

    // Uncompressed size; -1 while unknown. A size known to pass 32 bits makes the local header
    // carry ZIP64 sizes; an unknown size is settled from the data.
    qint64 getSize() const { return i_nSize; }
    void setSize(qint64 size) { i_nSize = size; }

    // Compressed size; -1 while unknown.
    qint64 getCompressedSize() const { return i_nCompressedSize; }
    void setCompressedSize(qint64 size) { i_nCompressedSize = size; }

    // CRC-32 of the data; -1 while unknown.
    qint64 getCrc() const { return i_nCrc; }
    void setCrc(qint64 crc) { i_nCrc = crc; }

    // STORED or DEFLATED; -1 takes the stream's method.
    qint32 getMethod() const { return i_nMethod; }
    void setMethod(qint32 method) { i_nMethod = method; }

    bool isDirectory() const { return i_sName.endsWith(QLatin1Char('/')); }

private:
    QString i_sName;
    QDateTime i_dtTime;
    qint64 i_nSize = -1;
    qint64 i_nCompressedSize = -1;
    qint64 i_nCrc = -1;
    qint32 i_nMethod = -1;
};

inline ZipEntry::ZipEntry(const QString& name)
    : i_sName(name)
{
}

} // namespace rip
