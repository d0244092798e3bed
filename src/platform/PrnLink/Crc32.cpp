#include "platform/include/Crc32.h"

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TOVRA_CRC_FOLD 1
#endif

namespace platform {

namespace {

quint32 tableCrc(quint32 crc, const unsigned char* data, qint64 size)
{
    while (size > 0) {
        const z_size_t piece = static_cast<z_size_t>(qMin<qint64>(size, qint64(1) << 30));
        crc = static_cast<quint32>(::crc32_z(crc, data, piece));
        data += piece;
        size -= piece;
    }
    return crc;
}

#ifdef TOVRA_CRC_FOLD

// Folding with carry-less multiplication: four 128-bit lanes take 64 bytes per round, then
// they are folded into one lane, and a Barrett reduction leaves the 32-bit remainder. The
// constants are powers of x modulo the (bit-reflected) CRC-32 polynomial: x^(512+32) and
// x^(512-32) for the four-lane fold, x^(128+32) and x^(128-32) for one lane, x^64 for the
// last 64 bits, and the polynomial with its Barrett quotient.
alignas(16) constexpr quint64 FOLD_4[2] = {0x0154442bd4ull, 0x01c6e41596ull};
alignas(16) constexpr quint64 FOLD_1[2] = {0x01751997d0ull, 0x00ccaa009eull};
alignas(16) constexpr quint64 FOLD_64[2] = {0x0163cd6124ull, 0ull};
alignas(16) constexpr quint64 BARRETT[2] = {0x01db710641ull, 0x01f7011641ull};

__attribute__((target("pclmul,sse4.1"))) inline __m128i foldInto(__m128i lane, __m128i next, __m128i k)
{
    const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i load(const unsigned char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// size is a multiple of 16 and at least 64; crc is the inverted running value.
__attribute__((target("pclmul,sse4.1"))) quint32 foldedCrc(quint32 crc, const unsigned char* p, qint64 size)
{
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    size -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(FOLD_4));
    for (; size >= 64; p += 64, size -= 64) {
        x1 = foldInto(x1, load(p), k);
        x2 = foldInto(x2, load(p + 16), k);
        x3 = foldInto(x3, load(p + 32), k);
        x4 = foldInto(x4, load(p + 48), k);
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(FOLD_1));
    x1 = foldInto(x1, x2, k);
    x1 = foldInto(x1, x3, k);
    x1 = foldInto(x1, x4, k);
    for (; size >= 16; p += 16, size -= 16)
        x1 = foldInto(x1, load(p), k);

    // 128 bits to 64, then to 32 by Barrett reduction.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(FOLD_64));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), _mm_srli_si128(x1, 4));
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(BARRETT));
    __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
    q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), k, 0x00);
    return static_cast<quint32>(_mm_extract_epi32(_mm_xor_si128(x1, q), 1));
}

bool canFold()
{
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}

#endif

} // namespace

quint32 crc32Update(quint32 crc, const void* data, qint64 size)
{
    const auto* p = static_cast<const unsigned char*>(data);
#ifdef TOVRA_CRC_FOLD
    if (size >= 64 && canFold()) {
        const qint64 body = size & ~qint64(15);
        crc = ~foldedCrc(~crc, p, body);
        p += body;
        size -= body;
    }
#endif
    return tableCrc(crc, p, size);
}

} // namespace platform
