#include "tovra/TovraClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/printer/PrnStatControlers.h"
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
    });
}

} // namespace tovra
