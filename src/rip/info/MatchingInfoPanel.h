#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"

namespace rip {

class XmlEdit;

// The colour matching of an edit document: on or off, the illustration and image matching
// modes with their intents and kept colours, and the input profiles.
class MatchingInfoPanel final : public AbPropertyInfoPanel, public IfPropEditPanel
{
public:
    // Kept-colour bits.
    static constexpr int SAVE_K = 1;
    static constexpr int SAVE_Y = 2;
    static constexpr int SAVE_M = 4;
    static constexpr int SAVE_C = 8;

    MatchingInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void forceSetProperty(std::shared_ptr<XmlEdit> document) override;
    void forceDisp() override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    std::shared_ptr<XmlEdit> i_prmEdit;
};

} // namespace rip
