#include "rip/properties/AbPropWindow.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

AbPropWindow::AbPropWindow(const QString& fileName, const QString& header)
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
    i_sHeader = header;
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryEnvDir_(), fileName);
}

void AbPropWindow::_setDefaults()
{
    AbTextProperty::_setDefaults();
    for (const QPair<QString, qint32>& d : _defaultValues())
        if (!containsKey(d.first)) set(d.first, d.second);
}

void AbPropWindow::_initInstance()
{
    _initProperty();
}

void AbPropWindow::_initOverDefaults()
{
    _setDefaults();
    cmn::BOOLEAN exists;
    if (!_isExistProperty(exists)) return;
    if (exists.booleanValue())
        _loadProperty();
    else
        _saveProperty();
}

void AbPropWindow::_removeIndexedKeys(const char* pattern)
{
    for (qint32 i = 0;; ++i) {
        const QString key = cmn::MessageFormat::format(QString::fromLatin1(pattern), i);
        if (!containsKey(key)) break;
        remove(key);
    }
}

} // namespace rip
