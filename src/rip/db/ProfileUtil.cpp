/*
 * Answers whether a named profile file exists by joining a folder of the environment document to
 * the name and asking the file layer with the ignoring handler.
 */
#include "rip/db/ProfileUtil.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {

bool isExistIn(const QString& folderWithSeparator, const QString& name)
{
    if (folderWithSeparator.isEmpty() || !FileOperation::isPlainName(name))
        return false;
    cmn::BOOLEAN exists;
    // No separator is put between the two, so the folder must already end in one.
    const QString path = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), folderWithSeparator, name);
    // Two answers are needed: that the test worked, and that it found the file.
    return FileOperation::isExist(path, exists, IgnoreExceptionHandler::getInstance()) && exists.booleanValue();
}

} // namespace

bool ProfileUtil::isExistDeviceProfile(const QString& name)
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env && isExistIn(env->queryDeviceProfileDir_(), name);
}

bool ProfileUtil::isExistInputProfile(const QString& name)
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env && isExistIn(env->queryInputProfileDir_(), name);
}

} // namespace rip
