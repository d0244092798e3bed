#pragma once

// The loops every rendered byte passes through, written for the vector unit where the
// processor has one: splitting interleaved CMYK rows into plates and putting plates together
// again, and adding up a plate.

#include <QtGlobal>

namespace platform::engine {

// One row of w interleaved C, M, Y, K pixels into four plate rows.
void deinterleaveCmyk(const quint8* src, int w, quint8* c, quint8* m, quint8* y, quint8* k);
// The same, adding each plate's values to sums[0..3] in the same pass over the bytes.
void deinterleaveCmykCounting(const quint8* src, int w, quint8* c, quint8* m, quint8* y, quint8* k, qint64* sums);
// Four plate rows into one row of w interleaved C, M, Y, K pixels.
void interleaveCmyk(const quint8* c, const quint8* m, const quint8* y, const quint8* k, int w, quint8* dst);

// A square of 16 x 16 bytes turned over its diagonal: byte j of cols[i] is byte i of rows[j].
void transpose16(const quint8* const rows[16], quint8* const cols[16]);

// A square of 16 rows of 16 interleaved C, M, Y, K pixels turned over its diagonal into its
// plates: byte j of cols[p * 16 + i] is plate p of pixel i of rows[j]. Adds each plate's values
// to sums[0..3].
void turnCmyk16(const quint8* const rows[16], quint8* const cols[64], qint64* sums);
// Two such squares side by side, 16 rows of 32 pixels, in one pass where the vector unit takes
// 32 bytes at once: byte j of cols[p * 32 + i] is plate p of pixel i of rows[j].
void turnCmyk32(const quint8* const rows[16], quint8* const cols[128], qint64* sums);

// n bytes copied, the whole cache lines of dst among them stored past the processor's cache:
// for bytes that are not read again soon, whose lines are then not fetched only to be
// overwritten. A thread that hands dst on calls storeFence() first.
void streamCopy(quint8* dst, const quint8* src, qint64 n);
void storeFence();

// The sum of n bytes.
qint64 sumBytes(const quint8* p, qint64 n);

} // namespace platform::engine
