/*
 * Splits rows of four-byte pixels into four separate plates, joins them again, turns 16-row
 * squares over their diagonal, and copies and sums bytes. The row functions let a vector loop take
 * whole groups of 16 pixels and return how far it got; the scalar loop then finishes the row from
 * that pixel, so both must produce identical bytes and sums. The square functions work on fixed
 * sizes and choose one path for the whole square. Sums are added to what the caller passes in, so
 * they can run on over many rows and must be zeroed beforehand.
 */
#include "platform/engine/PixelKernels.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::engine {

namespace {

// All pointers are those of the row's start; from counts pixels, so src moves on by four bytes for
// each one while the plates are indexed by x directly. With from equal to w nothing is touched,
// which is the case when the vector loop has covered the row.
void deinterleaveScalar(const quint8* src, int from, int w, quint8* c, quint8* m, quint8* y, quint8* k, qint64* sums)
{
    src += qint64(from) * 4;
    qint64 sc = 0, sm = 0, sy = 0, sk = 0;
    for (int x = from; x < w; ++x) {
        c[x] = src[0];
        m[x] = src[1];
        y[x] = src[2];
        k[x] = src[3];
        sc += src[0];
        sm += src[1];
        sy += src[2];
        sk += src[3];
        src += 4;
    }
    // Added rather than assigned, as the vector loop may already have put its share of the row
    // into sums. A null sums means the caller wants no totals.
    if (sums) {
        sums[0] += sc;
        sums[1] += sm;
        sums[2] += sy;
        sums[3] += sk;
    }
}

// The tail of interleaveSse2, or the whole row when from is 0. As above, from is a pixel index and
// only dst has to be moved by four bytes per pixel.
void interleaveScalar(const quint8* c, const quint8* m, const quint8* y, const quint8* k, int from, int w, quint8* dst)
{
    dst += qint64(from) * 4;
    for (int x = from; x < w; ++x) {
        dst[0] = c[x];
        dst[1] = m[x];
        dst[2] = y[x];
        dst[3] = k[x];
        dst += 4;
    }
}

#if defined(__x86_64__)
// 16 pixels at a time: the plates' bytes side by side in pairs, then the pairs side by side.
int interleaveSse2(const quint8* c, const quint8* m, const quint8* y, const quint8* k, int w, quint8* dst)
{
    // Returns the pixels done, the largest multiple of 16 within w: a row of 37 gives 32 and
    // leaves 5 to interleaveScalar. The loop condition keeps loads and stores within the row, so
    // no padding is needed behind the buffers.
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        const __m128i vc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x));
        const __m128i vm = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x));
        const __m128i vy = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + x));
        const __m128i vk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k + x));
        // The low half now reads c0 m0 c1 m1 up to c7 m7, the high half starts at c8 m8; the y and
        // k pairs line up in the same way.
        const __m128i cmLo = _mm_unpacklo_epi8(vc, vm);
        const __m128i cmHi = _mm_unpackhi_epi8(vc, vm);
        const __m128i ykLo = _mm_unpacklo_epi8(vy, vk);
        const __m128i ykHi = _mm_unpackhi_epi8(vy, vk);
        __m128i* out = reinterpret_cast<__m128i*>(dst + qint64(x) * 4);
        // Joining 16-bit pairs gives c0 m0 y0 k0 and so on, four pixels to a vector. The four
        // stores must stay in this order: pixels 0-3, 4-7, 8-11, 12-15.
        _mm_storeu_si128(out, _mm_unpacklo_epi16(cmLo, ykLo));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(cmLo, ykLo));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(cmHi, ykHi));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(cmHi, ykHi));
    }
    return x;
}

