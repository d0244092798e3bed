#pragma once

#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/AbMovePanel.h"

namespace rip {

class IfBasicMediator;
class ImageEditState;

// The offsets of the layout tab's selected jobs, shown for the lead job. A typed offset moves
// every selected job by the same distance, cut so that none leaves the limits. The scan offset
// is fixed while the media centres the jobs or the lead job is a seal sheet, the feed offset on
// the back side of a duplex print.
class BasicMovePanel final : public AbMovePanel, public IfBasicMovePanel
{
public:
    static constexpr const char* NAME = "pl___e040";

    BasicMovePanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void _updateMoveFeed() override;
    void _updateMoveScan() override;
    void forceSetMoveFeedLimit(double min, double max) override;
    void forceSetMoveScanLimit(double min, double max) override;
    void forceDisp() override;
    virtual void _setEnabled();
    void forceSetTarget(const image_panels::Jobs& selected) override;

protected:
    void _createComponents() override;

private:
    void _updateMove(bool scan);

    IfBasicMediator* i_mdtrBasic;
    image_panels::Jobs i_strctEditJob_l;
    const ImageEditState& i_staImageEdit;
    double i_dMoveScanMin = 0.0;
    double i_dMoveScanMax = 0.0;
    double i_dMoveFeedMin = 0.0;
    double i_dMoveFeedMax = 0.0;
};

} // namespace rip
