// Expanding SZDD modules, on vectors written by the test tree's encoder.

#include "SzddEncoder.h"

#include "update/SzddDecoder.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using updatetest::SzddEncoder;
using update::SzddDecoder;

namespace {

using T = SzddEncoder::Token;

// The length is not checked against the tokens, which lets the damage tests write a header that
// disagrees with its data.
QByteArray file(const QList<T>& tokens, quint32 length) { return SzddEncoder::header(length) + SzddEncoder::tokens(tokens); }

} // namespace

TEST(UpdaterSzddTest, ExpandsHandMadeVectors)
{
    struct Case
    {
        const char* name;
        QList<T> tokens;
        QByteArray expanded;
    };
    // Eight tokens share a flag byte, so the ninth literal starts a second group.
    QList<T> nine;
    for (char c : QByteArray("ABCDEFGHI"))
        nine.append(SzddEncoder::lit(c));   // more than one flag byte
    QList<T> wrap;
    for (int i = 0; i < 20; ++i)
        wrap.append(SzddEncoder::lit(static_cast<char>('a' + i)));   // 4080..4095, then 0..3
    // Positions 4090 to 4095 hold k to p, and 0 to 3 hold q to t, so the copy gives "klmnopqrst".
    wrap.append(SzddEncoder::ref(4090, 10));                           // reads across the ring's end
    // In the overlapping case a and b lie at 4080 and 4081. From the third byte on, the copy reads
    // what it has just written itself, so two literals and length 7 give nine bytes.
    const Case cases[] = {
        {"literals only", nine, "ABCDEFGHI"},
        {"reference to the first spaces", {SzddEncoder::lit('x'), SzddEncoder::ref(0, 5), SzddEncoder::lit('y')}, "x     y"},
        {"overlapping reference repeats", {SzddEncoder::lit('a'), SzddEncoder::lit('b'), SzddEncoder::ref(4080, 7)}, "ababababa"},
        {"reference across the ring start", wrap, "abcdefghijklmnopqrstklmnopqrst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto out = SzddDecoder::expandFile(file(c.tokens, static_cast<quint32>(c.expanded.size())), &error);
        ASSERT_TRUE(out.has_value()) << error.toStdString();
        EXPECT_EQ(*out, c.expanded);
    }
}

TEST(UpdaterSzddTest, RoundTripsTheEncodersOutput)
{
    // More than the 4096 bytes of the ring, so positions wrap. Every seventh byte is random and
    // breaks the repeated text into short runs, which mixes literals with references. The bytes
    // differ from run to run.
    QByteArray data;
    for (int i = 0; i < 6000; ++i)
        data.append(i % 7 == 0 ? static_cast<char>(QRandomGenerator::global()->bounded(256)) : "model data "[i % 11]);
    const QByteArray packed = SzddEncoder::compress(data);
    EXPECT_LT(packed.size(), data.size());
    EXPECT_EQ(SzddDecoder::expandFile(packed), data);
}

TEST(UpdaterSzddTest, DamagedDataIsAnError)
{
    // Expands to "a", "aaaa" and "z", six bytes. The data is one flag byte, the literal, two
    // reference bytes and the last literal.
    const QList<T> tokens = {SzddEncoder::lit('a'), SzddEncoder::ref(4080, 4), SzddEncoder::lit('z')};
    const QByteArray good = file(tokens, 6);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    // Dropping one byte loses only the z, which leaves 5 of 6. Dropping two also takes the second
    // half of the reference. The wrong lengths 5 and 9 fail on either side of the true 6, and 12
    // bytes are less than the 14 of a header.
    const Case cases[] = {
        {"cut inside a reference", good.left(good.size() - 2), "inside a reference"},
        {"cut before the length", good.left(good.size() - 1), "ends after 5 of the 6 bytes"},
        {"more than the header says", file(tokens, 5), "more than the 5 bytes"},
        {"header says more", file(tokens, 9), "ends after 6 of the 9 bytes"},
        {"unknown method", SzddEncoder::header(6, 'B') + SzddEncoder::tokens(tokens), "Unknown SZDD method"},
        {"header cut short", good.left(12), "cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(SzddDecoder::expandFile(c.bytes, &error).has_value());
        EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
    }
    // A file without the mark is a plain no here, not a damaged one.
    EXPECT_FALSE(SzddDecoder::hasMagic("MZ\x90\x00 plain module"));
}
