#include "rip/dll/PrinterBindings.h"

#include "rip/dll/CommandCut.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/KivPsDriver.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/NativeSocket.h"
#include "rip/dll/PortManage.h"
#include "rip/dll/PrnCmdIo.h"
#include "rip/dll/PrnStatIo.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

void PrinterBindings::registerClasses()
{
    NativeBindings::registerBinding(QStringLiteral("PrnStatIo"), &PrnStatIo::initialize, &PrnStatIo::cleaning);
    NativeBindings::registerBinding(QStringLiteral("PrnCmdIo"), &PrnCmdIo::initialize, &PrnCmdIo::cleaning);
    NativeBindings::registerBinding(QStringLiteral("KivPsDriver"), &KivPsDriver::initialize, &KivPsDriver::cleaning);
    NativeBindings::registerBinding(QStringLiteral("CommandPrint"), &CommandPrint::initialize, &CommandPrint::cleaning);
    NativeBindings::registerBinding(QStringLiteral("CommandCut"), &CommandCut::initialize, &CommandCut::cleaning);
    NativeBindings::registerBinding(QStringLiteral("PortManage"), &PortManage::initialize, &PortManage::cleaning);
    // The server is started right after its set-up and stopped right before its release.
    NativeBindings::registerBinding(
        QStringLiteral("NativeSocket"),
        [] {
            NativeSocket::initialize();
            NativeSocket::getInstance().start();
        },
        [] {
            NativeSocket::getInstance().stop();
            NativeSocket::cleaning();
        });
    ClassUtil::setPsDriverSource([]() -> AbPsDriver* { return &KivPsDriver::getInstance(); });
}

} // namespace rip
