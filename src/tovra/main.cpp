#include "rip/adjust/DocumentStores.h"
#include "rip/instance/FoundationServices.h"
#include "rip/literal/VersionLiteral.h"
#include "rip/prologue/LayerServices.h"
#include "tovra/ZvkTovra.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovra"));
    QApplication::setApplicationVersion(QString::fromLatin1(rip::VersionLiteral::getVersion()));
    rip::FoundationServices::install();
    rip::LayerServices::install();
    return tovra::ZvkTovra::main(QApplication::arguments().mid(1));
}
