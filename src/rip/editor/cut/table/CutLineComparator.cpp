/*
 * Reads both rows' text under the key, reduces the outcome to -1, 0 or 1 and flips it for
 * descending order; two missing values count as equal.
 */
#include "rip/editor/cut/table/CutLineComparator.h"

namespace rip {

int CutLineComparator::compare(const CutLineInfo& a, const CutLineInfo& b) const
{
    const QString x = a.getString(i_sKey);
    const QString y = b.getString(i_sKey);
    int order = 0;
    if (x.isNull() && !y.isNull())
        order = -1;
    else if (!x.isNull() && y.isNull())
        order = 1;
    else if (!x.isNull())
        order = x.compare(y, Qt::CaseSensitive);
    if (order != 0)
        order = order < 0 ? -1 : 1;
    return i_bAscending ? order : -order;
}

} // namespace rip
