/*
 * Makes a tab pane's size hint follow its current page by giving the other pages an ignored size
 * policy. The policies are set again when the current tab changes and when the pane's page stack
 * gains or loses a child.
 */
#include "cmn/widgets/PageSize.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace cmn {

PageSize::PageSize(QTabWidget* pane)
    : QObject(pane)
    , i_tabPane(pane)
{
    connect(pane, &QTabWidget::currentChanged, this, [this] { _fit(); });
    // Pages come and go (a tab appears with a feature): the stack of pages tells.
    if (auto* stack = pane->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stack->installEventFilter(this);
}

bool PageSize::eventFilter(QObject*, QEvent* event)
{
    // The fit waits for the event loop, since a child event arrives while the pane is still adding
    // or removing the page.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
        QTimer::singleShot(0, this, [this] { _fit(); });
    return false;
}

void PageSize::keep(QTabWidget* pane)
{
    if (pane == nullptr)
        return;
    (new PageSize(pane))->_fit();
}

void PageSize::_fit()
{
    for (int i = 0; i < i_tabPane->count(); ++i) {
        QWidget* page = i_tabPane->widget(i);
        const bool shown = i == i_tabPane->currentIndex();
        page->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        page->updateGeometry();
    }
    i_tabPane->updateGeometry();
}

} // namespace cmn
