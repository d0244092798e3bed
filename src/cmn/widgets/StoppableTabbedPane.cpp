/*
 * Reports a change of the current tab through the listener gate; the event omits the index, so
 * listeners must ask the pane for it.
 */
#include "cmn/widgets/StoppableTabbedPane.h"

namespace cmn {

StoppableTabbedPane::StoppableTabbedPane(QWidget* parent)
    : StoppableTabbedPane(QTabWidget::North, parent)
{
}

StoppableTabbedPane::StoppableTabbedPane(QTabWidget::TabPosition placement, QWidget* parent)
    : QTabWidget(parent)
{
    setTabPosition(placement);
    connect(this, &QTabWidget::currentChanged, this,
            [this](int) { i_lstnrChange_l.dispatch(ComponentEvent(ComponentEvent::StateChanged, this)); });
}

} // namespace cmn
