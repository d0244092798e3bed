#pragma once

#include "rip/editor/image/AbTilePlacePanel.h"

namespace rip {

class IfFlTilePlaceMediator;

// The tile placement of the flatbed tiling tab.
class FlTilePlacePanel : public AbTilePlacePanel
{
public:
    FlTilePlacePanel(IfFlTilePlaceMediator* mediator, const QString& name);

    void _pressRearrange() override;
    void _updateEvenReverse() override;
    void _updateFreeLocation() override;

private:
    IfFlTilePlaceMediator* i_mdtrPlace;
};

} // namespace rip
