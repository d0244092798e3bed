/*
 * Starts the workstation: the QApplication is built first, then named and versioned, the program
 * services are installed, and ZvkTovra runs with the arguments minus the program name.
 */
#include "rip/literal/VersionLiteral.h"
#include "rip/prologue/ProgramServices.h"
#include "tovra/ZvkTovra.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovra"));
    QApplication::setApplicationVersion(QString::fromLatin1(rip::VersionLiteral::getVersion()));
    rip::ProgramServices::install();
    return tovra::ZvkTovra::main(QApplication::arguments().mid(1));
}
