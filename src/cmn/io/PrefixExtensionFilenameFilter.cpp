#include "cmn/io/PrefixExtensionFilenameFilter.h"

namespace cmn {

PrefixExtensionFilenameFilter::PrefixExtensionFilenameFilter(const QString& prefix, const QString& extension)
    : i_fltrPrefix(prefix), i_fltrExtension(extension)
{
}

bool PrefixExtensionFilenameFilter::accept(const QString& folder, const QString& name) const
{
    return i_fltrPrefix.accept(folder, name) && i_fltrExtension.accept(folder, name);
}

} // namespace cmn
