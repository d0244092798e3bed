#pragma once

#include "rip/ui/AbExtensionFileFilter.h"

namespace rip {

// The file filter of the job backup's save dialog: folders, and files whose name ends with a
// point and one of the extensions (without regard to case).
class BackupFileFilter final : public AbExtensionFileFilter
{
public:
    BackupFileFilter(const QStringList& extensions, const QString& description);
};

} // namespace rip
