#include "rip/ui/ScreenPlace.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QWindow>

namespace rip {

namespace {

// The scroll pane around a window's body: as large as the body would be, up to the room the
// screen leaves it, and small at least, so that the window can be made as small as its screen.
class BodyScroll final : public QScrollArea
{
public:
    QSize i_szRoom{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

    QSize sizeHint() const override
    {
        if (widget() == nullptr)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        QSize want = widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
        // A bar takes room from the other way.
        if (want.width() > i_szRoom.width())
            want.rheight() += horizontalScrollBar()->sizeHint().height();
        if (want.height() > i_szRoom.height())
            want.rwidth() += verticalScrollBar()->sizeHint().width();
        return want.boundedTo(i_szRoom);
    }

    QSize minimumSizeHint() const override
    {
        const int h = fontMetrics().height();
        return QSize(8 * h, 4 * h).boundedTo(i_szRoom);
    }
};

QSize grown(const QSize& size, const QMargins& margins)
{
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// The smallest size the window's layout lets it take.
QSize leastOf(const QWidget* window)
{
    return window->minimumSize().expandedTo(window->layout() != nullptr ? window->minimumSizeHint() : QSize(0, 0));
}

// The placer a window was given, if any.
ScreenPlace* placeOf(const QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* place = dynamic_cast<ScreenPlace*>(child))
            return place;
    return nullptr;
}

} // namespace

ScreenPlace::ScreenPlace(QWidget* window, Body body) : QObject(window), i_wndTarget(window), i_fnBody(std::move(body))
{
    window->installEventFilter(this);
}

void ScreenPlace::keep(QWidget* window, Body body)
{
    if (window == nullptr || placeOf(window) != nullptr)
        return;
    new ScreenPlace(window, std::move(body));
}

bool ScreenPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_wndTarget && event->type() == QEvent::Show && i_wndTarget->isWindow()) {
        fit(i_wndTarget);
        // Once more when the window has shown: what a window does in its own show handler
        // (a dialog centres itself over its owner) comes after this.
        QTimer::singleShot(0, this, [this] { fit(i_wndTarget); });
    }
    return false;
}

QRect ScreenPlace::fitted(const QRect& frame, const QRect& area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int x = qBound(area.left(), frame.x(), area.x() + area.width() - size.width());
    const int y = qBound(area.top(), frame.y(), area.y() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QScreen* ScreenPlace::screenOf(const QWidget* window, const QRect& frame)
{
    if (QScreen* holding = QGuiApplication::screenAt(frame.center()))
        return holding;
    QScreen* most = nullptr;
    qint64 mostArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect both = screen->geometry() & frame;
        const qint64 area = qint64(both.width()) * both.height();
        if (!both.isEmpty() && area > mostArea) {
            most = screen;
            mostArea = area;
        }
    }
    if (most != nullptr)
        return most;
    if (window->parentWidget() != nullptr && window->parentWidget()->screen() != nullptr)
        return window->parentWidget()->screen();
    return QGuiApplication::primaryScreen();
}

QMargins ScreenPlace::frameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QWindow* handle = window->windowHandle(); handle != nullptr && handle->isVisible() && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const QWindow* handle = other->windowHandle();
        if (other != window && other->isVisible() && handle != nullptr && !(other->windowFlags() & Qt::FramelessWindowHint)
            && (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog) && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    return {};
}

void ScreenPlace::fit(QWidget* window)
{
    if (window == nullptr || !window->isWindow()
        || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    if (window->layout() != nullptr)
        window->layout()->activate();
    const QMargins margins = frameMargins(window);
    // The position of a window is that of its frame.
    const QRect frame(window->pos(), grown(window->size(), margins));
    const QScreen* screen = screenOf(window, frame);
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect want = fitted(frame, area);
    if (want == frame)
        return;
    const QSize room = want.size() - grown(QSize(0, 0), margins);
    const QSize least = leastOf(window);
    if (least.width() > room.width() || least.height() > room.height()) {
        // Contents larger than the screen: the body scrolls, the rest stays in view.
        ScreenPlace* place = placeOf(window);
        if (place != nullptr && place->_scrollBody()) {
            auto* scroll = static_cast<BodyScroll*>(place->i_scrBody.data());
            const QSize others = window->size() - scroll->size();
            scroll->i_szRoom = (room - others).expandedTo(QSize(1, 1));
            scroll->updateGeometry();
            if (window->layout() != nullptr) {
                window->layout()->invalidate();
                window->layout()->activate();
            }
        }
    }
    window->resize(room);
    const QRect placed = fitted(QRect(want.topLeft(), grown(window->size(), margins)), area);
    window->move(placed.topLeft());
}

bool ScreenPlace::_scrollBody()
{
    if (i_scrBody != nullptr)
        return true;
    QWidget* body = i_fnBody ? i_fnBody() : nullptr;
    QWidget* holder = body != nullptr ? body->parentWidget() : nullptr;
    if (holder == nullptr)
        return false;
    // The scroll pane takes the body's place and the body's size as it is now.
    const QSize size = body->size();
    auto* scroll = new BodyScroll();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    if (auto* main = qobject_cast<QMainWindow*>(holder); main != nullptr && main->centralWidget() == body) {
        main->takeCentralWidget();
        scroll->setWidget(body);
        main->setCentralWidget(scroll);
    } else if (auto* split = qobject_cast<QSplitter*>(holder); split != nullptr && split->indexOf(body) >= 0) {
        const QList<int> sizes = split->sizes();
        split->replaceWidget(split->indexOf(body), scroll);
        scroll->setWidget(body);
        split->setSizes(sizes);
    } else if (QLayout* layout = holder->layout(); layout != nullptr) {
        QLayoutItem* old = layout->replaceWidget(body, scroll);
        if (old == nullptr) {
            delete scroll;
            return false;
        }
        delete old;
        scroll->setWidget(body);
    } else {
        delete scroll;
        return false;
    }
    scroll->resize(size);
    scroll->show();
    i_scrBody = scroll;
    return true;
}

} // namespace rip
