#pragma once

#include <QtGlobal>

namespace rip {

// The compressor interface a ZIP output stream drives: input is handed over with setInput, and
// deflate is called until needsInput(); at the end of an entry finish(), deflate until
// finished(), the totals read, and reset() before the next entry.
class Deflater
{
public:
    virtual ~Deflater() = default;

    // Compresses into out[offset .. offset+count); the number of bytes produced, or a negative
    // value on failure.
    virtual qint32 deflate(char* out, qint32 offset, qint32 count, qint32 outLength) = 0;
    virtual void end() = 0;
    virtual void finish() = 0;
    virtual bool finished() = 0;
    virtual qint64 getBytesRead() = 0;
    virtual qint64 getBytesWritten() = 0;
    virtual bool needsInput() = 0;
    virtual void reset() = 0;
    // The bytes stay owned by the caller and must live until needsInput() is true.
    virtual void setInput(const char* in, qint32 offset, qint32 count, qint32 inLength) = 0;
    virtual void setLevel(qint32 level) = 0;
};

} // namespace rip
