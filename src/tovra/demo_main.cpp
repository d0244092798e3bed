// Makes the demo installation's environment document and registers its simulated printer:
//   tovra-demo INSTALL_DIR JOB_ROOT USB_NAME [IEEE1394_DEVICE_ID]
// (the flatbed printer's device on the IEEE 1394 bus, "DEMO-FB1860" when not given)
// The registry entry goes to the registry file (TOVRA_REGISTRY_FILE); scripts/make-demo.sh lays
// the installation out first.

#include "rip/prologue/ProgramServices.h"
#include "tovra/DemoInstallation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr, "usage: tovra-demo INSTALL_DIR JOB_ROOT USB_NAME [IEEE1394_DEVICE_ID]\n");
        return 64;
    }
    rip::ProgramServices::install();
    return tovra::DemoInstallation::make(args.at(1), args.at(2), args.at(3),
                                         args.size() == 5 ? args.at(4) : QStringLiteral("DEMO-FB1860"));
}
