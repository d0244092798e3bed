#pragma once

#include "update/UpdaterOptions.h"

#include <QIcon>

namespace update {

class IfUpdateReporter;

// The updater's program: the dialog mode shows the main dialog modally and ends when it
// closes; the batch mode runs the installation work at once, without a window.
class UpdaterApp
{
public:
    // The exit code of the dialog mode: that of the installation, 1 when it was cancelled.
    static int runDialog(const UpdaterOptions& options, IfUpdateReporter& reporter);
    // The exit code: 0 updated, 1 refused before any change, 2 failed and undone, 3 not wholly undone.
    static int runBatch(const UpdaterOptions& options, IfUpdateReporter& reporter);

    // Command-line entry.
    static int main(int argc, char* argv[]);

    static QIcon programIcon();
};

} // namespace update
