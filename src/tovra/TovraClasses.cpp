#include "tovra/TovraClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/env/EnvClasses.h"
#include "rip/adjust/AdjustClasses.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/adjust/DocumentStores.h"
#include "rip/dir/DocumentFolders.h"
#include "rip/adjust/DocumentDevices.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/condition/ConditionTabClasses.h"
#include "rip/condition/ConditionWindowClasses.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/editor/area/AreaClasses.h"
#include "rip/editor/color/ColorClasses.h"
#include "rip/editor/color/replace/ReplacePanel.h"
#include "rip/editor/image/ImageEditClasses.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/dir/DirClasses.h"
#include "rip/dll/EngineBindings.h"
#include "rip/scanner/ScannerControl.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/PrinterBindings.h"
#include "rip/editor/EditorClasses.h"
#include "rip/editor/print/mode/HeadunitClasses.h"
#include "rip/editor/print/PrintClasses.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/KivHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/job/JobClasses.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/AbPropModel.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/main/MainCommandRegistry.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/spool/VxlFileAppointer.h"
#include "tovra/printer/AbPrnStatPanel.h"
#include "tovra/ZvkTovra.h"
#include "tovra/main/ZorvikMainWindow.h"
#include "tovra/main/command/CmdEnvPrinter.h"
#include "tovra/model/ModelControler.h"
#include "tovra/model/PrnManageWindow.h"
#include "tovra/printer/PrnStatControler.h"
#include "tovra/spool/SpoolFileSelector.h"
#include "rip/editor/cut/CutControlPanel.h"
#include "rip/spool/HardCopyEventListener.h"
#include "rip/ui/WindowHooks.h"

#include <mutex>

namespace tovra {

void TovraClasses::registerClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        // Every dialog, frame and file chooser of the toolkit makes a hard copy of itself on a
        // double click of the right button.
        rip::WindowHooks::setWindowBuilt(&rip::HardCopyEventListener::install);
        // The libraries' own classes: documents, adjustment sets, profile records, bindings.
        rip::JobDocumentClasses::registerClasses();
        rip::DirClasses::registerClasses();
        rip::ConditionClasses::registerClasses();
        rip::AdjustClasses::registerClasses();
        rip::ProfileDbClasses::registerClasses();
        rip::NativeBindings::registerServiceBindings();
        rip::PrinterBindings::registerClasses();
        rip::EngineBindings::registerClasses();
        rip::ScannerControl::registerBinding();
        rip::KivHotControler::registerClass();
        rip::JobClasses::registerClasses();
        rip::EditorClasses::registerClasses();
        rip::AreaClasses::registerClasses();
        rip::ColorClasses::registerClasses();
        rip::ColorClasses::registerReplacePanel<rip::ReplacePanel>();
        rip::LayoutPreviewFactory::registerClasses();
        rip::ImageEditClasses::registerClasses();
        rip::HeadunitClasses::registerClasses();
        rip::PrintClasses::registerClasses();
        rip::ConditionWindowClasses::registerClasses();
        rip::CutControlPanel::registerClass();
        rip::ConditionTabClasses::registerClasses();
        rip::ClassUtil::registerWindowFactory<rip::AbMainWindow, QString>(
            cmn::MessageFormat::format(QString::fromLatin1(rip::ClassUtil::PTN_MAIN_WINDOW), QString::fromLatin1(ZvkTovra::PACKAGE),
                                       QString::fromLatin1(ZvkTovra::DEFAULT_VENDOR)),
            rip::ClassUtil::WindowFactory<rip::AbMainWindow, QString>([](QString vendor) -> rip::AbMainWindow* {
                auto* window = new ZorvikMainWindow(vendor);
                window->build();
                return window;
            }));
        rip::MainCommandRegistry::registerShellClasses();
        rip::MainCommandRegistry::registerCommand(QStringLiteral("CmdEnvPrinter"), [] { return std::make_unique<CmdEnvPrinter>(); });
        const QString package = QString::fromLatin1(rip::AppStatLiteral::S_PKG_TOVRA);
        rip::ClassUtil::registerClass<rip::AbPrnStatControler, PrnStatControler, int>(cmn::MessageFormat::format(
            QString::fromLatin1(rip::PrnStatControlers::PTN_CONTROLER), package));
        // The spool file selector is made whole: the accessory comes in its second phase.
        rip::ClassUtil::registerWindowFactory<rip::AbSpoolFileSelector>(
            cmn::MessageFormat::format(QString::fromLatin1(rip::ClassUtil::PTN_SPOOL_FILE_SELECTOR), package),
            rip::ClassUtil::WindowFactory<rip::AbSpoolFileSelector>([]() -> rip::AbSpoolFileSelector* {
                auto* selector = new SpoolFileSelector();
                selector->init();
                return selector;
            }));
        // A printer's file port asks the operator for the output file through its dialog.
        rip::VxlFileAppointer::install();
        AbPrnStatPanel::registerClasses(package);
        // The printer management window, built at once (the model controller shows it).
        rip::ClassUtil::registerWindowFactory<QWidget, QWidget*, bool>(
            cmn::MessageFormat::format(QString::fromLatin1(ModelControler::PTN_MANAGE_WINDOW), package),
            rip::ClassUtil::WindowFactory<QWidget, QWidget*, bool>([](QWidget* owner, bool envMode) -> QWidget* {
                auto* window = new PrnManageWindow(owner, envMode);
                window->build();
                return window;
            }));
        rip::EnvClasses::registerClasses();
    });
}

