#pragma once

#include <QString>

#include <memory>

class QTabWidget;

namespace rip {

class AbGeneralPanel;
class AbHeaterPanel;
class AbInkPanel;
class AbMediaPanel;
class AbPrnStatControler;
class AbPropModel;
class AbStatusPanel;
class IfStatusPanelParent;
class PortControler;
class PrinterEnv;
class VersionPanel;

// Makes the pages of a printer's status panel. The page class of a model is named by the page
// kind's prefix, the four-digit model code and the two-digit sub code ("General010301"); a model
// without such a class gets no page of that kind. A page is made with the seven page arguments
// (the controller's live record and setup, the model set, the current port's set) and built.
// A page that cannot be made is logged by the program-wide handler and left out (null).
class StatusPanelFactory final {
public:
    static StatusPanelFactory& getInstance();
    static void disposeInstance();

    AbGeneralPanel* createGeneralPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                                       AbPrnStatControler* stat, PortControler* port, const PrinterEnv& printer,
                                       std::shared_ptr<AbPropModel> model);
    AbMediaPanel* createMediaPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                                   AbPrnStatControler* stat, PortControler* port, const PrinterEnv& printer,
                                   std::shared_ptr<AbPropModel> model);
    AbInkPanel* createInkPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                               AbPrnStatControler* stat, PortControler* port, const PrinterEnv& printer,
                               std::shared_ptr<AbPropModel> model);
    AbHeaterPanel* createHeaterPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                                     AbPrnStatControler* stat, PortControler* port, const PrinterEnv& printer,
                                     std::shared_ptr<AbPropModel> model);
    VersionPanel* createVersionPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                                     AbPrnStatControler* stat, PortControler* port, const PrinterEnv& printer,
                                     std::shared_ptr<AbPropModel> model);

    // The class name of a model's page of a kind ("General" + code + sub code).
    static QString getClassName(const char* prefix, const PrinterEnv& printer);
    // Whether a page class of that name exists.
    static bool isExistClass(const QString& className);

private:
    StatusPanelFactory() = default;

    AbStatusPanel* _create(const char* prefix, const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                           AbPrnStatControler* stat, PortControler* port, const PrinterEnv& printer,
                           std::shared_ptr<AbPropModel> model);
};

} // namespace rip
