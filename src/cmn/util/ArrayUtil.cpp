/*
 * Searches a string list linearly, ignoring case; an absent list gives -1.
 */
#include "cmn/util/ArrayUtil.h"

namespace cmn {

qsizetype ArrayUtil::indexOfIgnoreCase(const QStringList& array, const QString& text)
{
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString& element = array.at(i);
        // QString treats null and empty as equal in compare(), so a null element would otherwise
        // match an empty text.
        if (!element.isNull() && element.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype ArrayUtil::indexOfIgnoreCase(const std::optional<QStringList>& array, const QString& text)
{
    return array.has_value() ? indexOfIgnoreCase(*array, text) : -1;
}

} // namespace cmn
