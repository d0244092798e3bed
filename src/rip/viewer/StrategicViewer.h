#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/widgets/IfEventListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

namespace rip {

class AbStrategicViewerPainter;

// The drawing surface of everything measured in millimetres (previews, graphs, rulers). It owns
// a resolution (dots per inch: width in x, height in y), an ordered list of painters, a border
// colour and an off-screen image; every repaint clears the image to the background (white),
// draws the border and lets each painter draw in list order, then puts the image on the
// screen. Millimetres convert to pixels with the origin at the bottom-right corner: x grows to
// the left and y upwards.
//
// With clipping on (a viewer inside a scroll pane), only the damaged region grown by one pixel
// is rendered, and pixel positions of the conversions are relative to that drawing area.
//
// paintPainter draws at once, outside the normal repaint, for feedback while the mouse moves:
// what the painters draw is put on the screen in exclusive-or mode against the background, so
// drawing the same state twice restores the screen pixel for pixel.
class StrategicViewer : public QWidget
{
public:
    explicit StrategicViewer(QWidget* parent = nullptr);

    // Painters are not owned; the same painter may stand twice (it is then painted twice).
    void addPainter(const QList<AbStrategicViewerPainter*>& painters);
    void addPainter(AbStrategicViewerPainter* painter);
    void removePainter(AbStrategicViewerPainter* painter);
    void clearPainter();
    const QList<AbStrategicViewerPainter*>& getPainters() const { return i_viewPainter_l; }

    // Key, mouse and mouse-motion listeners of the owner's current mode.
    void addKeyListener(const cmn::EventListenerPtr& listener);
    void addMouseListener(const cmn::EventListenerPtr& listener);
    void addMouseMotionListener(const cmn::EventListenerPtr& listener);
    void clearKeyListener();
    void clearMouseListener();
    void clearMouseMotionListener();
    void removeKeyListener(const cmn::EventListenerPtr& listener) { i_lsnrKey_l.remove(listener); }
    void removeMouseListener(const cmn::EventListenerPtr& listener) { i_lsnrMouse_l.remove(listener); }
    void removeMouseMotionListener(const cmn::EventListenerPtr& listener) { i_lsnrMotion_l.remove(listener); }
    // Wheel turns (the event is Qt's QWheelEvent).
    void addMouseWheelListener(const cmn::EventListenerPtr& listener);
    void removeMouseWheelListener(const cmn::EventListenerPtr& listener) { i_lsnrWheel_l.remove(listener); }
    void clearMouseWheelListener();
    QList<cmn::EventListenerPtr> getMouseListeners() const { return i_lsnrMouse_l.getRecorded(); }
    QList<cmn::EventListenerPtr> getMouseMotionListeners() const { return i_lsnrMotion_l.getRecorded(); }
    QList<cmn::EventListenerPtr> getKeyListeners() const { return i_lsnrKey_l.getRecorded(); }
    QList<cmn::EventListenerPtr> getMouseWheelListeners() const { return i_lsnrWheel_l.getRecorded(); }

    // The viewer holds the given resolution object itself; owners set one before converting.
    void setDpi(const std::shared_ptr<cmn::DimDouble>& dpi) { i_dmDpi = dpi; }
    std::shared_ptr<cmn::DimDouble> getDpi() const { return i_dmDpi; }
    void setBorderColor(const std::optional<QColor>& color);
    std::optional<QColor> getBorderColor() const { return i_colBorder; }
    void setUseClip(bool useClip) { i_bUseClip = useClip; }
    bool getUseClip() const { return i_bUseClip; }
    // The drawing area of the last paint.
    QRect getDrawArea() const { return i_rctDraw; }
    // While a viewer paints, the number of that paint on the painting thread (0 between paints
    // and on other threads): what painters read from the documents may be kept for the rest of
    // the same paint.
    static quint64 getPaintingSerial();

    // Conversions need a resolution: without one they throw std::logic_error.
    double convDoubleXToDot(double mm) const;
    double convDoubleYToDot(double mm) const;
    cmn::PtDouble convPointToDot(const cmn::PtDouble& mm) const;
    // A rectangle in mm given by its corner nearest the origin, as a top-left based pixel one.
    cmn::RectDouble convRectToDot(const cmn::RectDouble& mm) const;

    // As the view of a scroll pane: a tenth of the visible extent per unit, all of it per block.
    int getScrollableUnitIncrement(const QRect& visible, Qt::Orientation orientation) const;
    int getScrollableBlockIncrement(const QRect& visible, Qt::Orientation orientation) const;
    // The viewer stretches to the viewport when the viewport is larger than its preferred size.
    bool getScrollableTracksViewportWidth(int viewportWidth) const;
    bool getScrollableTracksViewportHeight(int viewportHeight) const;

    // The size its owner wants (also its minimum, so that a scroll pane scrolls it).
    void setPreferredSize(const QSize& size);
    QSize sizeHint() const override;

    // Draws one painter, or all of them, at once in exclusive-or mode (see above).
    void paintPainter(AbStrategicViewerPainter* painter);
    void paintPainter();
    // Draws one painter at once in exclusive-or mode with an alternation colour of its own: a
    // pixel drawn in colour c becomes screen ^ c ^ alternation, untouched pixels stay.
    void paintPainter(AbStrategicViewerPainter* painter, const QColor& alternation);
    // Fills the whole viewer on the screen with the background.
    void clear();

    // What the viewer shows on the screen now, of the part getScreenRect() (the visible part of
    // a clipping viewer that is shown, else all of it).
    QImage getScreenImage() const { return i_imgScreen; }
    QRect getScreenRect() const { return i_rctScreen; }
    // What the last paint drew, of its drawing area.
    QImage getOffscreenImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Renders the painters into the off-screen image of the drawing area (cleared to the
    // background, with the border when asked); false when a painter failed.
    // The ground is the background unless a fill is given.
    bool _render(const QRect& area, const QList<AbStrategicViewerPainter*>& painters, bool border,
                 const std::optional<QColor>& fill = std::nullopt);
    bool _renderInto(QImage& target, const QRect& area, const QList<AbStrategicViewerPainter*>& painters, bool border,
                     const std::optional<QColor>& fill = std::nullopt);
    void _paintXor(const QList<AbStrategicViewerPainter*>& painters);
    void _paintXor(const QList<AbStrategicViewerPainter*>& painters, const QColor& alternation);
    void _showScreen();
    void _ensureScreen();
    QRect _screenRect() const;
    QColor _background() const;
    // The resolution; converting without one is a fault of the owner (std::logic_error).
    const cmn::DimDouble& _resolution() const;

    QRect i_rctDraw;
    QList<AbStrategicViewerPainter*> i_viewPainter_l;
    QImage i_imgOffscreen;
    QImage i_imgScreen;
    QRect i_rctScreen;
    std::optional<QColor> i_colBorder;
    std::shared_ptr<cmn::DimDouble> i_dmDpi;
    bool i_bUseClip = false;
    bool i_bShowScreen = false;
    bool i_bDrawnOnScreen = false;
    QSize i_dmPreferred;
    cmn::ListenerGate i_lsnrKey_l;
    cmn::ListenerGate i_lsnrMouse_l;
    cmn::ListenerGate i_lsnrMotion_l;
    cmn::ListenerGate i_lsnrWheel_l;
};

} // namespace rip
