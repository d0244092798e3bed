#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace rip {

// The mouse listener of a window that makes a screen hard copy of it
// (HardCopyControler::spoolHardCopy) on a double click of the right button; every other press
// is ignored. It sees the presses that reach the window itself, those on parts of the window
// that have no mouse handling of their own. It is a child of the window.
class HardCopyEventListener final : public QObject
{
public:
    explicit HardCopyEventListener(QWidget* window);

    // Installs one listener on the window (a second call changes nothing).
    static void install(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> i_winOwner;
};

} // namespace rip
