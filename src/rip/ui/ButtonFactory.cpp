/*
 * Creates a parentless push button, names it and forwards its clicks to the observer; the
 * connection keeps the listener and ends with the button.
 */
#include "rip/ui/ButtonFactory.h"

#include <QPushButton>

namespace rip {

QPushButton* ButtonFactory::create(const QString& name, IfComponentObserver* observer, const QIcon& icon)
{
    auto* button = new QPushButton();
    if (!icon.isNull())
        button->setIcon(icon);
    _setDesc(button, name);
    const cmn::EventListenerPtr listener = forwarder(observer);
    QObject::connect(button, &QPushButton::clicked, button, [button, listener] {
        listener->handleEvent(cmn::ComponentEvent(cmn::ComponentEvent::ActionPerformed, button));
    });
    return button;
}

} // namespace rip
