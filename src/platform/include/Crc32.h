#pragma once

// The CRC-32 of the printer-data stream (the polynomial and value of zlib's crc32): with the
// processor's carry-less multiply where it has one, several times faster than the table.

#include <QtGlobal>

namespace platform {

// Continues crc (0 for a new checksum) over size bytes.
quint32 crc32Update(quint32 crc, const void* data, qint64 size);

} // namespace platform
