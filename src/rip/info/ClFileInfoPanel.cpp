/*
 * Runs build() once the inherited file-information panel has been constructed.
 */
#include "rip/info/ClFileInfoPanel.h"

namespace rip {

ClFileInfoPanel::ClFileInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbFileInfoPanel(name, std::move(model))
{
    build();
}

} // namespace rip
