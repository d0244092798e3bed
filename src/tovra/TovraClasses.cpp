#include "tovra/TovraClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/env/EnvClasses.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/printer/PrnStatControlers.h"
#include "tovra/model/ModelControler.h"
#include "tovra/model/PrnManageWindow.h"
#include "tovra/printer/PrnStatControler.h"

#include <mutex>

namespace tovra {

void TovraClasses::registerClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        const QString package = QString::fromLatin1(rip::AppStatLiteral::S_PKG_TOVRA);
        rip::ClassUtil::registerClass<rip::AbPrnStatControler, PrnStatControler, int>(cmn::MessageFormat::format(
            QString::fromLatin1(rip::PrnStatControlers::PTN_CONTROLER), package));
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
