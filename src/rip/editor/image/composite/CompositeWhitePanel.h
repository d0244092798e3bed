#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class IfCompositeWhiteMediator;
class ImageEditState;

// Automatic white under or over the colour of the one selected job: off, whole area or printed
// area only, and the order of the two layers.
class CompositeWhitePanel final : public AbMappablePanel, public IfImageEditColleague, public IfCompositeWhitePanel
{
public:
    static constexpr const char* NAME = "pl___e600";
    static constexpr const char* LBL_AUTO_WHITE = "lb___e610";
    static constexpr const char* RDO_AUTO_WHITE_DUMMY = "rb_____aw";
    static constexpr const char* RDO_AUTO_WHITE_OFF = "rb___v003";
    static constexpr const char* RDO_AUTO_WHITE_WHOLE = "rb___e612";
    static constexpr const char* RDO_AUTO_WHITE_VALID = "rb___e613";
    static constexpr const char* LBL_ORDER = "lb___e620";
    static constexpr const char* RDO_ORDER_DUMMY = "rb______o";
    static constexpr const char* RDO_ORDER_WHITE_COLOR = "rb___e621";
    static constexpr const char* RDO_ORDER_COLOR_WHITE = "rb___e622";

    CompositeWhitePanel(IfCompositeWhiteMediator* mediator, const ImageEditState& state,
                        const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Composition 0, 1, 2 and order 0, 1.
    cmn::StoppableRadioButton* getCompositionButton(int value) const { return i_rdoWhite.value(value + 1); }
    cmn::StoppableRadioButton* getOrderButton(int value) const { return i_rdoOrder.value(value + 1); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfCompositeWhiteMediator* i_mdtrCompositeWhite;
    const ImageEditState& i_staImageEdit;
    image_panels::Job i_strctEditJob;
    // The hidden button first.
    QList<cmn::StoppableRadioButton*> i_rdoWhite;
    QList<cmn::StoppableRadioButton*> i_rdoOrder;
};

} // namespace rip
