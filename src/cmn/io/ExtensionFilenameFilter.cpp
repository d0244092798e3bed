#include "cmn/io/ExtensionFilenameFilter.h"

namespace cmn {

ExtensionFilenameFilter::ExtensionFilenameFilter(const QString& extension)
    : i_sExtension(extension)
{
}

bool ExtensionFilenameFilter::accept(const QString& /*folder*/, const QString& name) const
{
    return hasExtension(name, i_sExtension);
}

bool ExtensionFilenameFilter::hasExtension(const QString& name, const QString& extension)
{
    return name.toLower().endsWith(QLatin1Char('.') + extension.toLower());
}

} // namespace cmn
