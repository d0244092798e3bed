#include "rip/editor/area/AreaClasses.h"

#include "rip/editor/area/InfArea030201.h"
#include "rip/editor/area/InfArea030202.h"
#include "rip/editor/area/InfArea030203.h"
#include "rip/editor/area/InfArea030204.h"
#include "rip/editor/area/InfArea040201.h"
#include "rip/editor/area/InfArea040202.h"
#include "rip/editor/area/InfArea040203.h"
#include "rip/editor/area/InfArea060101.h"
#include "rip/editor/area/InfArea060102.h"
#include "rip/editor/area/InfArea060103.h"
#include "rip/editor/area/InfArea060104.h"
#include "rip/editor/area/InfArea060105.h"
#include "rip/editor/area/InfArea060106.h"
#include "rip/editor/area/InfArea060201.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/area/PrintAreaFactory.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

namespace {

// A model's geometry, whole: constructed, then laid out from the model's property set.
template <class Geometry>
void registerGeometry(const char* code, const char* subCode)
{
    ClassUtil::registerFactory<AbInfArea, const AbPropModel*>(
        InfAreaFactory::getClassName(AbInfArea::CLASS_PREFIX, QString::fromLatin1(code), QString::fromLatin1(subCode)),
        ClassUtil::SharedFactory<AbInfArea, const AbPropModel*>([](const AbPropModel* model) -> std::shared_ptr<AbInfArea> {
            auto area = std::make_shared<Geometry>();
            area->init(*model);
            return area;
        }));
}

} // namespace

void AreaClasses::registerClasses()
{
    registerGeometry<InfArea030201>("0302", "01");
    registerGeometry<InfArea030202>("0302", "02");
    registerGeometry<InfArea030203>("0302", "03");
    registerGeometry<InfArea030204>("0302", "04");
    registerGeometry<InfArea040201>("0402", "01");
    registerGeometry<InfArea040202>("0402", "02");
    registerGeometry<InfArea040203>("0402", "03");
    registerGeometry<InfArea060101>("0601", "01");
    registerGeometry<InfArea060102>("0601", "02");
    registerGeometry<InfArea060103>("0601", "03");
    registerGeometry<InfArea060104>("0601", "04");
    registerGeometry<InfArea060105>("0601", "05");
    registerGeometry<InfArea060106>("0601", "06");
    registerGeometry<InfArea060201>("0602", "01");
    PrintAreaFactory::registerClasses();
}

} // namespace rip
