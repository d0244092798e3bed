#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace updatetest {

// Writes files in the SZDD form for the decoder's tests: hand-made token lists for exact
// vectors, and a plain greedy compressor for whole modules.
class SzddEncoder
{
public:
    struct Token
    {
        bool literal = true;
        char byte = 0;    // a literal
        int position = 0; // a reference: ring position 0..4095
        int length = 0;   // and length 3..18
    };

    static Token lit(char c) { return Token{true, c, 0, 0}; }
    static Token ref(int position, int length) { return Token{false, 0, position, length}; }

    // The 14-byte header for an expanded length.
    static QByteArray header(quint32 length, char method = 'A');
    // The data of the tokens (flag bytes and items), without a header.
    static QByteArray tokens(const QList<Token>& tokens);
    // A whole file: the header and the greedily compressed data.
    static QByteArray compress(const QByteArray& data);
};

} // namespace updatetest
