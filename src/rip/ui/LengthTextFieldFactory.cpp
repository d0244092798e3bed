#include "rip/ui/LengthTextFieldFactory.h"

#include "cmn/widgets/InchTextField.h"
#include "cmn/widgets/MmTextField.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/TextFieldFactory.h"

namespace rip {

cmn::AbLengthTextField* LengthTextFieldFactory::create(const QString& name, int decimals, int columns)
{
    cmn::AbLengthTextField* field = nullptr;
    if (LengthUnit::current() == LengthUnit::INCH)
        field = new cmn::InchTextField(decimals, columns);
    else
        field = new cmn::MmTextField(decimals, columns);
    _setDesc(field, name);
    return field;
}

cmn::AbLengthTextField* LengthTextFieldFactory::create(const QString& name, IfComponentObserver* observer, int decimals,
                                                       int columns)
{
    cmn::AbLengthTextField* field = create(name, decimals, columns);
    TextFieldFactory::forwardEnterAndFocusLost(field, forwarder(observer));
    return field;
}

} // namespace rip
