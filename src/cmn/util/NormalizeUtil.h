#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace cmn {

// Kana normalisation of job titles: in the Japanese locale, a kana followed by a combining
// voiced (U+3099) or semi-voiced (U+309A) sound mark becomes the composed kana.
class NormalizeUtil {
public:
    // The kana-normalised text when the default locale is Japanese as used in Japan; otherwise
    // text unchanged.
    static QString getNormalizedString(const QString& text);

    // The replacement pairs (decomposed two-character sequence, composed character), in table
    // order: U+3031 U+3099 and U+3033 U+3099 first, then the canonical compositions of the
    // Hiragana and Katakana blocks by base character, voiced before semi-voiced.
    static const QList<std::pair<QString, QString>>& kanaReplaceTable();

    static QString _getKanaNormalizedString(const QString& text);
};

} // namespace cmn
