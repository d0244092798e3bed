/*
 * Registers one geometry factory for each model row that has an area table, then the print-area
 * tab classes. Nothing is built here: a geometry is made when its factory is called with a model's
 * property set.
 */
#include "rip/editor/area/AreaClasses.h"

#include "rip/editor/area/InfAreaTable.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/area/PrintAreaFactory.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

namespace {

// A flatbed model's geometry, whole: constructed from its table, then laid out from the model's
// property set.
void registerGeometry(const PrinterModels::Row& row)
{
    // The factory keeps a reference to this table, not a copy, so the table must outlive the
    // registration.
    const PrinterModels::Area& table = *row.area;
    const QString name = InfAreaFactory::getClassName(AbInfArea::CLASS_PREFIX, QString::fromLatin1(row.code),
                                                      QString::fromLatin1(row.subCode));
    ClassUtil::registerFactory<AbInfArea, const AbPropModel*>(
        name, ClassUtil::SharedFactory<AbInfArea, const AbPropModel*>(
                  [&table](const AbPropModel* model) -> std::shared_ptr<AbInfArea> {
                      auto area = std::make_shared<InfAreaTable>(table);
                      area->init(*model);
                      return area;
                  }));
}

} // namespace

void AreaClasses::registerClasses()
{
    // Rows without an area table are skipped, since registerGeometry dereferences the pointer.
    for (const PrinterModels::Row& row : PrinterModels::getRows())
        if (row.area != nullptr)
            registerGeometry(row);
    PrintAreaFactory::registerClasses();
}

} // namespace rip