// 16 pixels (64 bytes) sorted into their plates' 16 bytes each: each 16-byte piece into its
// four plates' bytes, then the four pieces' plates side by side.
__attribute__((target("ssse3"), always_inline)) inline void sortPixels(const quint8* src, __m128i plates[4])
{
    // Entry i names the source byte that lands at i, so bytes 0, 4, 8 and 12, the first plate of
    // four pixels, come together in the first 32 bits, the second plate's in the next 32, and so
    // on.
    const __m128i order = _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const __m128i* in = reinterpret_cast<const __m128i*>(src);
    const __m128i v0 = _mm_shuffle_epi8(_mm_loadu_si128(in), order);
    const __m128i v1 = _mm_shuffle_epi8(_mm_loadu_si128(in + 1), order);
    const __m128i v2 = _mm_shuffle_epi8(_mm_loadu_si128(in + 2), order);
    const __m128i v3 = _mm_shuffle_epi8(_mm_loadu_si128(in + 3), order);
    // Each v holds four 32-bit groups, one per plate. The low unpack gives C of pixels 0-3, C of
    // 4-7, M of 0-3, M of 4-7; the high one does the same for Y and K.
    const __m128i cm01 = _mm_unpacklo_epi32(v0, v1);
    const __m128i yk01 = _mm_unpackhi_epi32(v0, v1);
    const __m128i cm23 = _mm_unpacklo_epi32(v2, v3);
    const __m128i yk23 = _mm_unpackhi_epi32(v2, v3);
    // The 64-bit halves are joined across the two pairs, so that plates[0] has C of pixels 0-7
    // followed by C of 8-15.
    plates[0] = _mm_unpacklo_epi64(cm01, cm23);
    plates[1] = _mm_unpackhi_epi64(cm01, cm23);
    plates[2] = _mm_unpacklo_epi64(yk01, yk23);
    plates[3] = _mm_unpackhi_epi64(yk01, yk23);
}

// 16 pixels at a time: each 16-byte piece is sorted into its four plates' bytes, then the four
// pieces' plates are put side by side. Counting, each plate's 16 bytes are added up as they
// are stored (sums of absolute differences from zero, eight bytes into each 64-bit half).
template <bool Counting>
__attribute__((target("ssse3"))) inline int deinterleaveSsse3(const quint8* src, int w, quint8* c, quint8* m, quint8* y,
                                                               quint8* k, qint64* sums)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i ac = zero, am = zero, ay = zero, ak = zero;
    int x = 0;
    // Only whole groups of 16 are taken and their count of pixels is returned; the caller hands
    // the rest to deinterleaveScalar.
    for (; x + 16 <= w; x += 16) {
        __m128i v[4];
        sortPixels(src + qint64(x) * 4, v);
        const __m128i vc = v[0];
        const __m128i vm = v[1];
        const __m128i vy = v[2];
        const __m128i vk = v[3];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(c + x), vc);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m + x), vm);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(y + x), vy);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(k + x), vk);
        // Decided at compile time: without Counting neither the additions nor sums exist in the
        // loop, which is why deinterleaveCmyk may pass a null pointer. One step adds at most 8 *
        // 255 = 2040 to a 64-bit half, so the halves cannot overflow on any row an int can
        // measure.
        if constexpr (Counting) {
            ac = _mm_add_epi64(ac, _mm_sad_epu8(vc, zero));
            am = _mm_add_epi64(am, _mm_sad_epu8(vm, zero));
            ay = _mm_add_epi64(ay, _mm_sad_epu8(vy, zero));
            ak = _mm_add_epi64(ak, _mm_sad_epu8(vk, zero));
        }
    }
    if constexpr (Counting) {
        // Each accumulator holds two partial sums; the high half is moved down and added to the
        // low one.
        const auto total = [](__m128i a) { return _mm_cvtsi128_si64(a) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(a, a)); };
        sums[0] += total(ac);
        sums[1] += total(am);
        sums[2] += total(ay);
        sums[3] += total(ak);
    }
    return x;
}

// The processor is asked once, at the first call, and the answer kept. Functions marked with the
// ssse3 target may be called only after this returned true, since their instructions would
// otherwise be illegal.
bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

} // namespace

