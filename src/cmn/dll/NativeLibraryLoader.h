#pragma once

#include <QString>

namespace cmn {

// Loads the native libraries by name from the installation's Bin folder and keeps them loaded
// for the life of the process.
//
// The folder: what setBinDir gave; else the environment variable TOVRA_BIN_DIR (the test
// runner points it at the build's bin folder); else the folder of the running program.
class NativeLibraryLoader final
{
public:
    NativeLibraryLoader() = delete;

    static void setBinDir(const QString& dir);
    static QString getBinDir();

    // The file a library name is loaded from ("ZvkReg3" gives <Bin>/libZvkReg3.so).
    static QString libraryPath(const QString& name);

    // Loads the library (once) and returns the entry point, or nullptr with the reason in error.
    // A name with a path separator or ".." is refused: only libraries of the Bin folder load.
    static void* resolve(const QString& name, const char* symbol, QString* error);
};

} // namespace cmn
