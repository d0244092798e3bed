#pragma once

#include "rip/zip/Deflater.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <memory>

struct z_stream_s;

namespace rip {

// The archive compressor on zlib's deflate: raw mode (no zlib header or trailer) for ZIP
// entries, a window of 15 bits, memory level 8. A failure is reported to the program-wide
// handler and turned into a negative (or, when the handler calls it ignorable, zero) result.
class JZipDeflater final : public Deflater
{
public:
    static constexpr qint32 DFLT_LEVEL = -1;
    static constexpr qint32 DFLT_STRTGY = 0;

    JZipDeflater(qint32 level, bool noWrap);
    explicit JZipDeflater(qint32 level);
    JZipDeflater();
    ~JZipDeflater() override;

    JZipDeflater(const JZipDeflater&) = delete;
    JZipDeflater& operator=(const JZipDeflater&) = delete;

    qint32 deflate(char* bytes, qint32 offset, qint32 count, qint32 length) override;
    qint32 deflate(QByteArray& bytes, qint32 offset, qint32 count);
    qint32 deflate(QByteArray& bytes);
    void end() override;
    void finish() override;
    bool finished() override;
    qint64 getBytesRead() override;
    qint64 getBytesWritten() override;
    qint32 getTotalIn();
    qint32 getTotalOut();
    bool needsInput() override;
    void reset() override;
    void setInput(const char* bytes, qint32 offset, qint32 count, qint32 length) override;
    void setInput(const QByteArray& bytes, qint32 offset, qint32 count);
    void setInput(const QByteArray& bytes);
    void setLevel(qint32 level) override;

private:
    void _init();
    void _deflateFlush();
    void _deflateNoFlush();
    [[noreturn]] void _fail(int code);

    QMutex i_lock;
    std::unique_ptr<z_stream_s> i_strmZ;
    bool i_bInitialized = false;
    qint32 i_nLevel = DFLT_LEVEL;
    qint32 i_nStrategy = DFLT_STRTGY;
    bool i_bNoWrap = false;
    bool i_bFinish = false;
    bool i_bFinished = false;
    bool i_bReseted = true;
};

} // namespace rip
