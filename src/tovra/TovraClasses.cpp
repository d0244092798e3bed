#include "tovra/TovraClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/adjust/AdjustClasses.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/dll/NativeBindings.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/main/MainCommandRegistry.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/JobDocumentClasses.h"
#include "tovra/ZvkTovra.h"
#include "tovra/main/ZorvikMainWindow.h"
#include "tovra/printer/PrnStatControler.h"

#include <mutex>

namespace tovra {

void TovraClasses::registerClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        // The libraries' own classes: documents, adjustment sets, profile records, bindings.
        rip::JobDocumentClasses::registerClasses();
        rip::AdjustClasses::registerClasses();
        rip::ProfileDbClasses::registerClasses();
        rip::NativeBindings::registerServiceBindings();
        rip::ClassUtil::registerWindowFactory<rip::AbMainWindow, QString>(
            cmn::MessageFormat::format(QString::fromLatin1(rip::ClassUtil::PTN_MAIN_WINDOW), QString::fromLatin1(ZvkTovra::PACKAGE),
                                       QString::fromLatin1(ZvkTovra::DEFAULT_VENDOR)),
            rip::ClassUtil::WindowFactory<rip::AbMainWindow, QString>([](QString vendor) -> rip::AbMainWindow* {
                auto* window = new ZorvikMainWindow(vendor);
                window->build();
                return window;
            }));
        rip::MainCommandRegistry::registerShellClasses();
        const QString package = QString::fromLatin1(rip::AppStatLiteral::S_PKG_TOVRA);
        rip::ClassUtil::registerClass<rip::AbPrnStatControler, PrnStatControler, int>(cmn::MessageFormat::format(
            QString::fromLatin1(rip::PrnStatControlers::PTN_CONTROLER), package));
    });
}

} // namespace tovra
