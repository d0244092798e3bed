/*
 * Hands the slot's data to a new ink line and then names it.
 */
#include "rip/printer/ink/InkComponentFactory.h"

#include "rip/db/DbRecords.h"
#include "rip/printer/InkStat.h"
#include "rip/printer/ink/InkComponent.h"
#include "rip/properties/AbPropModel.h"

namespace rip {

InkComponent* InkComponentFactory::create(const QString& name, const QString& label, std::unique_ptr<InkStat> status,
                                          std::shared_ptr<DbRecords> colors, int colorIndex,
                                          std::shared_ptr<AbPropModel> model, int slotCount)
{
    // The line becomes the sole owner of the status but shares the colour table and the model. It
    // has no parent widget yet, so the caller must see to its ownership.
    auto* line = new InkComponent(label, std::move(status), std::move(colors), colorIndex, std::move(model), slotCount);
    _setDesc(line, name);
    return line;
}

} // namespace rip
