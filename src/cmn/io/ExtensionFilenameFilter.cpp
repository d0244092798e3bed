#include "cmn/io/ExtensionFilenameFilter.h"

namespace cmn {

ExtensionFilenameFilter::ExtensionFilenameFilter(const QString& extension)
    : i_sExtension(extension), i_sSuffix(QStringLiteral(".") + extension.toLower())
{
}

bool ExtensionFilenameFilter::accept(const QString& /*folder*/, const QString& name) const
{
    return name.toLower().endsWith(i_sSuffix);
}

} // namespace cmn
