/*
 * Compresses one archive entry after another through a zlib stream. reset() only marks the stream
 * as stale; the next setInput or deflate rebuilds it in _init with the current level. setInput
 * lends zlib the input, deflate fills the caller's output region, and after finish() the deflate
 * calls work towards the end of the stream. zlib errors are thrown by _fail and caught in the
 * public methods, which pass them to zipfailure::handle.
 */
#include "rip/zip/JZipDeflater.h"

#include "rip/zip/ZipFailure.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace rip {

namespace {
constexpr int WINDOW_BITS = 15;
constexpr int MEM_LEVEL = 8;
const char* const DEFLATING = "deflating: ";
} // namespace

JZipDeflater::JZipDeflater(qint32 level, bool noWrap)
    : i_strmZ(std::make_unique<z_stream_s>())
    , i_nLevel(level)
    , i_bNoWrap(noWrap)
{
    std::memset(i_strmZ.get(), 0, sizeof(z_stream_s));
}

JZipDeflater::JZipDeflater(qint32 level)
    : JZipDeflater(level, false)
{
}

JZipDeflater::JZipDeflater()
    : JZipDeflater(DFLT_LEVEL, false)
{
}

JZipDeflater::~JZipDeflater()
{
    end();
}

void JZipDeflater::_init()
{
    if (!i_strmZ)
        throw std::logic_error("compressor already ended");
    // deflateEnd has to come before the memset, which would wipe zlib's pointer to its internal
    // state and leak it. The zeroed structure also selects zlib's default allocators.
    if (i_bInitialized) {
        deflateEnd(i_strmZ.get());
        i_bInitialized = false;
    }
    std::memset(i_strmZ.get(), 0, sizeof(z_stream_s));
    // A negative window size asks zlib for raw deflate data: -15 with i_bNoWrap, otherwise 15.
    const int rc = deflateInit2(i_strmZ.get(), i_nLevel, Z_DEFLATED,
                                i_bNoWrap ? -WINDOW_BITS : WINDOW_BITS, MEM_LEVEL, i_nStrategy);
    if (rc != Z_OK)
        _fail(rc);
    i_bInitialized = true;
    i_bReseted = false;
}

void JZipDeflater::setInput(const char* bytes, qint32 offset, qint32 count, qint32 length)
{
    if (bytes == nullptr && count > 0)
        throw std::invalid_argument("no input array");
    // Comparing with length - count avoids the overflow that offset + count could cause.
    if (offset < 0 || count < 0 || offset > length - count)
        throw std::out_of_range("input region outside the array");
    QMutexLocker guard(&i_lock);
    try {
        // _init clears the whole stream, so it must run before the input pointers are set.
        if (i_bReseted)
            _init();
        i_strmZ->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes + offset));
        i_strmZ->avail_in = static_cast<uInt>(count);
    } catch (...) {
        zipfailure::handle(std::current_exception());
    }
}

void JZipDeflater::setInput(const QByteArray& bytes, qint32 offset, qint32 count)
{
    setInput(bytes.constData(), offset, count, static_cast<qint32>(bytes.size()));
}

void JZipDeflater::setInput(const QByteArray& bytes)
{
    setInput(bytes, 0, static_cast<qint32>(bytes.size()));
}

bool JZipDeflater::needsInput()
{
    // True only means that zlib has taken all input; it may still hold output for later calls.
    // After end() the answer is true as well.
    return !i_strmZ || i_strmZ->avail_in == 0;
}

void JZipDeflater::finish()
{
    QMutexLocker guard(&i_lock);
    i_bFinish = true;
}

bool JZipDeflater::finished()
{
    QMutexLocker guard(&i_lock);
    return i_bFinished;
}

