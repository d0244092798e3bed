#include "rip/adjust/AbAdjustControler.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"

#include <QDir>

namespace rip {

namespace {
QString separator() { return QString(QDir::separator()); }
} // namespace

QString AbAdjustControler::getPropertyPath(const QString& name) const
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}.{3}"), i_sDirProp, separator(), name,
                                      QString::fromLatin1(PROPERTY_EXTENSION));
}

bool AbAdjustControler::isExistProperty(const QString& name) const
{
    return _isExistPath(getPropertyPath(name));
}

QString AbAdjustControler::_getGroupPropertyPath(const QString& group, const QString& name) const
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}{3}{4}.{5}"), i_sDirProp, separator(), group,
                                      separator(), name, QString::fromLatin1(PROPERTY_EXTENSION));
}

bool AbAdjustControler::_isExistPath(const QString& path)
{
    cmn::AbExceptionHandler& handler = SimpleExceptionHandler::getInstance();
    cmn::BOOLEAN exists;
    if (!FileOperation::isExist(path, exists, handler)) return false;
    if (exists.booleanValue()) return true;
    const QString bak = cmn::MessageFormat::format(QStringLiteral("{0}.{1}"), path, QString::fromLatin1(BACKUP_EXTENSION));
    if (!FileOperation::isExist(bak, exists, handler) || !exists.booleanValue()) return false;
    return FileOperation::copyFile(bak, path);
}

} // namespace rip
