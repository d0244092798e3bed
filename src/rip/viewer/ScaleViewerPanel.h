#pragma once

#include "cmn/math/DimDouble.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace rip {

class StrategicViewer;

// A main viewer with a horizontal ruler above it and a vertical ruler left of it, and an
// indicator strip outside each ruler, on a white back panel at the top centre.
// setBackPanelSize fits a size in millimetres into the panel (less 61 pixels each way) and
// gives all five viewers the same resolution. The panel's component name is the main viewer's;
// the indicators are named after it with "IV" and "IH". With the focus frame on, a blue frame
// is drawn around the back panel while the panel has the focus.
class ScaleViewerPanel : public QWidget
{
public:
    static constexpr int INSET_SIZE = 5;
    static constexpr int SCALE_H_HEIGHT = 25;
    static constexpr int SCALE_V_WIDTH = 25;
    static constexpr int INDICATOR_H_HEIGHT = 25;
    static constexpr int INDICATOR_V_WIDTH = 25;
    static constexpr QColor COLOR_DEFAULT{255, 255, 255};
    static constexpr QColor COLOR_FOCUS{0, 0, 255};

    // Holds the five viewers and draws the focus frame.
    class BackPanel final : public QWidget
    {
    public:
        explicit BackPanel(ScaleViewerPanel* owner);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        ScaleViewerPanel* i2_pnOwner;
    };

    explicit ScaleViewerPanel(QWidget* parent = nullptr);

    StrategicViewer* getViewer() const { return i_oViewer; }
    StrategicViewer* getScaleH() const { return i_oScaleH; }
    StrategicViewer* getScaleV() const { return i_oScaleV; }
    StrategicViewer* getIndicatorH() const { return i_oIndicatorH; }
    StrategicViewer* getIndicatorV() const { return i_oIndicatorV; }
    QWidget* getPanel() const { return i_oBackPanel; }
    int getInsetSize() const { return INSET_SIZE; }

    std::shared_ptr<cmn::DimDouble> getDpi() const { return i_dmDpi; }
    void setDpi(const std::shared_ptr<cmn::DimDouble>& dpi);
    void setBackPanelSize(const cmn::DimDouble& mm);
    void setFocusImage(bool focus);
    bool getFocusImage() const { return i_bFocus; }
    // Asks the back panel for a repaint.
    void dispBackPanel();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    StrategicViewer* i_oViewer;
    StrategicViewer* i_oScaleV;
    StrategicViewer* i_oScaleH;
    StrategicViewer* i_oIndicatorV;
    StrategicViewer* i_oIndicatorH;
    BackPanel* i_oBackPanel;
    std::shared_ptr<cmn::DimDouble> i_dmDpi;
    bool i_bFocus = false;
};

} // namespace rip
