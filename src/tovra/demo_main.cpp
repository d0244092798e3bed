// Makes the demo installation's environment document and registers its simulated printer:
//   tovra-demo INSTALL_DIR JOB_ROOT USB_NAME [IEEE1394_DEVICE_ID]
// (the flatbed printer's device on the IEEE 1394 bus, "DEMO-FB1860" when not given)
// The registry entry goes to the registry file (TOVRA_REGISTRY_FILE); scripts/make-demo.sh lays
// the installation out first.
//   tovra-demo --version
// writes the version an installation of this build records.
//   tovra-demo --simulator roll|flat
// writes the printer simulator's options for that demo printer, one a line (run.sh starts the
// demo's printers with them).

#include "rip/literal/VersionLiteral.h"
#include "rip/prologue/ProgramServices.h"
#include "tovra/DemoInstallation.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", rip::VersionLiteral::getVersion());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--simulator") == 0) {
        const bool flat = std::strcmp(argv[2], "flat") == 0;
        if (!flat && std::strcmp(argv[2], "roll") != 0) {
            std::fprintf(stderr, "usage: tovra-demo --simulator roll|flat\n");
            return 64;
        }
        for (const QString& option : tovra::DemoInstallation::simulatorOptions(flat))
            std::printf("%s\n", option.toLocal8Bit().constData());
        return 0;
    }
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
