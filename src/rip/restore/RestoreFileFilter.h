#pragma once

#include "rip/ui/AbExtensionFileFilter.h"

namespace rip {

// The file filter of the restore dialog: folders, and files whose name ends with a point and
// one of the restorable job-archive extensions (without regard to case).
class RestoreFileFilter final : public AbExtensionFileFilter
{
public:
    RestoreFileFilter(const QStringList& extensions, const QString& description);
};

} // namespace rip
