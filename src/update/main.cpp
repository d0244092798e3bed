#include "update/UpdaterApp.h"

int main(int argc, char* argv[])
{
    return update::UpdaterApp::main(argc, argv);
}
