#include "rip/spool/AbSpoolFileSelector.h"

#include "rip/instance/MainWindow.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropAppValue.h"
#include "rip/spool/AbConditionAccessory.h"
#include "rip/spool/SpoolFileFilter.h"
#include "rip/ui/FileChooser.h"
#include "rip/ui/FileChooserFactory.h"

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

AbSpoolFileSelector::AbSpoolFileSelector()
    : i_chsFile(FileChooserFactory::getInstance().createChooser(
          PropAppValue::getInstance().getString(L(PropAppValue::INPUT_DIR))))
{
    i_chsFile->setDialogTitle(LiteralLocalizer::getInstance().getString(L(KEY_TITLE)));
    i_chsFile->setDialogType(FileChooser::OPEN_DIALOG);
    i_chsFile->setFileSelectionMode(FileChooser::FILES_ONLY);
    i_chsFile->setMultiSelectionEnabled(true);
}

AbSpoolFileSelector::~AbSpoolFileSelector() = default;

void AbSpoolFileSelector::init()
{
    if (i_cmpAcce != nullptr)
        return;
    i_cmpAcce = _createConditionAccessory(i_chsFile.get());
    i_chsFile->setAccessory(i_cmpAcce);
    i_cmpAcce->build();
}

QString AbSpoolFileSelector::getCondition() const
{
    return i_cmpAcce != nullptr ? i_cmpAcce->getCondition() : QString();
}

bool AbSpoolFileSelector::getForceCopy() const
{
    return i_cmpAcce != nullptr && i_cmpAcce->getForceCopy();
}

qint32 AbSpoolFileSelector::getMethod() const
{
    return i_cmpAcce != nullptr ? i_cmpAcce->getMethod() : 0;
}

qint32 AbSpoolFileSelector::getPrinterNo() const
{
    return i_cmpAcce != nullptr ? i_cmpAcce->getPrinterNo() : -1;
}

void AbSpoolFileSelector::setSelectedFiles(const QStringList& paths)
{
    i_chsFile->setSelectedFiles(paths);
}

void AbSpoolFileSelector::show()
{
    show(MainWindow::getWidget());
}

void AbSpoolFileSelector::show(QWidget* parent)
{
    const int answer = i_chsFile->showOpenDialog(parent);
    PropAppValue& values = PropAppValue::getInstance();
    if (answer == FileChooser::APPROVE_OPTION) {
        i_sPath_a = i_chsFile->getSelectedFiles();
        values.set(L(PropAppValue::INPUT_DIR), i_chsFile->getSelectedFolder());
    } else {
        i_sPath_a.reset();
    }
    const auto* filter = dynamic_cast<const SpoolFileFilter*>(i_chsFile->getFileFilter().get());
    const QStringList extensions = filter != nullptr ? filter->getExtensions() : QStringList();
    values.set(L(PropAppValue::FILE_FILTER), extensions.isEmpty() ? QString(QLatin1String("")) : extensions.first());
}

} // namespace rip
