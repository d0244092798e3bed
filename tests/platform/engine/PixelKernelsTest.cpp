// The vector loops of the engine against the plain arithmetic they stand for, at every width
// around their block size.

#include "platform/engine/PixelKernels.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <vector>

using namespace platform::engine;

TEST(PixelKernelsTest, SplitsRowsIntoPlatesPutsThemTogetherAndAddsThemUpAsThePlainLoopsDo)
{
    QRandomGenerator gen(11);
    for (int w = 0; w <= 70; ++w) {
        std::vector<quint8> row(size_t(w) * 4 + 3);
        for (auto& b : row)
            b = quint8(gen.bounded(256));
        std::vector<quint8> plates(size_t(w) * 4 + 1, 0xEE);
        deinterleaveCmyk(row.data(), w, plates.data(), plates.data() + w, plates.data() + 2 * w, plates.data() + 3 * w);
        qint64 sum = 0;
        for (int x = 0; x < w; ++x) {
            for (int p = 0; p < 4; ++p)
                ASSERT_EQ(plates[size_t(p * w + x)], row[size_t(x * 4 + p)]) << "width " << w << ", pixel " << x << ", plate " << p;
            sum += row[size_t(x * 4)];
        }
        EXPECT_EQ(plates.back(), 0xEE) << "nothing written past the plates, width " << w;
        EXPECT_EQ(sumBytes(plates.data(), w), sum) << "width " << w;
        // split and counted in one pass: the same plates, and each plate's sum added to what
        // the sums held
        std::vector<quint8> counted(size_t(w) * 4 + 1, 0xEE);
        qint64 sums[4] = {1, 2, 3, 4};
        deinterleaveCmykCounting(row.data(), w, counted.data(), counted.data() + w, counted.data() + 2 * w, counted.data() + 3 * w,
                                 sums);
        EXPECT_EQ(counted, plates) << "width " << w;
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(sums[p], p + 1 + sumBytes(plates.data() + p * w, w)) << "width " << w << ", plate " << p;
        // and back: the plates put together are the row again
        std::vector<quint8> again(size_t(w) * 4 + 1, 0xEE);
        interleaveCmyk(plates.data(), plates.data() + w, plates.data() + 2 * w, plates.data() + 3 * w, w, again.data());
        for (int i = 0; i < w * 4; ++i)
            ASSERT_EQ(again[size_t(i)], row[size_t(i)]) << "width " << w << ", byte " << i;
        EXPECT_EQ(again.back(), 0xEE) << "nothing written past the row, width " << w;
    }
    const std::vector<quint8> full(100000, 255);
    EXPECT_EQ(sumBytes(full.data(), qint64(full.size())), 25500000);
}

// A square of 16 rows of 16 pixels, and two side by side, turned into their plates: byte j of
// the turned piece of pixel i of plate p is that plate's byte of pixel i of row j; the sums
// are each plate's bytes added to what they held.
TEST(PixelKernelsTest, SquaresTurnedIntoPlatesAreTheRowsReadDownTheColumns)
{
    QRandomGenerator gen(23);
    // Rows an odd number of bytes apart, so that no row starts where a vector would.
    const int stride = 32 * 4 + 13;
    std::vector<quint8> page(size_t(stride) * 16 + 1);
    for (auto& b : page)
        b = quint8(gen.bounded(256));
    const quint8* rows[16];
    for (int j = 0; j < 16; ++j)
        rows[j] = page.data() + 1 + j * stride;
    for (const int wide : {16, 32}) {
        SCOPED_TRACE(wide);
        // Each piece 16 bytes with a byte of room either side, which stays as it was.
        std::vector<quint8> turned(size_t(4 * wide) * 18, 0xEE);
        quint8* cols[128];
        for (int i = 0; i < 4 * wide; ++i)
            cols[i] = turned.data() + i * 18 + 1;
        qint64 sums[4] = {1, 2, 3, 4};
        if (wide == 16)
            turnCmyk16(rows, cols, sums);
        else
            turnCmyk32(rows, cols, sums);
        for (int p = 0; p < 4; ++p) {
            qint64 sum = p + 1;
            for (int i = 0; i < wide; ++i) {
                for (int j = 0; j < 16; ++j) {
                    ASSERT_EQ(cols[p * wide + i][j], rows[j][i * 4 + p]) << "plate " << p << ", pixel " << i << ", row " << j;
                    sum += rows[j][i * 4 + p];
                }
                EXPECT_EQ(cols[p * wide + i][-1], 0xEE);
                EXPECT_EQ(cols[p * wide + i][16], 0xEE);
            }
            EXPECT_EQ(sums[p], sum) << "plate " << p;
        }
    }
}
