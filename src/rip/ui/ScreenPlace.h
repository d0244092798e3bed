#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QScreen;
class QScrollArea;
class QWidget;

namespace rip {

// Keeps a top-level window on its screen. When the window is shown, whatever size and place it
// was given (bounds stored on a larger or another screen, contents larger than a small screen),
// it is made no larger than the available area of its screen and moved so that its frame lies
// wholly on that area: its title bar and buttons are always in reach. A window whose contents
// cannot be made that small has its body put into a scroll pane first (the rest of the window,
// its button row, stays in view). What the operator does with the window afterwards is left as
// it is. The window bases of the toolkit give every window this behaviour.
class ScreenPlace final : public QObject
{
public:
    // The part of the window that may scroll when the screen cannot show it whole (null: none).
    using Body = std::function<QWidget*()>;

    // Gives the window that behaviour (a top-level widget; once).
    static void keep(QWidget* window, Body body = {});

    // Puts the shown window on its screen now.
    static void fit(QWidget* window);

    // The frame bounds within the area: no larger than the area, moved as little as needed to
    // lie wholly on it.
    static QRect fitted(const QRect& frame, const QRect& area);

    // The screen a window of those frame bounds belongs on: the one holding the frame's centre,
    // else the one it overlaps most, else the screen of its owner, else the primary screen.
    static QScreen* screenOf(const QWidget* window, const QRect& frame);

    // The room of the window's frame around its contents: its own once the window system framed
    // it, until then that of another framed window of the program (none for a frameless one).
    static QMargins frameMargins(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenPlace(QWidget* window, Body body);
    // The scroll pane around the body, made once; false when the window has no body.
    bool _scrollBody();

    QWidget* i_wndTarget;
    Body i_fnBody;
    QPointer<QScrollArea> i_scrBody;
};

} // namespace rip
