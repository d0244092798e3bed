#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/IfEventListener.h"
#include "cmn/widgets/ListenerGate.h"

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
// is drawn around the back panel while the panel has the focus. The panel's key presses and
// focus changes, and the mouse presses and releases on the back panel around the viewers, go
// to their listeners (the events are Qt's own).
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

        void addMouseListener(const cmn::EventListenerPtr& listener);
        void removeMouseListener(const cmn::EventListenerPtr& listener) { i2_lsnrMouse_l.remove(listener); }
        QList<cmn::EventListenerPtr> getMouseListeners() const { return i2_lsnrMouse_l.getRecorded(); }

    protected:
        void paintEvent(QPaintEvent* event) override;
        void mousePressEvent(QMouseEvent* event) override;
        void mouseReleaseEvent(QMouseEvent* event) override;

    private:
        ScaleViewerPanel* i2_pnOwner;
        cmn::ListenerGate i2_lsnrMouse_l;
    };

    explicit ScaleViewerPanel(QWidget* parent = nullptr);

    StrategicViewer* getViewer() const { return i_oViewer; }
    StrategicViewer* getScaleH() const { return i_oScaleH; }
    StrategicViewer* getScaleV() const { return i_oScaleV; }
    StrategicViewer* getIndicatorH() const { return i_oIndicatorH; }
    StrategicViewer* getIndicatorV() const { return i_oIndicatorV; }
    BackPanel* getPanel() const { return i_oBackPanel; }
    int getInsetSize() const { return INSET_SIZE; }

    std::shared_ptr<cmn::DimDouble> getDpi() const { return i_dmDpi; }
    void setDpi(const std::shared_ptr<cmn::DimDouble>& dpi);
    void setBackPanelSize(const cmn::DimDouble& mm);
    void setFocusImage(bool focus);
    bool getFocusImage() const { return i_bFocus; }
    // Asks the back panel for a repaint.
    void dispBackPanel();

    void addKeyListener(const cmn::EventListenerPtr& listener);
    void removeKeyListener(const cmn::EventListenerPtr& listener) { i_lsnrKey_l.remove(listener); }
    void addFocusListener(const cmn::EventListenerPtr& listener);
    void removeFocusListener(const cmn::EventListenerPtr& listener) { i_lsnrFocus_l.remove(listener); }
    QList<cmn::EventListenerPtr> getKeyListeners() const { return i_lsnrKey_l.getRecorded(); }
    QList<cmn::EventListenerPtr> getFocusListeners() const { return i_lsnrFocus_l.getRecorded(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StrategicViewer* i_oViewer;
    StrategicViewer* i_oScaleV;
    StrategicViewer* i_oScaleH;
    StrategicViewer* i_oIndicatorV;
    StrategicViewer* i_oIndicatorH;
    BackPanel* i_oBackPanel;
    std::shared_ptr<cmn::DimDouble> i_dmDpi;
    bool i_bFocus = false;
    cmn::ListenerGate i_lsnrKey_l;
    cmn::ListenerGate i_lsnrFocus_l;
};

} // namespace rip
