/*
 * Draws in millimetres on a widget and keeps i_imgScreen as a copy of what the widget shows. A
 * normal repaint brings that image in line with the visible part, lets the painters draw into the
 * damaged piece of it and copies the piece out. Immediate drawing renders into i_imgOffscreen
 * instead, combines it with the screen image by exclusive-or and shows the result without running
 * the painters again. Both ways set i_rctDraw before any painter runs, because the conversions
 * subtract its corner when clipping is on. Input events go to four listener gates.
 */
#include "rip/viewer/StrategicViewer.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <atomic>
#include <stdexcept>

namespace rip {

namespace {
constexpr double MM_PER_INCH = 25.4;

// The paints of all viewers: the running one's number on the thread that paints (0 on every
// other thread), and the last given.
thread_local quint64 c_iPaintingSerial = 0;
std::atomic<quint64> c_iLastPaintSerial = 0;

// Marks one paint for as long as it lives. The destructor puts the number back to 0 even when the
// paint ends by an exception. Counting up before use makes the first number 1, so 0 can stand for
// no paint.
struct PaintScope
{
    PaintScope() { c_iPaintingSerial = ++c_iLastPaintSerial; }
    ~PaintScope() { c_iPaintingSerial = 0; }
};
} // namespace

quint64 StrategicViewer::getPaintingSerial()
{
    return c_iPaintingSerial;
}

const cmn::DimDouble& StrategicViewer::_resolution() const
{
    if (!i_dmDpi)
        throw std::logic_error("the viewer has no resolution to convert with");
    return *i_dmDpi;
}

StrategicViewer::StrategicViewer(QWidget* parent)
    : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // The viewer paints every pixel of a paint event itself (below): no background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives the viewer the keyboard focus that its key listeners need; the Tab key passes
    // it by.
    setFocusPolicy(Qt::ClickFocus);
    i_lsnrKey_l.start();
    i_lsnrMouse_l.start();
    i_lsnrMotion_l.start();
    i_lsnrWheel_l.start();
}

QColor StrategicViewer::_background() const
{
    return palette().color(QPalette::Window);
}

void StrategicViewer::addPainter(const QList<AbStrategicViewerPainter*>& painters)
{
    for (AbStrategicViewerPainter* painter : painters)
        addPainter(painter);
}

void StrategicViewer::addPainter(AbStrategicViewerPainter* painter)
{
    // Null is dropped here, so the loop in _renderInto can call each painter without a check.
    if (painter != nullptr)
        i_viewPainter_l.append(painter);
}

void StrategicViewer::removePainter(AbStrategicViewerPainter* painter)
{
    // Only the first match goes: a painter added twice is still painted once afterwards, and an
    // unknown one changes nothing.
    i_viewPainter_l.removeOne(painter);
}

void StrategicViewer::clearPainter()
{
    i_viewPainter_l.clear();
}

void StrategicViewer::addKeyListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrKey_l.add(listener);
    i_lsnrKey_l.start();
}

void StrategicViewer::addMouseListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrMouse_l.add(listener);
    i_lsnrMouse_l.start();
}

void StrategicViewer::addMouseMotionListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrMotion_l.add(listener);
    i_lsnrMotion_l.start();
}

void StrategicViewer::addMouseWheelListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrWheel_l.add(listener);
    i_lsnrWheel_l.start();
}

void StrategicViewer::clearMouseWheelListener()
{
    for (const cmn::EventListenerPtr& listener : i_lsnrWheel_l.getRecorded())
        i_lsnrWheel_l.remove(listener);
}

void StrategicViewer::clearKeyListener()
{
    for (const cmn::EventListenerPtr& listener : i_lsnrKey_l.getRecorded())
        i_lsnrKey_l.remove(listener);
}

void StrategicViewer::clearMouseListener()
{
    for (const cmn::EventListenerPtr& listener : i_lsnrMouse_l.getRecorded())
        i_lsnrMouse_l.remove(listener);
}

void StrategicViewer::clearMouseMotionListener()
{
    for (const cmn::EventListenerPtr& listener : i_lsnrMotion_l.getRecorded())
        i_lsnrMotion_l.remove(listener);
}

