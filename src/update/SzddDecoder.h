#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class QIODevice;

namespace update {

// Expands modules compressed in the SZDD form: the header "SZDD" 88 F0 27 33, the method
// byte 'A', the last character of the original name and the expanded length (32 bits, little
// endian), then LZSS data: a flag byte whose bits, lowest first, tell a literal byte (1) from a
// reference of two bytes (0) to 3 to 18 bytes of a 4096-byte ring. The ring starts filled with
// spaces and is written from position 4080 on.
class SzddDecoder final
{
public:
    SzddDecoder() = delete;

    static constexpr int HEADER_SIZE = 14;
    static constexpr int RING_SIZE = 4096;
    static constexpr int RING_START = 4080;
    static const QByteArray MAGIC;

    // The first bytes of a file begin with the magic.
    static bool hasMagic(const QByteArray& head) { return head.startsWith(MAGIC); }
    // Parses a header of a file that has the magic; nullopt (and the reason) when it is short
    // or its method is not 'A'.
    static std::optional<quint32> parseHeader(const QByteArray& head, QString* error = nullptr);
    // Expands the data that follows the header (in is positioned there) into out. Fails when
    // the data ends early or inside a reference, when it gives more than length bytes, or when
    // out cannot be written.
    static bool expand(QIODevice& in, QIODevice& out, quint32 length, QString* error = nullptr);
    // A whole compressed file in memory.
    static std::optional<QByteArray> expandFile(const QByteArray& file, QString* error = nullptr);
};

} // namespace update
