/*
 * Sets up ZipOutputStream with a raw-deflate compressor and a large buffer, and otherwise mostly
 * forwards to it. The base class calls the deflate() override here whenever it drains the
 * compressor.
 */
#include "rip/zip/JZipOutputStream.h"

#include "rip/zip/JZipDeflater.h"
#include "rip/zip/ZipException.h"
#include "rip/zip/ZipFailure.h"

namespace rip {

JZipOutputStream::JZipOutputStream(QIODevice* out)
    : ZipOutputStream(out)
{
    try {
        // ZIP entries hold bare deflate data, hence the true for noWrap.
        setDeflater(std::make_unique<JZipDeflater>(JZipDeflater::DFLT_LEVEL, true));
        setBufferSize(MAX_DEFLATE_BUF);
    } catch (...) {
        zipfailure::handle(std::current_exception());
    }
}

void JZipOutputStream::close()
{
    ZipOutputStream::close();
    // Released last, because the base close() may still compress the end of an open entry into
    // this buffer.
    releaseBuffer();
}

void JZipOutputStream::write(const char* bytes, qint64 offset, qint64 count)
{
    ZipOutputStream::write(bytes, offset, count);
}

void JZipOutputStream::finish()
{
    ZipOutputStream::finish();
}

void JZipOutputStream::closeEntry()
{
    ZipOutputStream::closeEntry();
}

void JZipOutputStream::putNextEntry(const ZipEntry& entry)
{
    ZipOutputStream::putNextEntry(entry);
}

qint32 JZipOutputStream::deflate()
{
    QByteArray& buf = getBuffer();
    const qint32 n = getDeflater()->deflate(buf.data(), 0, qint32(buf.size()), qint32(buf.size()));
    // A negative count becomes an exception, which breaks off the base class's drain loop; zero is
    // passed on, and that loop decides whether the compressor is stuck.
    if (n < 0)
        throw ZipException(QStringLiteral("Deflate failed."));
    if (n > 0)
        writeBytes(buf.constData(), n);
    return n;
}

void JZipOutputStream::setComment(const QString& comment)
{
    try {
        ZipOutputStream::setComment(comment);
    } catch (...) {
        zipfailure::handle(std::current_exception());
    }
}

void JZipOutputStream::setLevel(qint32 level)
{
    try {
        ZipOutputStream::setLevel(level);
    } catch (...) {
        zipfailure::handle(std::current_exception());
    }
}

void JZipOutputStream::setMethod(qint32 method)
{
    try {
        ZipOutputStream::setMethod(method);
    } catch (...) {
        zipfailure::handle(std::current_exception());
    }
}

} // namespace rip
