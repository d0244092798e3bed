/*
 * Hands the extensions and description to AbExtensionFileFilter, which does the matching.
 */
#include "rip/backup/BackupFileFilter.h"

namespace rip {

BackupFileFilter::BackupFileFilter(const QStringList& extensions, const QString& description)
    : AbExtensionFileFilter(extensions, description)
{
}

} // namespace rip
