#include "rip/spool/HardCopyEventListener.h"

#include "rip/spool/HardCopyControler.h"

#include <QMouseEvent>
#include <QWidget>

namespace rip {

HardCopyEventListener::HardCopyEventListener(QWidget* window)
    : QObject(window)
    , i_winOwner(window)
{
    window->installEventFilter(this);
}

void HardCopyEventListener::install(QWidget* window)
{
    static constexpr const char* PROP_INSTALLED = "tovraHardCopyListener";
    if (window == nullptr || window->property(PROP_INSTALLED).toBool())
        return;
    window->setProperty(PROP_INSTALLED, true);
    new HardCopyEventListener(window);
}

bool HardCopyEventListener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_winOwner && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        HardCopyControler::getInstance().spoolHardCopy(i_winOwner);
    return false;
}

} // namespace rip
