#pragma once

class QWidget;

namespace rip {

class AbPropWindow;

// The position and size of a window kept in its state file ("X", "Y", "Width", "Height").
class WindowBounds final
{
public:
    WindowBounds() = delete;

    // Moves and sizes the window as stored; a size below the window's smallest usable size is
    // raised to it.
    static void apply(QWidget& window, const AbPropWindow& state);
    // Puts the window's current bounds into the state (in memory; the caller saves the file).
    static void store(const QWidget& window, AbPropWindow& state);
};

} // namespace rip
