#include "rip/logging/IfInstallation.h"

#include "cmn/lang/Installed.h"

#include <QFileInfo>

namespace rip {

std::shared_ptr<IfInstallation> IfInstallation::get()
{
    return cmn::Installed<IfInstallation>::get();
}

bool IfInstallation::isFileExist(const QString& path)
{
    const std::shared_ptr<IfInstallation> inst = get();
    if (!inst)
        return QFileInfo::exists(path);
    bool exists = false;
    return inst->isExist(path, exists) && exists;
}

} // namespace rip
