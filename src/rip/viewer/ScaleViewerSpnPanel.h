#pragma once

#include "rip/viewer/AbViewerSpnPanel.h"

namespace rip {

// One viewer inside a scroll pane, with a horizontal ruler above the pane and a vertical one
// left of it; each ruler sits in a holder with the scroll pane's own border. The rulers get
// the viewer's resolution.
class ScaleViewerSpnPanel final : public AbViewerSpnPanel
{
public:
    static constexpr int SCALE_H_HEIGHT = 25;
    static constexpr int SCALE_V_WIDTH = 25;

    explicit ScaleViewerSpnPanel(QWidget* parent = nullptr);

    StrategicViewer* getScaleH() const { return i_oScaleH; }
    StrategicViewer* getScaleV() const { return i_oScaleV; }
    void setDpi(const std::shared_ptr<cmn::DimDouble>& dpi) override;

private:
    StrategicViewer* i_oScaleV;
    StrategicViewer* i_oScaleH;
};

} // namespace rip
