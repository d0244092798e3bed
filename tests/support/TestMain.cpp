#include "rip/instance/FoundationServices.h"

#include <gtest/gtest.h>

#include <QLocale>

#ifdef TOVRA_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the programs and stand-in libraries of this build are.
    if (!qEnvironmentVariableIsSet("TOVRA_TEST_BIN"))
        qputenv("TOVRA_TEST_BIN", TOVRA_TEST_BIN_DIR);
    if (!qEnvironmentVariableIsSet("TOVRA_BIN_DIR"))
        qputenv("TOVRA_BIN_DIR", TOVRA_TEST_BIN_DIR);
    TestApplication app(argc, argv);
    rip::FoundationServices::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
