#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace rip {

// The order in which the native bindings are set up at start-up and released at shut-down.
//
// Each binding class is registered once under its class name with the functions that set its
// library up and release it (registerServiceBindings registers the basic services; the device
// and engine bindings register themselves from their subsystem's init function). dllInit and
// dllFinalize then call whatever is registered in the fixed order below; a name nobody
// registered is passed over.
//
//   set-up:  RegistryAccess, NativeProcess, NativeMessage, NativeFileIo, SecurityControl,
//            PrnStatIo, PrnCmdIo, KivPsDriver, ScmAccess, ProfileDbAccess, PsAnalyze,
//            BmfAccess, KivRip, CommandPrint, CommandCut, IniAccess, [PortManage],
//            ScannerControl, [NativeSocket]
//   release: the device and engine bindings in the same order (from PrnStatIo to
//            [NativeSocket]), then SecurityControl, NativeFileIo, NativeMessage,
//            NativeProcess, RegistryAccess.
//
// [PortManage] only with the product variant's package, [NativeSocket] only with the debug
// setting "EnablePrinterServerPort"; its functions start and stop the socket as well.
class NativeBindings final
{
public:
    NativeBindings() = delete;

    using Step = std::function<void()>;

    static void registerBinding(const QString& className, Step initialize, Step cleaning);
    // Registers RegistryAccess, NativeProcess, NativeMessage, NativeFileIo, SecurityControl,
    // ScmAccess and IniAccess.
    static void registerServiceBindings();
    // Forgets every registration (tests).
    static void clear();

    static QStringList initOrder(bool withPortManage, bool withPrinterServerPort);
    static QStringList cleaningOrder(bool withPortManage, bool withPrinterServerPort);

    // Runs the registered set-up (release) steps in order; a step that throws is handed to
    // the program-wide handler and the next step runs.
    static void dllInit(bool withPortManage, bool withPrinterServerPort);
    static void dllFinalize(bool withPortManage, bool withPrinterServerPort);
};

} // namespace rip
