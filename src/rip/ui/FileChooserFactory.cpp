#include "rip/ui/FileChooserFactory.h"

#include "rip/ui/FileChooser.h"

#include <QFileDialog>

namespace rip {

QFileDialog* FileChooserFactory::create(const QString& folder)
{
    auto* chooser = new QFileDialog(nullptr, QString(), folder);
    chooser->setOption(QFileDialog::DontUseNativeDialog, true);
    return chooser;
}

FileChooser* FileChooserFactory::createChooser(const QString& folder)
{
    return new FileChooser(create(folder));
}

} // namespace rip
