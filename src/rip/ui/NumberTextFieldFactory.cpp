#include "rip/ui/NumberTextFieldFactory.h"

#include "cmn/widgets/NumberTextField.h"
#include "rip/ui/TextFieldFactory.h"

namespace rip {

cmn::NumberTextField* NumberTextFieldFactory::create(const QString& name, int decimals, int columns)
{
    auto* field = new cmn::NumberTextField(decimals, columns);
    _setDesc(field, name);
    return field;
}

cmn::NumberTextField* NumberTextFieldFactory::create(const QString& name, IfComponentObserver* observer, int decimals,
                                                     int columns)
{
    cmn::NumberTextField* field = create(name, decimals, columns);
    TextFieldFactory::forwardEnterAndFocusLost(field, forwarder(observer));
    return field;
}

} // namespace rip
