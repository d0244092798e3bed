/*
 * Constructs the file information panel by building its inherited contents.
 */
#include "rip/info/SpFileInfoPanel.h"

namespace rip {

SpFileInfoPanel::SpFileInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbFileInfoPanel(name, std::move(model))
{
    build();
}

} // namespace rip
