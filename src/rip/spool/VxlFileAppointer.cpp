#include "rip/spool/VxlFileAppointer.h"

#include "cmn/util/GuiThread.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropPortFile.h"
#include "rip/ui/FileChooser.h"
#include "rip/ui/FileChooserFactory.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

std::shared_ptr<PropPortFile> filePort(int printerNo)
{
    const AbModelControler* models = Controlers::getModelControler();
    const std::shared_ptr<PrinterEnv> printer = models != nullptr ? models->getPrinter(printerNo) : nullptr;
    return printer ? printer->getPropFile() : nullptr;
}

} // namespace

VxlFileAppointer::VxlFileAppointer(int printerNo, QWidget* parent)
    : i_cmpParent(parent)
    , i_nmPrn(printerNo)
    , i_propPort(filePort(printerNo))
{
    const QString folder = i_propPort ? i_propPort->queryVxlFileDir() : QString();
    i_chsFile.reset(FileChooserFactory::getInstance().createChooser(folder));
    i_chsFile->setDialogTitle(LiteralLocalizer::getInstance().getString(L(KEY_TITLE)));
    i_chsFile->setDialogType(FileChooser::SAVE_DIALOG);
    i_chsFile->setFileSelectionMode(FileChooser::FILES_ONLY);
    i_chsFile->setMultiSelectionEnabled(false);
}

VxlFileAppointer::~VxlFileAppointer() = default;

bool VxlFileAppointer::_isSameFolder(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const auto normal = [](const QString& folder) {
        const QFileInfo info(folder);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return normal(a) == normal(b);
}

void VxlFileAppointer::show()
{
    i_sFile = QString();
    if (i_chsFile->showSaveDialog(i_cmpParent) != FileChooser::APPROVE_OPTION)
        return;
    const QFileInfo chosen(i_chsFile->getSelectedFile());
    if (chosen.fileName().isEmpty())
        return;
    i_sFile = chosen.fileName();
    if (!i_propPort)
        return;
    AbHotControler* hot = ClassUtil::getHotControlerInstance();
    const std::shared_ptr<PropHotFolder> vxlHot = hot != nullptr ? hot->getProperty(PropHotFolder::PORT_VXL) : nullptr;
    const QString folder = chosen.absolutePath();
    if (vxlHot && _isSameFolder(folder, vxlHot->queryHotFolderName())) {
        i_propPort->set(L(PropPortFile::HOT_OUT), true);
    } else {
        i_propPort->set(L(PropPortFile::HOT_OUT), false);
        i_propPort->set(L(PropPortFile::DIRECTORY), folder);
    }
    i_propPort->saveProperty();
}

void VxlFileAppointer::install()
{
    PortControlers::setVxlFileAppointer([](int printerNo) -> QString {
        const auto ask = [printerNo] {
            VxlFileAppointer appointer(printerNo, nullptr);
            appointer.show();
            return appointer.getFile();
        };
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return QString();
        QString file;
        cmn::GuiThread::invokeAndWait([&file, &ask] { file = ask(); });
        return file;
    });
}

} // namespace rip
