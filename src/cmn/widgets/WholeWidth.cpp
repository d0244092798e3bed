#include "cmn/widgets/WholeWidth.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace cmn {

WholeWidth::WholeWidth(QScrollArea* pane, bool height)
    : QObject(pane)
    , i_pane(pane)
    , i_bHeight(height)
{
}

void WholeWidth::keep(QScrollArea* pane)
{
    _keep(pane, false);
}

void WholeWidth::keepWhole(QScrollArea* pane)
{
    _keep(pane, true);
}

void WholeWidth::_keep(QScrollArea* pane, bool height)
{
    if (pane == nullptr || pane->widget() == nullptr)
        return;
    auto* keeper = new WholeWidth(pane, height);
    pane->installEventFilter(keeper);
    pane->widget()->installEventFilter(keeper);
    keeper->_fit(true);
}

bool WholeWidth::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        if (watched == i_pane || watched == i_pane->widget())
            _fit(watched == i_pane->widget());
        break;
    default:
        break;
    }
    return false;
}

void WholeWidth::_fit(bool columnChanged)
{
    const QWidget* column = i_pane->widget();
    if (column == nullptr)
        return;
    const QSize least = column->minimumSizeHint().expandedTo(column->minimumSize());
    int width = least.width() + 2 * i_pane->frameWidth();
    if (!i_bHeight && i_pane->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += i_pane->verticalScrollBar()->sizeHint().width();
    if (i_pane->minimumWidth() != width)
        i_pane->setMinimumWidth(width);
    const int height = least.height() + 2 * i_pane->frameWidth();
    if (i_bHeight && i_pane->minimumHeight() != height)
        i_pane->setMinimumHeight(height);
    // Rows added while the pane was hidden leave the column at its old height; the pane sizes
    // it again (and scrolls it) once asked. Asked for a change of the column only, so that the
    // pane's own new layout never asks again.
    if (columnChanged && i_pane->widgetResizable() && (column->height() < least.height() || column->width() < least.width()))
        QCoreApplication::postEvent(i_pane, new QEvent(QEvent::LayoutRequest));
}

} // namespace cmn
