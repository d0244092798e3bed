/*
 * Hands the extensions and the description to the base class.
 */
#include "rip/restore/RestoreFileFilter.h"

namespace rip {

RestoreFileFilter::RestoreFileFilter(const QStringList& extensions, const QString& description)
    : AbExtensionFileFilter(extensions, description)
{
}

} // namespace rip
