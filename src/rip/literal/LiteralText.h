#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// The texts of the Literal bundle behind the four-character keys of the literal tables, and the
// keys the tables compose from message patterns ("s3{0,number,##00}" and the like).
class LiteralText final
{
public:
    LiteralText() = delete;

    // The Literal text of a key (the localiser's undefined-key text when the key is missing).
    static QString get(const QString& key);
    static QString get(const char* key);

    // A key made from a pattern with one number; always formatted in the C locale, so a key
    // keeps its ASCII digits whatever the display locale is.
    static QString key(const char* pattern, qint64 number);
};

} // namespace rip
