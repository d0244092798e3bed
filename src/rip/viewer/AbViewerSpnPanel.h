#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QScrollArea;
class QScrollBar;

namespace rip {

class StrategicViewer;

// What the two scrolling viewer panels share: a viewer (clipping on) as the view of a scroll
// pane whose scroll bars always show and never take the focus, on a white viewport; the
// recorded listeners, which hear the panel's resizes (ComponentResized, the panel as source)
// and the viewport's scroll changes (StateChanged, the viewport as source) between a start and
// the next stop; the name (the panel n, its viewport n + "VP"); and the blue focus frame over
// the whole panel while the panel has the focus and the frame is switched on.
class AbViewerSpnPanel : public QWidget, public cmn::IfStoppableListener
{
public:
    static constexpr QColor COLOR_FOCUS{0, 0, 255};

    void addListener(const cmn::EventListenerPtr& listener) { i_lsnrThis_l.add(listener); }
    void removeListener(const cmn::EventListenerPtr& listener) { i_lsnrThis_l.remove(listener); }
    // Key presses and focus changes of the panel itself (the event is Qt's own).
    void addKeyListener(const cmn::EventListenerPtr& listener);
    void removeKeyListener(const cmn::EventListenerPtr& listener) { i_lsnrKey_l.remove(listener); }
    void addFocusListener(const cmn::EventListenerPtr& listener);
    void removeFocusListener(const cmn::EventListenerPtr& listener) { i_lsnrFocus_l.remove(listener); }
    QList<cmn::EventListenerPtr> getKeyListeners() const { return i_lsnrKey_l.getRecorded(); }
    QList<cmn::EventListenerPtr> getFocusListeners() const { return i_lsnrFocus_l.getRecorded(); }
    void startListener() override { i_lsnrThis_l.start(); }
    void stopListener() override { i_lsnrThis_l.stop(); }

    StrategicViewer* getViewer() const { return i_oViewer; }
    QScrollArea* getScrollPane() const { return i_spnViewer; }
    QWidget* getViewport() const;
    QScrollBar* getHorizontalScrollBar() const;
    QScrollBar* getVerticalScrollBar() const;

    std::shared_ptr<cmn::DimDouble> getDpi() const { return i_dmDpi; }
    virtual void setDpi(const std::shared_ptr<cmn::DimDouble>& dpi);
    void setFocusDisp(bool focus);
    bool getFocusDisp() const { return i_bFocus; }

protected:
    explicit AbViewerSpnPanel(QWidget* parent = nullptr);
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QScrollArea* i_spnViewer;
    StrategicViewer* i_oViewer;
    std::shared_ptr<cmn::DimDouble> i_dmDpi;

private:
    void _scrollSteps();

    cmn::ListenerGate i_lsnrThis_l;
    cmn::ListenerGate i_lsnrKey_l;
    cmn::ListenerGate i_lsnrFocus_l;
    QWidget* i_wgtFocus;
    bool i_bFocus = false;
};

} // namespace rip
