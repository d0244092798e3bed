#include "rip/editor/EditorClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/FlApArrangementCheck.h"
#include "rip/editor/FlClArrangementCheck.h"
#include "rip/editor/FlRpArrangementCheck.h"
#include "rip/editor/VrApArrangementCheck.h"
#include "rip/editor/VrClArrangementCheck.h"
#include "rip/editor/VrRpArrangementCheck.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

namespace {

template <class Check>
void registerCheck(const char* media, qint32 method)
{
    ClassUtil::registerClass<AbArrangementCheck, Check, qint32>(
        cmn::MessageFormat::format(QString::fromLatin1(ClassUtil::PTN_ARRANGEMENT_CHECK),
                                   QVariantList{QString::fromLatin1(media), MethodLiteral::getMethodDesc(method)}));
}

} // namespace

void EditorClasses::registerClasses()
{
    registerCheck<FlClArrangementCheck>(ClassUtil::MEDIA_FLAT, MethodLiteral::IDX_COLOR);
    registerCheck<FlApArrangementCheck>(ClassUtil::MEDIA_FLAT, MethodLiteral::IDX_APP_SEP);
    registerCheck<FlRpArrangementCheck>(ClassUtil::MEDIA_FLAT, MethodLiteral::IDX_RIP_SEP);
    registerCheck<VrClArrangementCheck>(ClassUtil::MEDIA_VERTICAL, MethodLiteral::IDX_COLOR);
    registerCheck<VrApArrangementCheck>(ClassUtil::MEDIA_VERTICAL, MethodLiteral::IDX_APP_SEP);
    registerCheck<VrRpArrangementCheck>(ClassUtil::MEDIA_VERTICAL, MethodLiteral::IDX_RIP_SEP);
}

} // namespace rip
