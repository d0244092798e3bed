#include "rip/printer/ModelStat.h"

#include "rip/properties/PropModelTable.h"

namespace rip {

ModelStat::ModelStat(AbPrnStatControler& controler, const QString& modelKey)
    : AbPrnStat(controler), i_sModelKey(modelKey)
{
}

bool ModelStat::isModelClass(const QString& modelKey)
{
    return PropModelTable::findModelClass(modelKey) != nullptr;
}

std::unique_ptr<AbPrnStat> ModelStat::clone() const
{
    return std::unique_ptr<AbPrnStat>(new ModelStat(*this));
}

} // namespace rip
