#pragma once

#include "rip/ui/AbComponentFactory.h"

class QLineEdit;

namespace cmn {
class TextField;
}

namespace rip {

// Text fields of a width in columns; with an observer, Enter (action) and the loss of focus
// are passed on.
class TextFieldFactory final : public AbComponentFactory, public FactorySingleton<TextFieldFactory>
{
public:
    cmn::TextField* create(const QString& name, int columns = 0);
    cmn::TextField* create(const QString& name, IfComponentObserver* observer, int columns = 0);

    // Passes Enter and the loss of focus of a line edit to the listener.
    static void forwardEnterAndFocusLost(QLineEdit* field, const cmn::EventListenerPtr& listener);

private:
    TextFieldFactory() = default;
    friend class FactorySingleton<TextFieldFactory>;
};

} // namespace rip