// Without SSSE3 done stays 0 and the scalar loop does the whole row; with it, only the last w % 16
// pixels are left. Both ways give the same plates.
void deinterleaveCmyk(const quint8* src, int w, quint8* c, quint8* m, quint8* y, quint8* k)
{
    int done = 0;
#if defined(__x86_64__)
    if (hasSsse3())
        done = deinterleaveSsse3<false>(src, w, c, m, y, k, nullptr);
#endif
    deinterleaveScalar(src, done, w, c, m, y, k, nullptr);
}

// The vector loop adds the pixels before done to sums and the scalar loop those from done on, so
// each pixel is counted once.
void deinterleaveCmykCounting(const quint8* src, int w, quint8* c, quint8* m, quint8* y, quint8* k, qint64* sums)
{
    int done = 0;
#if defined(__x86_64__)
    if (hasSsse3())
        done = deinterleaveSsse3<true>(src, w, c, m, y, k, sums);
#endif
    deinterleaveScalar(src, done, w, c, m, y, k, sums);
}

void interleaveCmyk(const quint8* c, const quint8* m, const quint8* y, const quint8* k, int w, quint8* dst)
{
    int done = 0;
#if defined(__x86_64__)
    // No processor check is needed here, because SSE2 belongs to every x86-64 processor.
    done = interleaveSse2(c, m, y, k, w, dst);
#endif
    interleaveScalar(c, m, y, k, done, w, dst);
}

