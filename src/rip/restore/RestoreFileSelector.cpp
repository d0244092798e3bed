/*
 * Sets up an open-file chooser with the accessory beside it and keeps the outcome of the last
 * show(). The restore option is read straight from the accessory, which stores it on change, so it
 * outlives a cancelled dialog, whereas the folder is stored only on approval.
 */
#include "rip/restore/RestoreFileSelector.h"

#include "rip/instance/Controlers.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/PropAppValue.h"
#include "rip/restore/RestoreAccessory.h"
#include "rip/ui/FileChooser.h"
#include "rip/ui/FileChooserFactory.h"

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

qint32 currentPrinterNo()
{
    const AbModelControler* models = Controlers::getModelControler();
    // Without a model controller the number is -1.
    return models != nullptr ? models->getCurrentPrinterNo() : -1;
}
} // namespace

RestoreFileSelector::RestoreFileSelector(QWidget* parent)
    : i_cmpParent(parent)
    , i_chsFile(FileChooserFactory::getInstance().createChooser(
          PropAppValue::getInstance().getString(L(PropAppValue::RESTORE_DIR))))
    , i_nmPrn(currentPrinterNo())
{
    i_chsFile->setDialogTitle(LiteralLocalizer::getInstance().getString(L(KEY_TITLE)));
    i_chsFile->setDialogType(FileChooser::OPEN_DIALOG);
    i_chsFile->setFileSelectionMode(FileChooser::FILES_ONLY);
    i_chsFile->setMultiSelectionEnabled(true);
    // The accessory keeps a pointer to the chooser and offers its filter there while it is built,
    // so the chooser has to exist first.
    i_cmpAcce = new RestoreAccessory(i_chsFile.get());
    i_chsFile->setAccessory(i_cmpAcce);
    i_cmpAcce->build();
}

RestoreFileSelector::~RestoreFileSelector() = default;

void RestoreFileSelector::setSelectedFiles(const QStringList& paths)
{
    i_chsFile->setSelectedFiles(paths);
}

void RestoreFileSelector::show()
{
    if (i_chsFile->showOpenDialog(i_cmpParent) != FileChooser::APPROVE_OPTION) {
        // Drops the choice of an earlier show(), so that getPaths() does not return old paths
        // after a cancel.
        i_sPath_a.reset();
        return;
    }
    i_sPath_a = i_chsFile->getSelectedFiles();
    PropAppValue::getInstance().set(L(PropAppValue::RESTORE_DIR), i_chsFile->getSelectedFolder());
}

bool RestoreFileSelector::isRestoreRipData() const
{
    return i_cmpAcce->isRestoreRipData();
}

} // namespace rip