void StrategicViewer::keyPressEvent(QKeyEvent* event)
{
    // The listeners come first; the base class then ignores the key, so that it also reaches the
    // parent widget.
    i_lsnrKey_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
    QWidget::keyPressEvent(event);
}

void StrategicViewer::keyReleaseEvent(QKeyEvent* event)
{
    i_lsnrKey_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
    QWidget::keyReleaseEvent(event);
}

void StrategicViewer::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, since it would ignore the press and send it on to the parent.
    // That is why the mouse listeners of a surrounding back panel do not hear presses made on a
    // viewer.
    i_lsnrMouse_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void StrategicViewer::mouseReleaseEvent(QMouseEvent* event)
{
    i_lsnrMouse_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void StrategicViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class would answer a double click with another mousePressEvent; without it the
    // listeners get the double click once, as its own event type.
    i_lsnrMouse_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void StrategicViewer::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is not turned on in this class, and without it Qt sends moves only while a
    // button is held.
    i_lsnrMotion_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void StrategicViewer::wheelEvent(QWheelEvent* event)
{
    // Without wheel listeners the turn scrolls the pane as usual.
    if (i_lsnrWheel_l.getRecorded().isEmpty()) {
        QWidget::wheelEvent(event);
        return;
    }
    i_lsnrWheel_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void StrategicViewer::setBorderColor(const std::optional<QColor>& color)
{
    i_colBorder = color;
}

double StrategicViewer::convDoubleXToDot(double mm) const
{
    // At 254 dots per inch a millimetre is 10 dots, so in a viewer 500 wide 10 mm lies at 500 -
    // 100 = 400. With clipping on and a drawing area starting at x = 150, the result is 250.
    const double dots = width() - mm * _resolution().getWidth() / MM_PER_INCH;
    return i_bUseClip ? dots - i_rctDraw.x() : dots;
}

double StrategicViewer::convDoubleYToDot(double mm) const
{
    const double dots = height() - mm * _resolution().getHeight() / MM_PER_INCH;
    return i_bUseClip ? dots - i_rctDraw.y() : dots;
}

cmn::PtDouble StrategicViewer::convPointToDot(const cmn::PtDouble& mm) const
{
    return cmn::PtDouble(convDoubleXToDot(mm.getX()), convDoubleYToDot(mm.getY()));
}

cmn::RectDouble StrategicViewer::convRectToDot(const cmn::RectDouble& mm) const
{
    const double dpiX = _resolution().getWidth();
    const double dpiY = _resolution().getHeight();
    // The corner farthest from the origin becomes the top-left one, so the size is added before
    // the conversion. At 254 dots per inch in a viewer of 500 by 300, a rectangle at (10, 5) of 20
    // by 10 mm gives x = 500 - 300 = 200 and y = 300 - 150 = 150, with a size of 200 by 100.
    double x = width() - (mm.getX() + mm.getWidth()) * dpiX / MM_PER_INCH;
    double y = height() - (mm.getY() + mm.getHeight()) * dpiY / MM_PER_INCH;
    if (i_bUseClip) {
        x -= i_rctDraw.x();
        y -= i_rctDraw.y();
    }
    return cmn::RectDouble(x, y, mm.getWidth() * dpiX / MM_PER_INCH, mm.getHeight() * dpiY / MM_PER_INCH);
}

int StrategicViewer::getScrollableUnitIncrement(const QRect& visible, Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? visible.height() / 10 : visible.width() / 10;
}

int StrategicViewer::getScrollableBlockIncrement(const QRect& visible, Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? visible.height() : visible.width();
}

bool StrategicViewer::getScrollableTracksViewportWidth(int viewportWidth) const
{
    return viewportWidth > sizeHint().width();
}

bool StrategicViewer::getScrollableTracksViewportHeight(int viewportHeight) const
{
    return viewportHeight > sizeHint().height();
}

void StrategicViewer::setPreferredSize(const QSize& size)
{
    i_dmPreferred = size;
    setMinimumSize(size);
    updateGeometry();
}

QSize StrategicViewer::sizeHint() const
{
    // A QSize that was never set is invalid, so the widget's own hint holds until setPreferredSize
    // is called.
    return i_dmPreferred.isValid() ? i_dmPreferred : QWidget::sizeHint();
}

QRect StrategicViewer::_screenRect() const
{
    // A clipping viewer in a scroll pane may be far larger than what shows: the screen image
    // then holds only the visible part.
    if (i_bUseClip && isVisible()) {
        // The visible region can consist of several rectangles when other widgets cover parts of
        // the viewer; the image needs a single one around them all.
        const QRect visible = visibleRegion().boundingRect();
        if (!visible.isEmpty())
            return visible;
    }
    return rect();
}

void StrategicViewer::_ensureScreen()
{
    const QRect wanted = _screenRect();
    if (wanted == i_rctScreen && !i_imgScreen.isNull())
        return;
    QImage screen(wanted.size(), QImage::Format_RGB32);
    screen.fill(_background());
    if (!i_imgScreen.isNull()) {
        QPainter copy(&screen);
        // What both rectangles share is kept. After scrolling from top 0 to top 30 the old image
        // is drawn at y = -30, so its row 30 becomes row 0, and the newly visible rows at the
        // bottom stay background until they are painted.
        copy.drawImage(i_rctScreen.topLeft() - wanted.topLeft(), i_imgScreen);
    }
    i_imgScreen = screen;
    i_rctScreen = wanted;
}

bool StrategicViewer::_render(const QRect& area, const QList<AbStrategicViewerPainter*>& painters, bool border,
                              const std::optional<QColor>& fill)
{
    if (i_imgOffscreen.isNull() || i_imgOffscreen.size() != area.size())
        i_imgOffscreen = QImage(area.size(), QImage::Format_RGB32);
    i_bDrawnOnScreen = false;
    const bool done = _renderInto(i_imgOffscreen, area, painters, border, fill);
    _ensureScreen();
    return done;
}

bool StrategicViewer::_renderInto(QImage& target, const QRect& area, const QList<AbStrategicViewerPainter*>& painters,
                                  bool border, const std::optional<QColor>& fill)
{
    // This has to be set before the painters run, as their conversions and getDrawArea() read it.
    i_rctDraw = area;
    const PaintScope scope;
    try {
        // An opaque ground is written straight into the image; a translucent one is painted.
        const QColor ground = fill.value_or(_background());
        const bool written = ground.alpha() == 255 && target.format() == QImage::Format_RGB32
                             && target.size() == area.size();
        if (written)
            target.fill(ground.rgba());
        QPainter g(&target);
        if (!written)
            g.fillRect(QRect(QPoint(0, 0), area.size()), ground);
        if (border && i_colBorder) {
            g.setPen(*i_colBorder);
            g.setBrush(Qt::NoBrush);
            // The border belongs to the whole viewer, but the image starts at the corner of the
            // area. For an area starting at x = 150 the left edge falls at -150 and is cut off.
            g.drawRect(QRect(-area.x(), -area.y(), width() - 1, height() - 1));
        }
        for (AbStrategicViewerPainter* painter : painters) {
            if (painter->isOutside(this))
                continue;
            // Saving and restoring keeps one painter's pen, transformation or clipping from
            // reaching the next.
            g.save();
            painter->paint(this, g);
            g.restore();
        }
    } catch (...) {
        // The exception is handled here because Qt does not support exceptions leaving an event
        // handler. The remaining painters are skipped, and false tells the caller not to show the
        // result.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
    return true;
}

QImage StrategicViewer::getOffscreenImage() const
{
    // The flag tells which image the last paint went into. A drawing area at (50, 40) in a screen
    // image starting at (0, 30) is cut out at (50, 10).
    return i_bDrawnOnScreen ? i_imgScreen.copy(i_rctDraw.translated(-i_rctScreen.topLeft())) : i_imgOffscreen;
}

void StrategicViewer::paintEvent(QPaintEvent* event)
{
    // What the screen image does not cover shows the background.
    const auto fillOutside = [this, event](const QRect& covered) {
        if (covered.contains(event->rect()))
            return;
        // This painter ends with the lambda, before the caller opens its own: a widget takes only
        // one active painter at a time.
        QPainter g(this);
        g.fillRect(event->rect(), _background());
    };
    // In this mode the image is only copied out. Running the painters would overwrite what was
    // just combined into it.
    if (i_bShowScreen) {
        fillOutside(i_rctScreen);
        QPainter screen(this);
        screen.drawImage(event->rect(), i_imgScreen, event->rect().translated(-i_rctScreen.topLeft()));
        return;
    }
    _ensureScreen();
    // The intersection keeps the grown area inside the screen image, which the pointer arithmetic
    // below relies on: a damaged (0, 0, 50, 50) grows to (-1, -1, 52, 52) and is cut to (0, 0, 51,
    // 51).
    const QRect area = i_bUseClip ? event->rect().adjusted(-1, -1, 1, 1).intersected(i_rctScreen) : rect();
    // An empty rectangle covers nothing, so without a usable area the whole damaged part gets the
    // background.
    fillOutside(area.width() > 0 && area.height() > 0 ? area : QRect());
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // The painters draw straight into the part of the screen image that the area covers.
    const QPoint at = area.topLeft() - i_rctScreen.topLeft();
    // The part owns no pixels: it points into i_imgScreen, at 4 bytes per pixel and with the full
    // image's line length, so i_imgScreen must not be replaced while it is in use. scanLine
    // detaches first, so copies handed out by getScreenImage() keep their content.
    QImage part(i_imgScreen.scanLine(at.y()) + at.x() * 4, area.width(), area.height(), i_imgScreen.bytesPerLine(),
                QImage::Format_RGB32);
    i_bDrawnOnScreen = true;
    if (!_renderInto(part, area, i_viewPainter_l, true))
        return;
    QPainter screen(this);
    screen.drawImage(area.topLeft(), part);
}

void StrategicViewer::paintPainter(AbStrategicViewerPainter* painter)
{
    if (painter != nullptr)
        _paintXor({painter});
}

void StrategicViewer::paintPainter()
{
    _paintXor(i_viewPainter_l);
}

void StrategicViewer::paintPainter(AbStrategicViewerPainter* painter, const QColor& alternation)
{
    if (painter != nullptr)
        _paintXor({painter}, alternation);
}

void StrategicViewer::_paintXor(const QList<AbStrategicViewerPainter*>& painters)
{
    _paintXor(painters, _background());
}

void StrategicViewer::_paintXor(const QList<AbStrategicViewerPainter*>& painters, const QColor& alternationColor)
{
    if (width() <= 0 || height() <= 0)
        return;
    _ensureScreen();
    const QRect area = i_rctScreen;
    // No border is drawn here, because each call would invert it on the screen.
    if (area.isEmpty() || !_render(area, painters, false, alternationColor))
        return;
    // Pixels at the alternation colour leave the screen as it is; painted ones invert it.
    const QRgb alternation = alternationColor.rgb() & 0x00FFFFFF;
    // With white as alternation, a red pixel on a white screen gives FFFFFF ^ FF0000 ^ FFFFFF =
    // FF0000, and drawing it again gives FFFFFF back. The top byte is not combined but set to FF,
    // as Format_RGB32 expects.
    for (int y = 0; y < area.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(i_imgOffscreen.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(i_imgScreen.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            target[x] = 0xFF000000u | ((target[x] ^ source[x] ^ alternation) & 0x00FFFFFFu);
    }
    _showScreen();
}

void StrategicViewer::clear()
{
    // The painters stay registered, so the next normal repaint draws them again.
    _ensureScreen();
    i_imgScreen.fill(_background());
    _showScreen();
}

void StrategicViewer::_showScreen()
{
    i_bShowScreen = true;
    // repaint() runs paintEvent before it returns, while the flag is still set; a queued update()
    // would find it cleared and run the painters.
    repaint();
    i_bShowScreen = false;
}

} // namespace rip
