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