namespace {

#if defined(__x86_64__)
// Four rounds of pairing neighbours, bytes, then pairs, fours and eights: row j's byte i ends
// as byte j of vector rev(i), rev reversing i's four bits.
__attribute__((always_inline)) inline void transposeVectors(__m128i x[16], quint8* const cols[16])
{
    // The rounds alternate between x and t, so the four of them end in x; the caller's vectors are
    // used up as scratch space.
    __m128i t[16];
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm_unpacklo_epi8(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm_unpackhi_epi8(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm_unpacklo_epi16(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm_unpackhi_epi16(t[2 * i], t[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm_unpacklo_epi32(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm_unpackhi_epi32(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm_unpacklo_epi64(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm_unpackhi_epi64(t[2 * i], t[2 * i + 1]);
    }
    // Puts the vectors back in column order. Byte 1 of row 5 moves to byte 3 of t[2], byte 5 of
    // x[1], byte 13 of t[0] and finally byte 5 of x[8]; REV[1] is 8, so it is stored at
    // cols[1][5].
    static constexpr int REV[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    for (int i = 0; i < 16; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cols[i]), x[REV[i]]);
}

// Each row's 64 bytes sorted into its four plates' 16 bytes and added up; then each plate's 16 vectors turned.
__attribute__((target("ssse3"))) void turnCmyk16Ssse3(const quint8* const rows[16], quint8* const cols[64], qint64* sums)
{
    // Takes exactly 64 bytes from each row and writes 16 to each column. The vectors are kept per
    // plate, because a plate can be turned only once all 16 rows have been sorted.
    const __m128i zero = _mm_setzero_si128();
    __m128i plate[4][16];
    __m128i acc[4] = {zero, zero, zero, zero};
    for (int j = 0; j < 16; ++j) {
        __m128i v[4];
        sortPixels(rows[j], v);
        for (int p = 0; p < 4; ++p) {
            plate[p][j] = v[p];
            acc[p] = _mm_add_epi64(acc[p], _mm_sad_epu8(v[p], zero));
        }
    }
    // Plate p owns the 16 column pointers from 16 * p on, the layout turnCmyk16 promises.
    for (int p = 0; p < 4; ++p) {
        sums[p] += _mm_cvtsi128_si64(acc[p]) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(acc[p], acc[p]));
        transposeVectors(plate[p], cols + 16 * p);
    }
}

// The same for two squares side by side, each in a half of the vector: every step of the
// 16-byte turn works within the halves.
__attribute__((target("avx2"), always_inline)) inline __m256i twoPieces(const quint8* left, const quint8* right)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(left))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(right)), 1);
}

__attribute__((target("avx2"), always_inline)) inline void sortPixelPairs(const quint8* src, __m256i plates[4])
{
    // The 16 indices appear twice because the 256-bit shuffle picks bytes within each 128-bit half
    // and cannot reach across.
    const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13, 2, 6,
                                           10, 14, 3, 7, 11, 15);
    // The left square's 16 pixels are the row's first 64 bytes, the right one's the next 64.
    const __m256i v0 = _mm256_shuffle_epi8(twoPieces(src, src + 64), order);
    const __m256i v1 = _mm256_shuffle_epi8(twoPieces(src + 16, src + 80), order);
    const __m256i v2 = _mm256_shuffle_epi8(twoPieces(src + 32, src + 96), order);
    const __m256i v3 = _mm256_shuffle_epi8(twoPieces(src + 48, src + 112), order);
    const __m256i cm01 = _mm256_unpacklo_epi32(v0, v1);
    const __m256i yk01 = _mm256_unpackhi_epi32(v0, v1);
    const __m256i cm23 = _mm256_unpacklo_epi32(v2, v3);
    const __m256i yk23 = _mm256_unpackhi_epi32(v2, v3);
    // The low half has this plate's pixels 0-15 and the high half pixels 16-31, ready to be turned
    // separately.
    plates[0] = _mm256_unpacklo_epi64(cm01, cm23);
    plates[1] = _mm256_unpackhi_epi64(cm01, cm23);
    plates[2] = _mm256_unpacklo_epi64(yk01, yk23);
    plates[3] = _mm256_unpackhi_epi64(yk01, yk23);
}

__attribute__((target("avx2"), always_inline)) inline void transposeVectorPairs(__m256i x[16], quint8* const cols[32])
{
    // The same four rounds as transposeVectors. The 256-bit unpacks never mix the halves, so two
    // independent squares are turned at once and the same REV order applies to both.
    __m256i t[16];
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm256_unpacklo_epi8(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm256_unpackhi_epi8(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm256_unpacklo_epi16(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm256_unpackhi_epi16(t[2 * i], t[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm256_unpacklo_epi32(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm256_unpackhi_epi32(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm256_unpacklo_epi64(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm256_unpackhi_epi64(t[2 * i], t[2 * i + 1]);
    }
    static constexpr int REV[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    for (int i = 0; i < 16; ++i) {
        // The low half is column i of the left square, the high half column i of the right one, 16
        // columns further on.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cols[i]), _mm256_castsi256_si128(x[REV[i]]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cols[16 + i]), _mm256_extracti128_si256(x[REV[i]], 1));
    }
}

__attribute__((target("avx2"))) void turnCmyk32Avx2(const quint8* const rows[16], quint8* const cols[128], qint64* sums)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i plate[4][16];
    __m256i acc[4] = {zero, zero, zero, zero};
    for (int j = 0; j < 16; ++j) {
        __m256i v[4];
        sortPixelPairs(rows[j], v);
        for (int p = 0; p < 4; ++p) {
            plate[p][j] = v[p];
            acc[p] = _mm256_add_epi64(acc[p], _mm256_sad_epu8(v[p], zero));
        }
    }
    for (int p = 0; p < 4; ++p) {
        // The left and right squares' partial sums are folded together first, leaving two 64-bit
        // halves to add as in the 16-byte version.
        const __m128i a = _mm_add_epi64(_mm256_castsi256_si128(acc[p]), _mm256_extracti128_si256(acc[p], 1));
        sums[p] += _mm_cvtsi128_si64(a) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(a, a));
        transposeVectorPairs(plate[p], cols + 32 * p);
    }
}

// Guards turnCmyk32Avx2 in the way hasSsse3 guards its functions, with the answer also kept from
// the first call.
bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

void transpose16(const quint8* const rows[16], quint8* const cols[16])
{
#if defined(__x86_64__)
    // The rows are loaded into a local copy, as transposeVectors overwrites its input. The plain
    // loop below reads and writes by turns, so rows and cols must not overlap if both branches are
    // to agree.
    __m128i x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[i]));
    transposeVectors(x, cols);
#else
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            cols[i][j] = rows[j][i];
#endif
}

void turnCmyk16(const quint8* const rows[16], quint8* const cols[64], qint64* sums)
{
#if defined(__x86_64__)
    if (hasSsse3()) {
        turnCmyk16Ssse3(rows, cols, sums);
        return;
    }
#endif
    // Plate p of pixel i is byte i * 4 + p of its row: for p = 2 and i = 3, byte 14 of rows[j]
    // goes to cols[35][j].
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 16; ++j) {
                cols[p * 16 + i][j] = rows[j][i * 4 + p];
                sums[p] += rows[j][i * 4 + p];
            }
        }
    }
}

void turnCmyk32(const quint8* const rows[16], quint8* const cols[128], qint64* sums)
{
#if defined(__x86_64__)
    if (hasAvx2()) {
        turnCmyk32Avx2(rows, cols, sums);
        return;
    }
#endif
    // Without it, the two squares one after the other.
    const quint8* rightRows[16];
    // 16 pixels of four bytes, so the right square starts 64 bytes into each row.
    for (int j = 0; j < 16; ++j)
        rightRows[j] = rows[j] + 64;
    quint8* left[64];
    quint8* right[64];
    // The caller's columns come 32 to a plate, turnCmyk16 wants 16. For plate 1 the left square
    // gets cols[32] to cols[47] and the right one cols[48] to cols[63].
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < 16; ++i) {
            left[p * 16 + i] = cols[p * 32 + i];
            right[p * 16 + i] = cols[p * 32 + 16 + i];
        }
    }
    // Both calls add to the same sums, which gives the totals over all 32 pixels as in the AVX2
    // path.
    turnCmyk16(rows, left, sums);
    turnCmyk16(rightRows, right, sums);
}

void streamCopy(quint8* dst, const quint8* src, qint64 n)
{
#if defined(__x86_64__)
    // Bytes up to the next 64-byte boundary of dst. With dst 10 past a boundary that is 54; the
    // outer mask turns 64 into 0 when dst is already aligned. For n = 200 the head of 54 leaves
    // 146, of which 128 are whole lines and 18 the tail.
    const qint64 head = std::min<qint64>(n, (64 - (reinterpret_cast<quintptr>(dst) & 63)) & 63);
    const qint64 lines = (n - head) & ~qint64(63);
    if (lines > 0) {
        memcpy(dst, src, size_t(head));
        for (qint64 i = head; i < head + lines; i += 64) {
            const __m128i* from = reinterpret_cast<const __m128i*>(src + i);
            __m128i* to = reinterpret_cast<__m128i*>(dst + i);
            // The streaming store requires an aligned target, which the head has provided; src may
            // lie anywhere and is loaded unaligned. All four stores together fill one cache line.
            _mm_stream_si128(to, _mm_loadu_si128(from));
            _mm_stream_si128(to + 1, _mm_loadu_si128(from + 1));
            _mm_stream_si128(to + 2, _mm_loadu_si128(from + 2));
            _mm_stream_si128(to + 3, _mm_loadu_si128(from + 3));
        }
        memcpy(dst + head + lines, src + head + lines, size_t(n - head - lines));
        return;
    }
#endif
    memcpy(dst, src, size_t(n));
}

void storeFence()
{
#if defined(__x86_64__)
    // Streaming stores are weakly ordered, so another thread could see a flag set afterwards
    // before it sees the copied bytes. streamCopy does not fence by itself, so one call here can
    // serve several copies.
    _mm_sfence();
#endif
}

qint64 sumBytes(const quint8* p, qint64 n)
{
    // The vector loop needs no alignment of p. The last n % 16 bytes are added singly, and an n of
    // 0 gives 0.
    qint64 s = 0;
    qint64 i = 0;
#if defined(__x86_64__)
    // Sums of absolute differences from zero: eight bytes added into each 64-bit half.
    const __m128i zero = _mm_setzero_si128();
    __m128i acc = zero;
    for (; i + 16 <= n; i += 16)
        acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), zero));
    s = _mm_cvtsi128_si64(acc) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(acc, acc));
#endif
    for (; i < n; ++i)
        s += p[i];
    return s;
}

} // namespace platform::engine
