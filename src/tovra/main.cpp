#include "rip/instance/FoundationServices.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    rip::FoundationServices::install();
    QCoreApplication::setApplicationName(QStringLiteral("tovra"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVRA_VERSION));
    QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                        << QCoreApplication::applicationVersion() << Qt::endl;
    return 0;
}
