#include "rip/ui/FileChooserFactory.h"

#include <QFileDialog>

namespace rip {

QFileDialog* FileChooserFactory::create(const QString& folder)
{
    auto* chooser = new QFileDialog(nullptr, QString(), folder);
    chooser->setOption(QFileDialog::DontUseNativeDialog, true);
    return chooser;
}

} // namespace rip
