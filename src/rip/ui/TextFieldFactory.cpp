#include "rip/ui/TextFieldFactory.h"

#include "cmn/widgets/TextField.h"

namespace rip {

cmn::TextField* TextFieldFactory::create(const QString& name, int columns)
{
    auto* field = new cmn::TextField(columns);
    _setDesc(field, name);
    return field;
}

cmn::TextField* TextFieldFactory::create(const QString& name, IfComponentObserver* observer, int columns)
{
    cmn::TextField* field = create(name, columns);
    forwardEnterAndFocusLost(field, forwarder(observer));
    return field;
}

void TextFieldFactory::forwardEnterAndFocusLost(QLineEdit* field, const cmn::EventListenerPtr& listener)
{
    forwardInput(field, {QEvent::FocusOut}, listener);
    QObject::connect(field, &QLineEdit::returnPressed, field, [field, listener] {
        listener->handleEvent(cmn::ComponentEvent(cmn::ComponentEvent::ActionPerformed, field));
    });
}

} // namespace rip
