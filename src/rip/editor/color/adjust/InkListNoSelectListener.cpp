#include "rip/editor/color/adjust/InkListNoSelectListener.h"

#include "cmn/widgets/StoppableList.h"
#include "rip/ui/IfComponentObserver.h"

namespace rip {

void InkListNoSelectListener::handleEvent(const cmn::ComponentEvent& event)
{
    // Qt reports the emptied selection of a click settled, not while adjusting: both reach
    // the panel, which treats a repeated empty selection as one.
    auto* list = dynamic_cast<cmn::StoppableList*>(event.getSource());
    if (list != nullptr && i2_obsvCmp != nullptr && list->isSelectionEmpty())
        i2_obsvCmp->update(list, event);
}

} // namespace rip
