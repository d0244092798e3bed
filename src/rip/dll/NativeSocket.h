#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace platform {
class ZvkSock3;
}

namespace rip {

// Binding of the printer-server socket library, which opens a printer-server port on the PC;
// the system only starts and stops it. Logs to the application log. Used only with the debug
// setting "EnablePrinterServerPort".
class NativeSocket final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkSock3";

    static NativeSocket& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // Setting of the stand-in: the server's address, allowed peers and where streams go.
    static void setServerFile(const QString& path);

    int start();
    int stop();
    // The TCP port the server listens on; 0 while it does not run.
    quint16 getServerPort();

private:
    NativeSocket();
    static platform::ZvkSock3* _api();

    static std::unique_ptr<NativeSocket> c_procIo;
};

} // namespace rip
