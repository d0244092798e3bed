/*
 * Expands SZDD data from one device to another. parseHeader() checks the header and returns the
 * expanded length, which expand() takes as an exact target: more or fewer bytes are a failure.
 * expand() keeps the latest output in a ring for references to copy from and writes in chunks, so
 * after a failure out may already hold part of the data. expandFile() runs both steps in memory.
 */
#include "update/SzddDecoder.h"

#include <QBuffer>
#include <QIODevice>

#include <array>

namespace update {

const QByteArray SzddDecoder::MAGIC = QByteArray("SZDD\x88\xF0\x27\x33", 8);

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<quint32> SzddDecoder::parseHeader(const QByteArray& head, QString* error)
{
    if (!hasMagic(head)) {
        setError(error, QStringLiteral("No SZDD header."));
        return std::nullopt;
    }
    // Has to come before the reads at offsets 8 and 10 to 13, since at() needs a valid index.
    if (head.size() < HEADER_SIZE) {
        setError(error, QStringLiteral("The SZDD header is cut short."));
        return std::nullopt;
    }
    if (head.at(8) != 'A') {
        setError(error, QStringLiteral("Unknown SZDD method 0x%1.").arg(static_cast<quint8>(head.at(8)), 2, 16, QLatin1Char('0')));
        return std::nullopt;
    }
    // The step through quint8 matters where char is signed: a byte of 0x80 or more would otherwise
    // set all the higher bits. The bytes 00 10 00 00 give 4096.
    const auto b = [&](int i) { return static_cast<quint32>(static_cast<quint8>(head.at(i))); };
    return b(10) | (b(11) << 8) | (b(12) << 16) | (b(13) << 24);
}

bool SzddDecoder::expand(QIODevice& in, QIODevice& out, quint32 length, QString* error)
{
    std::array<char, RING_SIZE> ring;
    ring.fill(' ');
    int pos = RING_START;
    quint64 written = 0;
    QByteArray chunk;
    chunk.reserve(65536);
    bool tooLong = false;

    auto flush = [&]() {
        if (chunk.isEmpty())
            return true;
        const bool ok = out.write(chunk) == chunk.size();
        chunk.clear();
        return ok;
    };
    auto put = [&](char c) {
        ring[pos] = c;
        // The mask wraps 4095 + 1 to 0, which works because RING_SIZE is a power of two.
        pos = (pos + 1) & (RING_SIZE - 1);
        // The first surplus byte raises the flag and is not stored, so damaged input cannot make
        // the output grow past length.
        if (written >= length) {
            tooLong = true;
            return;
        }
        chunk.append(c);
        ++written;
    };

    char flags = 0;
    bool ended = false;
    while (!ended && !tooLong) {
        if (!in.getChar(&flags))
            break;
        for (int bit = 0; bit < 8 && !tooLong; ++bit) {
            if (flags & (1 << bit)) {
                char c;
                if (!in.getChar(&c)) {
                    // Input may end before the flag bits are used up; the comparison with length
                    // below decides whether the data was complete.
                    ended = true;
                    break;
                }
                put(c);
            } else {
                char lo, hi;
                if (!in.getChar(&lo)) {
                    ended = true;
                    break;
                }
                if (!in.getChar(&hi)) {
                    setError(error, QStringLiteral("The compressed data ends inside a reference."));
                    return false;
                }
                // The high half of the second byte holds the top four bits of the position, the
                // low half the count less 3. F0 F2 gives position 0xFF0 (4080) and 5 bytes.
                const int ref = static_cast<quint8>(lo) | ((static_cast<quint8>(hi) & 0xF0) << 4);
                const int count = (static_cast<quint8>(hi) & 0x0F) + 3;
                // Copied byte by byte because a reference may run into bytes that this same copy
                // writes: one that starts just behind pos repeats the last byte count times.
                for (int i = 0; i < count; ++i)
                    put(ring[(ref + i) & (RING_SIZE - 1)]);
            }
            if (chunk.size() >= 65536 && !flush()) {
                setError(error, out.errorString());
                return false;
            }
        }
    }
    // Tested before the count, because written stops at length and would look right.
    if (tooLong) {
        setError(error, QStringLiteral("The compressed data gives more than the %1 bytes its header says.").arg(length));
        return false;
    }
    if (written != length) {
        setError(error, QStringLiteral("The compressed data ends after %1 of the %2 bytes its header says.").arg(written).arg(length));
        return false;
    }
    if (!flush()) {
        setError(error, out.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> SzddDecoder::expandFile(const QByteArray& file, QString* error)
{
    const std::optional<quint32> length = parseHeader(file.left(HEADER_SIZE), error);
    if (!length)
        return std::nullopt;
    QByteArray data = file.mid(HEADER_SIZE);
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    QByteArray result;
    QBuffer out(&result);
    out.open(QIODevice::WriteOnly);
    if (!expand(in, out, *length, error))
        return std::nullopt;
    out.close();
    return result;
}

} // namespace update
