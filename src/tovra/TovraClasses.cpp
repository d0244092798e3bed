#include "tovra/TovraClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/env/EnvClasses.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/spool/VxlFileAppointer.h"
#include "tovra/printer/AbPrnStatPanel.h"
#include "tovra/model/ModelControler.h"
#include "tovra/model/PrnManageWindow.h"
#include "tovra/printer/PrnStatControler.h"
#include "tovra/spool/SpoolFileSelector.h"

#include <mutex>

namespace tovra {

void TovraClasses::registerClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        const QString package = QString::fromLatin1(rip::AppStatLiteral::S_PKG_TOVRA);
        rip::ClassUtil::registerClass<rip::AbPrnStatControler, PrnStatControler, int>(cmn::MessageFormat::format(
            QString::fromLatin1(rip::PrnStatControlers::PTN_CONTROLER), package));
        // The spool file selector is made whole: the accessory comes in its second phase.
        rip::ClassUtil::registerWindowFactory<rip::AbSpoolFileSelector>(
            cmn::MessageFormat::format(QString::fromLatin1(rip::ClassUtil::PTN_SPOOL_FILE_SELECTOR), package),
            rip::ClassUtil::WindowFactory<rip::AbSpoolFileSelector>([]() -> rip::AbSpoolFileSelector* {
                auto* selector = new SpoolFileSelector();
                selector->init();
                return selector;
            }));
        // A printer's file port asks the operator for the output file through its dialog.
        rip::VxlFileAppointer::install();
        AbPrnStatPanel::registerClasses(package);
        // The printer management window, built at once (the model controller shows it).
        rip::ClassUtil::registerWindowFactory<QWidget, QWidget*, bool>(
            cmn::MessageFormat::format(QString::fromLatin1(ModelControler::PTN_MANAGE_WINDOW), package),
            rip::ClassUtil::WindowFactory<QWidget, QWidget*, bool>([](QWidget* owner, bool envMode) -> QWidget* {
                auto* window = new PrnManageWindow(owner, envMode);
                window->build();
                return window;
            }));
        rip::EnvClasses::registerClasses();
    });
}

} // namespace tovra
