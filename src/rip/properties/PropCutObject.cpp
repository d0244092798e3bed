#include "rip/properties/PropCutObject.h"

#include "cmn/util/MessageFormat.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropCutObject::PropCutObject()
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryEnvDir_(), getFileName());
}

void PropCutObject::_initInstance()
{
    if (i_sMyFullPath.isEmpty())
        _setDefaults();   // no environment yet: the list lives in memory
    else
        _initProperty();
}

void PropCutObject::_setDefaults()
{
    AbTextProperty::_setDefaults();
    if (!containsKey(L(CUT_COLOR_NAME_COUNT))) set(L(CUT_COLOR_NAME_COUNT), qint32(0));
}

QString PropCutObject::_key(qint32 index) const
{
    return cmn::MessageFormat::format(L(INDEXED_KEY), L(CUT_COLOR_NAME), index);
}

PropCutObject::Names PropCutObject::getCutColorName() const
{
    Names names;
    const qint32 count = getInteger(L(CUT_COLOR_NAME_COUNT));
    for (qint32 i = 0; i < count; ++i) {
        const QString name = getString(_key(i));
        if (!name.isNull()) names.insert(name);
    }
    return names;
}

void PropCutObject::setCutColorName(const Names& names)
{
    const qint32 oldCount = getInteger(L(CUT_COLOR_NAME_COUNT));
    qint32 index = 0;
    for (const QString& name : names) set(_key(index++), name);
    for (qint32 i = index; i < oldCount; ++i) remove(_key(i));
    set(L(CUT_COLOR_NAME_COUNT), index);
}

} // namespace rip
