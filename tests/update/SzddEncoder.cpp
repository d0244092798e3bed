/*
 * Writes SZDD bytes from a list of literals and ring references. header and tokens produce the two
 * halves of a file and can be used apart, while compress builds a token list from raw data and
 * joins both halves. Its ring has to change exactly as a decoder's does, or the positions in its
 * references would point at other bytes.
 */
#include "SzddEncoder.h"

#include <array>

namespace updatetest {

QByteArray SzddEncoder::header(quint32 length, char method)
{
    QByteArray h("SZDD\x88\xF0\x27\x33", 8);
    h.append(method);
    h.append('_');
    // Lowest byte first: 6000 is 0x1770 and is written as 70 17 00 00.
    for (int i = 0; i < 4; ++i)
        h.append(static_cast<char>((length >> (8 * i)) & 0xFF));
    return h;
}

QByteArray SzddEncoder::tokens(const QList<Token>& list)
{
    QByteArray out;
    for (qsizetype at = 0; at < list.size(); at += 8) {
        quint8 flags = 0;
        QByteArray items;
        for (int bit = 0; bit < 8 && at + bit < list.size(); ++bit) {
            const Token& t = list.at(at + bit);
            if (t.literal) {
                flags |= static_cast<quint8>(1u << bit);
                items.append(t.byte);
            } else {
                // Twelve bits of position and four of length share two bytes. Position 4080
                // (0xFF0) with length 7 gives F0 and F4, since 7 - 3 = 4; lengths 3 to 18 fit this
                // way.
                items.append(static_cast<char>(t.position & 0xFF));
                items.append(static_cast<char>(((t.position >> 4) & 0xF0) | ((t.length - 3) & 0x0F)));
            }
        }
        out.append(static_cast<char>(flags));
        out.append(items);
    }
    return out;
}

QByteArray SzddEncoder::compress(const QByteArray& data)
{
    // Keeps the decoder's ring; a match is searched in the positions already written (or
    // still holding their first spaces) that the copy does not overwrite while it runs.
    std::array<char, 4096> ring;
    ring.fill(' ');
    int pos = 4080;
    QList<Token> list;
    qsizetype i = 0;
    while (i < data.size()) {
        int bestLen = 0, bestPos = 0;
        // Also keeps the search from reading past the end of the data.
        const int maxLen = static_cast<int>(std::min<qsizetype>(18, data.size() - i));
        if (maxLen >= 3) {
            for (int start = 0; start < 4096; ++start) {
                // Positions that the copy would overwrite before reading them give other bytes.
                const int distance = (pos - start + 4096) & 4095;
                if (distance == 0)
                    continue;
                int len = 0;
                // The distance limit rules out overlapping copies: one byte behind pos, a match
                // can have length 1 at most.
                while (len < maxLen && len < distance && ring[(start + len) & 4095] == data.at(i + len))
                    ++len;
                if (len > bestLen) {
                    bestLen = len;
                    bestPos = start;
                }
            }
        }
        if (bestLen >= 3) {
            list.append(ref(bestPos, bestLen));
            for (int k = 0; k < bestLen; ++k) {
                ring[pos] = data.at(i + k);
                pos = (pos + 1) & 4095;
            }
            i += bestLen;
        } else {
            list.append(lit(data.at(i)));
            ring[pos] = data.at(i);
            pos = (pos + 1) & 4095;
            ++i;
        }
    }
    return header(static_cast<quint32>(data.size())) + tokens(list);
}

} // namespace updatetest
