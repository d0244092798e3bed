#pragma once

#include "rip/editor/image/AbFlatImageEditPanel.h"
#include "rip/editor/image/AbVrtclImageEditPanel.h"
#include "rip/editor/image/IfSpBasicMediator.h"

namespace rip {

// What the layout tabs of both separation methods share on either media shape: the reverse
// panel after the copy panel, and a state that counts only one selected job as a selection.
template <class Shape>
class SpImageEditPanel : public Shape, public IfSpBasicMediator
{
public:
    static constexpr const char* PNL_REVERSE = "pl___e060";
    static constexpr const char* TTL_REVERSE = "e060";

    using Shape::Shape;

    void reportChangeReverse() override;

protected:
    void _createComponents() override;
    void _setState() override;
    void _setTarget() override;

    HostedPanel<IfBasicReversePanel> i_pnlBasicReverse;
};

// The layout tab of a flatbed printer for separated jobs.
class AbFlSpImageEditPanel : public SpImageEditPanel<AbFlatImageEditPanel>
{
public:
    using SpImageEditPanel<AbFlatImageEditPanel>::SpImageEditPanel;
};

// The layout tab of a roll printer for separated jobs.
class AbVrSpImageEditPanel : public SpImageEditPanel<AbVrtclImageEditPanel>
{
public:
    using SpImageEditPanel<AbVrtclImageEditPanel>::SpImageEditPanel;
    // Nothing follows a duplex change here.
    void reportChangeDuplexPrint(bool) override {}
};

extern template class SpImageEditPanel<AbFlatImageEditPanel>;
extern template class SpImageEditPanel<AbVrtclImageEditPanel>;

} // namespace rip
