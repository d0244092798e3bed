/*
 * Adds the Environment rows to the base window's actions. One static table feeds both steps,
 * creating the actions and binding them to commands and enablers, so a new row needs no second
 * edit here.
 */
#include "tovra/main/MainWindowActions.h"

#include "rip/literal/ActionLiteral.h"

namespace tovra {

using A = rip::ActionLiteral;

const QList<rip::AbMainWindowActions::Binding>& MainWindowActions::getEnvironmentBindings()
{
    static const QList<Binding> rows{
        {A::M_ENV, nullptr, {}},
        {A::M_ENV_PRINTER, "CmdEnvPrinter", {"EnblrCloseJobEditor", "EnblrNoExecutingJob"}},
        {A::M_ENV_OPTION, "CmdEnvOption", {"EnblrCloseJobEditor"}},
        {A::M_ENV_VERSION, "CmdEnvVersion", {}},
    };
    return rows;
}

void MainWindowActions::_createActions()
{
    // Only the key is used here; command and enabler names matter later, in setEnabler.
    for (const Binding& row : getEnvironmentBindings())
        _createAction(row.key);
    AbMainWindowActions::_createActions();
}

void MainWindowActions::setEnabler()
{
    AbMainWindowActions::setEnabler();
    _bind(getEnvironmentBindings());
}

} // namespace tovra
