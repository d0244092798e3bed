/*
 * Adds Cancel to the OK dialog and leads both the button and a window-closing event to
 * _processCancel.
 */
#include "rip/ui/AbOkCancelDialog.h"

namespace rip {

void AbOkCancelDialog::_createComponents()
{
    AbOkDialog::_createComponents();
    _addButton(QString::fromLatin1(BTN_CANCEL));
}

void AbOkCancelDialog::_addListeners()
{
    AbOkDialog::_addListeners();
    // Must follow the base call, which empties the window listener list.
    _addWindowListener(std::make_shared<OkCancelDialogAdapter>(this));
}

void AbOkCancelDialog::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == QLatin1String(BTN_CANCEL)) {
        _processCancel();
        return;
    }
    AbOkDialog::update(source, event);
}

} // namespace rip
