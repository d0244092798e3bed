#include "rip/prologue/ProgramServices.h"
#include "tovra/ZvkTovra.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovra"));
    QApplication::setApplicationVersion(QStringLiteral(TOVRA_VERSION));
    rip::ProgramServices::install();
    return tovra::ZvkTovra::main(QApplication::arguments().mid(1));
}