qint32 JZipDeflater::deflate(char* bytes, qint32 offset, qint32 count, qint32 length)
{
    if (bytes == nullptr)
        throw std::invalid_argument("no output array");
    if (offset < 0 || count < 0 || offset > length - count)
        throw std::out_of_range("output region outside the array");
    QMutexLocker guard(&i_lock);
    try {
        if (!i_strmZ)
            throw std::logic_error("compressor already ended");
        // An entry without data still needs a (tiny) compressed stream.
        if (i_bReseted)
            _init();
        i_strmZ->next_out = reinterpret_cast<Bytef*>(bytes + offset);
        i_strmZ->avail_out = static_cast<uInt>(count);
        if (i_bFinish)
            _deflateFlush();
        else
            _deflateNoFlush();
        // The part of the region that was filled: with count 512 and 112 bytes left over, 400 is
        // returned.
        return count - static_cast<qint32>(i_strmZ->avail_out);
    } catch (...) {
        return zipfailure::handle(std::current_exception()) ? 0 : -1;
    }
}

qint32 JZipDeflater::deflate(QByteArray& bytes, qint32 offset, qint32 count)
{
    return deflate(bytes.data(), offset, count, static_cast<qint32>(bytes.size()));
}

qint32 JZipDeflater::deflate(QByteArray& bytes)
{
    return deflate(bytes, 0, static_cast<qint32>(bytes.size()));
}

void JZipDeflater::_deflateFlush()
{
    const int rc = ::deflate(i_strmZ.get(), Z_FINISH);
    // Z_OK means that the output region was too small for the rest, so i_bFinished stays false and
    // the caller has to call deflate again.
    if (rc == Z_STREAM_END)
        i_bFinished = true;
    else if (rc != Z_OK)
        _fail(rc);
}

void JZipDeflater::_deflateNoFlush()
{
    const int rc = ::deflate(i_strmZ.get(), Z_NO_FLUSH);
    // zlib answers Z_BUF_ERROR when it can make no progress, and that counts as a failure here;
    // callers therefore test needsInput() first.
    if (rc != Z_OK)
        _fail(rc);
}

void JZipDeflater::_fail(int code)
{
    // zlib doesn't set msg for every error, so the general text for the code stands in.
    const char* msg = (i_strmZ && i_strmZ->msg != nullptr) ? i_strmZ->msg : zError(code);
    throw std::runtime_error(std::string(DEFLATING) + msg);
}

void JZipDeflater::reset()
{
    QMutexLocker guard(&i_lock);
    i_bFinish = false;
    i_bFinished = false;
    if (i_strmZ) {
        i_strmZ->next_in = nullptr;
        i_strmZ->avail_in = 0;
    }
    // The totals are left alone here and still show the old entry until _init runs.
    i_bReseted = true;
}

qint64 JZipDeflater::getBytesRead()
{
    QMutexLocker guard(&i_lock);
    return (i_strmZ && i_bInitialized) ? static_cast<qint64>(i_strmZ->total_in) : 0;
}

qint64 JZipDeflater::getBytesWritten()
{
    QMutexLocker guard(&i_lock);
    return (i_strmZ && i_bInitialized) ? static_cast<qint64>(i_strmZ->total_out) : 0;
}

qint32 JZipDeflater::getTotalIn()
{
    // Keeps the low 32 bits only: 4294967301 bytes read as 5, and 3000000000 as a negative number.
    return static_cast<qint32>(static_cast<quint32>(getBytesRead() & 0xFFFFFFFF));
}

qint32 JZipDeflater::getTotalOut()
{
    return static_cast<qint32>(static_cast<quint32>(getBytesWritten() & 0xFFFFFFFF));
}

void JZipDeflater::setLevel(qint32 level)
{
    QMutexLocker guard(&i_lock);
    i_nLevel = level;
    // Between entries it is enough to store the level, since _init will use it; a stream in
    // progress is switched by deflateParams.
    if (i_strmZ && i_bInitialized && !i_bReseted) {
        const int rc = deflateParams(i_strmZ.get(), i_nLevel, i_nStrategy);
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            try {
                _fail(rc);
            } catch (...) {
                zipfailure::handle(std::current_exception());
            }
        }
    }
}

void JZipDeflater::end()
{
    QMutexLocker guard(&i_lock);
    if (i_strmZ && i_bInitialized)
        deflateEnd(i_strmZ.get());
    i_bInitialized = false;
    // Without a stream a second call has nothing left to free, so the destructor can follow an
    // explicit end().
    i_strmZ.reset();
}

} // namespace rip
