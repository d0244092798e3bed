#pragma once

#include "cmn/util/MessageFormat.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace rip {

// The patterns that name the adjustment sets' folders, files and keys, formatted in the C
// locale so that a file name or key keeps its ASCII digits whatever the display locale is.
class AdjustText final {
public:
    AdjustText() = delete;

    // "{0}_{1,number,####0000}": a word and an index or code of at least four digits
    // (ColorNameCut_0003, LimitCurve_0136).
    static constexpr const char* INDEX_KEY = "{0}_{1,number,####0000}";
    // "{0}_{1,number,##00}_{2,number,####0000}": a word, a segment of at least two digits and
    // a code of at least four (LimitCurve_01_0004).
    static constexpr const char* SEGMENT_KEY = "{0}_{1,number,##00}_{2,number,####0000}";
    // "{0,number,####0000}": a code of at least four digits.
    static constexpr const char* CODE = "{0,number,####0000}";

    template <typename... Args>
    static QString format(const char* pattern, const Args&... arguments)
    {
        return cmn::MessageFormat(QString::fromLatin1(pattern), QLocale::c())
            .format(QVariantList{cmn::MessageFormat::toArgument(arguments)...});
    }

    static QString indexKey(const QString& word, qint64 index) { return format(INDEX_KEY, word, index); }
    static QString indexKey(const char* word, qint64 index) { return indexKey(QString::fromLatin1(word), index); }
    static QString segmentKey(const char* word, qint64 segment, qint64 code)
    {
        return format(SEGMENT_KEY, QString::fromLatin1(word), segment, code);
    }
    static QString code(qint64 code) { return format(CODE, code); }

    // Codes (ink codes) as decimal numbers joined by "," ("136,137"); the empty text for none.
    static QString joinCodes(const QList<qint32>& codes)
    {
        QStringList parts;
        for (qint32 c : codes)
            parts << QString::number(c);
        return parts.join(u',');
    }
    // The codes of such a text; none for a null or empty text or one that is not such a list.
    static std::optional<QList<qint32>> parseCodes(const QString& text)
    {
        if (text.isEmpty())
            return std::nullopt;
        QList<qint32> codes;
        for (const QString& part : text.split(u',')) {
            bool ok = false;
            const qint32 c = part.trimmed().toInt(&ok);
            if (!ok)
                return std::nullopt;
            codes << c;
        }
        return codes;
    }
};

} // namespace rip
