#include "ProfileManager.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return ProfileManager::run(QCoreApplication::arguments().mid(1));
}
