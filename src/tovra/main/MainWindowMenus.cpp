/*
 * Assembles the menu bar, with the Environment entries depending on the cutting property. With it
 * the list has four entries, counting the null separator; without it three, starting at the
 * options.
 */
#include "tovra/main/MainWindowMenus.h"

#include "rip/literal/ActionLiteral.h"

namespace tovra {

using A = rip::ActionLiteral;

void MainWindowMenus::_buildMenuBar()
{
    QList<const char*> env;
    if (_isSupportedProperty(QString::fromLatin1(F_CUTTING)))
        env.append(A::M_ENV_PRINTER);
    env << A::M_ENV_OPTION << nullptr << A::M_ENV_VERSION;
    QMenu* file = _createFileMenu();
    QMenu* environment = _createMenu(A::M_ENV, env);
    _setMenuBar({file, environment, _createEditMenu(), _createJobMenu()});
}

} // namespace tovra
