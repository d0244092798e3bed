#include "rip/dir/AbDirControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlTable.h"

#include <QMutexLocker>

namespace rip {

AbDirControler::AbDirControler(int method) : i_idxMethod(method) {}

AbDirControler::~AbDirControler() = default;

std::shared_ptr<JobDir> AbDirControler::getJobDir(const QString& key)
{
    return _getJobDir(key);
}

std::shared_ptr<JobDir> AbDirControler::_getJobDir(const QString& key)
{
    try {
        // A key comes from stored documents: it must stay a folder name below the job root.
        if (key.isEmpty() || !isSafeStoredName(key))
            cmn::ExceptionUtil::abnormalReturn(
                cmn::MessageFormat::format(QStringLiteral("Not a job folder name [{0}]"), key));
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env) cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No environment for the job folders"));
        {
            QMutexLocker lock(&i_lock);
            if (const std::shared_ptr<JobDir> dir = i_jobDir_m.value(key)) return dir;
        }
        // Made without the lock: reading the folder's attributes may ask the operator.
        auto made = std::make_shared<JobDir>(env->getOrgDir_(i_idxMethod) + key, i_idxMethod);
        QMutexLocker lock(&i_lock);
        std::shared_ptr<JobDir>& dir = i_jobDir_m[key];
        if (!dir) dir = std::move(made);
        return dir;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

} // namespace rip
