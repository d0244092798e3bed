/*
 * Adds a model key to the status record, checks keys against PrinterModels and clones with new
 * because the copy constructor is private.
 */
#include "rip/printer/ModelStat.h"

#include "rip/literal/PrinterModels.h"

namespace rip {

ModelStat::ModelStat(AbPrnStatControler& controler, const QString& modelKey)
    : AbPrnStat(controler), i_sModelKey(modelKey)
{
}

bool ModelStat::isModelClass(const QString& modelKey)
{
    return PrinterModels::find(modelKey) != nullptr;
}

std::unique_ptr<AbPrnStat> ModelStat::clone() const
{
    return std::unique_ptr<AbPrnStat>(new ModelStat(*this));
}

} // namespace rip
