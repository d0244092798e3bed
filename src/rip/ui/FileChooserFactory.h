#pragma once

#include "rip/ui/AbComponentFactory.h"

class QFileDialog;

namespace rip {

class FileChooser;

// File choosers opened at a folder: the toolkit's own chooser (never the desktop's native
// dialog), the same on every platform. Not named, no observer; the chooser belongs to the
// caller.
class FileChooserFactory final : public AbComponentFactory, public FactorySingleton<FileChooserFactory>
{
public:
    QFileDialog* create(const QString& folder);
    // The program's file chooser (our own dialog around such a file list), opened at the
    // folder; it belongs to the caller.
    FileChooser* createChooser(const QString& folder);

private:
    FileChooserFactory() = default;
    friend class FactorySingleton<FileChooserFactory>;
};

} // namespace rip
