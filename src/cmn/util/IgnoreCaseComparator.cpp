#include "cmn/util/IgnoreCaseComparator.h"

namespace cmn {

int IgnoreCaseComparator::compare(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace cmn
