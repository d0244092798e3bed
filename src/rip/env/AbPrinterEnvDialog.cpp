#include "rip/env/AbPrinterEnvDialog.h"

#include "rip/env/WindowBounds.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropWindow.h"

#include <QLayout>

namespace rip {

AbPrinterEnvDialog::AbPrinterEnvDialog(QWidget* owner, const QString& title, std::shared_ptr<PrinterEnv> printer)
    : AbOkCancelDialog(owner, title, std::any(std::move(printer)))
{
}

bool AbPrinterEnvDialog::_concreteInitialize(const std::any& argument)
{
    try {
        i_envPrn = std::any_cast<std::shared_ptr<PrinterEnv>>(argument);
        if (!i_envPrn)
            return false;
        i_envClone = i_envPrn->clone();
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

void AbPrinterEnvDialog::_layoutComponents()
{
    AbOkCancelDialog::_layoutComponents();
    if (_getWindowState() != nullptr) {
        // Resizable, no smaller than its contents need.
        layout()->setSizeConstraint(QLayout::SetMinimumSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setSizeGripEnabled(true);
    }
}

void AbPrinterEnvDialog::_loadProperty()
{
    AbOkCancelDialog::_loadProperty();
    _initPanels();
    if (const AbPropWindow* state = _getWindowState())
        WindowBounds::apply(*this, *state);
}

bool AbPrinterEnvDialog::updateProperty()
{
    AbOkCancelDialog::updateProperty();
    AbPropWindow* state = _getWindowState();
    if (state == nullptr)
        return true;
    WindowBounds::store(*this, *state);
    return state->saveProperty();
}

void AbPrinterEnvDialog::_close(int result)
{
    updateProperty();
    done(result);
}

void AbPrinterEnvDialog::_processCancel()
{
    _close(QDialog::Rejected);
}

} // namespace rip
