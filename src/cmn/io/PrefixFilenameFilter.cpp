#include "cmn/io/PrefixFilenameFilter.h"

namespace cmn {

PrefixFilenameFilter::PrefixFilenameFilter(const QString& prefix) : i_sPrefix(prefix), i_sLowerPrefix(prefix.toLower())
{
}

bool PrefixFilenameFilter::accept(const QString& /*folder*/, const QString& name) const
{
    return name.toLower().startsWith(i_sLowerPrefix);
}

} // namespace cmn
