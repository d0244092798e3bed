#pragma once

#include "rip/ui/AbComponentFactory.h"

class QFileDialog;

namespace rip {

// File choosers opened at a folder: the toolkit's own chooser (never the desktop's native
// dialog), the same on every platform. Not named, no observer; the chooser belongs to the
// caller.
class FileChooserFactory final : public AbComponentFactory, public FactorySingleton<FileChooserFactory>
{
public:
    QFileDialog* create(const QString& folder);

private:
    FileChooserFactory() = default;
    friend class FactorySingleton<FileChooserFactory>;
};

} // namespace rip
