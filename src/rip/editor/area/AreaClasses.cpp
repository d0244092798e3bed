#include "rip/editor/area/AreaClasses.h"

#include "rip/editor/area/InfAreaTable.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/area/PrintAreaFactory.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

namespace {

// A model's geometry, whole: constructed from its row, then laid out from the model's property set.
void registerGeometry(const InfAreaRow& row)
{
    // The row names the class with its model and sub code already joined to the prefix.
    ClassUtil::registerFactory<AbInfArea, const AbPropModel*>(
        InfAreaFactory::getClassName(row.className, QString(), QString()),
        ClassUtil::SharedFactory<AbInfArea, const AbPropModel*>([&row](const AbPropModel* model) -> std::shared_ptr<AbInfArea> {
            auto area = std::make_shared<InfAreaTable>(row);
            area->init(*model);
            return area;
        }));
}

} // namespace

void AreaClasses::registerClasses()
{
    for (const InfAreaRow& row : InfAreaTable::rows())
        registerGeometry(row);
    PrintAreaFactory::registerClasses();
}

} // namespace rip