void TovraClasses::installBindings()
{
    // The job documents ask the profile database, the adjustment-set stores, the folders and the
    // printers' devices through the stores' answers (installed by the program's main already;
    // again for runs without it).
    rip::DocumentStores::install();
    rip::DocumentFolders::install();
    rip::DocumentDevices::install();
    // A printer document binds its printer's model set, status controller and, for a flatbed
    // model, the print-area store, all through the program-wide registries.
    rip::AbPrnDependXmlProperty::setPrinterBinder([](int printerNo) {
        rip::AbPrnDependXmlProperty::Binding binding;
        rip::AbModelControler* models = rip::Controlers::getModelControler();
        if (models == nullptr)
            return binding;
        const std::shared_ptr<rip::AbPropModel> model = models->getModelProperty(printerNo);
        if (!model)
            return binding;
        binding.model = model.get();
        binding.stat = rip::PrnStatControlers::getInstance().getControler(printerNo);
        if (model->isFlat())
            binding.area = rip::PrintAreaControlers::getInstance().getControler(printerNo);
        return binding;
    });
    // Composed class names (editor, condition and status windows) take a printer's media family
    // and model code from the model controller.
    rip::ClassUtil::setPrinterKeySource([](qint32 printerNo) -> std::optional<rip::ClassUtil::PrinterKeys> {
        rip::AbModelControler* models = rip::Controlers::getModelControler();
        if (models == nullptr)
            return std::nullopt;
        const std::shared_ptr<rip::PrinterEnv> printer = models->getPrinter(printerNo);
        const std::shared_ptr<rip::AbPropModel> model = models->getModelProperty(printerNo);
        if (!printer || !model)
            return std::nullopt;
        return rip::ClassUtil::PrinterKeys{model->isVertical(), printer->getCode(), printer->getSubCode(),
                                           printer->getPrinterName()};
    });
    // Condition windows are registered by the windows' library under the method's class name as
    // windows that take the printer number; without one no window opens.
    rip::AbEditableConditionControler::setConditionWindowFactory([](int printerNo, int method) -> rip::IfConditionWindow* {
        const QString name = rip::ClassUtil::getConditionWindowName(method);
        if (!rip::ClassUtil::isRegistered(name))
            return nullptr;
        try {
            return rip::ClassUtil::newWindowInstance<rip::IfConditionWindow, qint32>(name, printerNo);
        } catch (...) {
            rip::SimpleExceptionHandler::getInstance().handleCurrentException();
            return nullptr;
        }
    });
}

} // namespace tovra
