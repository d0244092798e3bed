#include "rip/env/WindowBounds.h"

#include "rip/properties/AbPropWindow.h"

#include <QWidget>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

void WindowBounds::apply(QWidget& window, const AbPropWindow& state)
{
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const int width = qMax(state.getInteger(L(AbPropWindow::WIDTH)), least.width());
    const int height = qMax(state.getInteger(L(AbPropWindow::HEIGHT)), least.height());
    window.move(state.getInteger(L(AbPropWindow::X)), state.getInteger(L(AbPropWindow::Y)));
    window.resize(width, height);
}

void WindowBounds::store(const QWidget& window, AbPropWindow& state)
{
    const QPoint at = window.pos();
    state.set(L(AbPropWindow::X), qint32(at.x()));
    state.set(L(AbPropWindow::Y), qint32(at.y()));
    state.set(L(AbPropWindow::WIDTH), qint32(window.width()));
    state.set(L(AbPropWindow::HEIGHT), qint32(window.height()));
}

} // namespace rip
