#include "rip/main/MainWindowAdapter.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/instance/MainWindow.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/main/AbMainWindow.h"

#include <QCloseEvent>

namespace rip {

MainWindowAdapter::MainWindowAdapter(QWidget* frame) : QObject(frame), i_frmParent(frame)
{
    frame->installEventFilter(this);
}

bool MainWindowAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_frmParent && event->type() == QEvent::Close) {
        event->ignore();
        windowClosing();
        return true;
    }
    return false;
}

void MainWindowAdapter::windowClosing()
{
    AbMainWindow* window = MainWindow::getWindow();
    if (window == nullptr || static_cast<QWidget*>(window) != i_frmParent)
        return;
    if (ActionMapper* actions = window->getActionMapper())
        if (cmn::ObservableAction* exit = actions->getAction(QString::fromLatin1(ActionLiteral::M_FILE_EXIT)))
            exit->forceAction();
}

} // namespace rip
