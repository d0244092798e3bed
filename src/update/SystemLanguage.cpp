/*
 * Maps a locale's language to a two-letter code, with English as the fallback. The territory plays
 * no part: Swiss and Austrian German both give "DE".
 */
#include "update/SystemLanguage.h"

namespace update {

QString SystemLanguage::code(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::German: return QStringLiteral("DE");
    case QLocale::French: return QStringLiteral("FR");
    case QLocale::Italian: return QStringLiteral("IT");
    // Not the ISO 639 code, which is "ja", so QLocale's own name cannot replace this table.
    case QLocale::Japanese: return QStringLiteral("JP");
    case QLocale::Korean: return QStringLiteral("KO");
    case QLocale::Spanish: return QStringLiteral("ES");
    default: return QStringLiteral("EN");
    }
}

} // namespace update
