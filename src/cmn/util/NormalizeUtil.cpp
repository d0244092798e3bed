/*
 * Builds a table of decomposed and composed kana once, then applies it to a text by plain
 * replacement when the default locale calls for it.
 */
#include "cmn/util/NormalizeUtil.h"

#include <QLocale>

namespace cmn {

namespace {

constexpr char16_t VOICED_MARK = 0x3099;
constexpr char16_t SEMI_VOICED_MARK = 0x309A;

QString chars(char16_t a, char16_t b)
{
    QString s;
    s += QChar(a);
    s += QChar(b);
    return s;
}

QList<std::pair<QString, QString>> buildTable()
{
    QList<std::pair<QString, QString>> table;
    // The vertical kana repeat marks, which the standard does not compose.
    table.append({chars(0x3031, VOICED_MARK), QString(QChar(char16_t(0x3032)))});
    table.append({chars(0x3033, VOICED_MARK), QString(QChar(char16_t(0x3034)))});
    for (char16_t base = 0x3040; base <= 0x30FF; ++base) {
        for (char16_t mark : {VOICED_MARK, SEMI_VOICED_MARK}) {
            const QString decomposed = chars(base, mark);
            const QString composed = decomposed.normalized(QString::NormalizationForm_C);
            // A pair without a composed form stays two characters long and is skipped: U+306F with
            // U+309A gives U+3071 and is kept, U+3042 with U+3099 is not.
            if (composed.size() == 1 && composed.at(0).unicode() >= 0x3040 && composed.at(0).unicode() <= 0x30FF)
                table.append({decomposed, composed});
        }
    }
    return table;
}

} // namespace

const QList<std::pair<QString, QString>>& NormalizeUtil::kanaReplaceTable()
{
    // Built on the first call, which C++ makes thread-safe; the returned reference stays valid
    // afterwards.
    static const QList<std::pair<QString, QString>> c_sKanaReplace_a = buildTable();
    return c_sKanaReplace_a;
}

QString NormalizeUtil::_getKanaNormalizedString(const QString& text)
{
    QString out = text;
    // No composed character starts another pair, so one pass over the table is enough.
    for (const auto& pair : kanaReplaceTable())
        out.replace(pair.first, pair.second);
    return out;
}

QString NormalizeUtil::getNormalizedString(const QString& text)
{
    // Read on each call, so a changed default locale counts from the next text on.
    const QLocale locale;
    if (locale.language() == QLocale::Japanese && locale.territory() == QLocale::Japan)
        return _getKanaNormalizedString(text);
    return text;
}

} // namespace cmn
