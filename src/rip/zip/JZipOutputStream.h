#pragma once

#include "rip/zip/ZipOutputStream.h"

namespace rip {

// The archive writer of the backups and job archives: a ZIP output stream whose compressor is
// a raw-deflate JZipDeflater at the default level with a 1 MiB output buffer, so that large
// raster files are compressed with few writes.
class JZipOutputStream final : public ZipOutputStream
{
public:
    static constexpr qint32 MAX_DEFLATE_BUF = 1048576;

    explicit JZipOutputStream(QIODevice* out);

    void close() override;
    void write(const char* bytes, qint64 offset, qint64 count) override;
    using ZipOutputStream::write;
    void finish() override;
    void closeEntry() override;
    void putNextEntry(const ZipEntry& entry) override;
    // The three setters report a failure to the program-wide handler instead of raising it.
    void setComment(const QString& comment) override;
    void setLevel(qint32 level) override;
    void setMethod(qint32 method) override;

protected:
    qint32 deflate() override;
};

} // namespace rip
