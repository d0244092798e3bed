#include "rip/printer/StatusPanelFactory.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/general/General010301.h"
#include "rip/printer/general/General010401.h"
#include "rip/printer/general/General010501.h"
#include "rip/printer/general/General020301.h"
#include "rip/printer/general/General020501.h"
#include "rip/printer/heater/Heater010301.h"
#include "rip/printer/heater/Heater010501.h"
#include "rip/printer/heater/Heater040201.h"
#include "rip/printer/ink/Ink010401.h"
#include "rip/printer/ink/Ink010501.h"
#include "rip/printer/ink/Ink030201.h"
#include "rip/printer/ink/Ink040201.h"
#include "rip/printer/media/AbMediaPanel.h"
#include "rip/printer/media/Media010201.h"
#include "rip/printer/media/Media010501.h"
#include "rip/printer/version/VersionPanel.h"
#include "rip/properties/AbPropOutPort.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <initializer_list>

namespace rip {

namespace {

using PageMaker = std::function<AbStatusPanel*(const QString&, QTabWidget*, IfStatusPanelParent*, AbPrnStat*,
                                               AbPropPrnSetup*, std::shared_ptr<AbPropModel>,
                                               std::shared_ptr<AbPropOutPort>)>;

template <class Page>
PageMaker maker()
{
    return [](const QString& name, QTabWidget* tab, IfStatusPanelParent* parent, AbPrnStat* status,
              AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port) {
        return new Page(name, tab, parent, status, setup, std::move(model), std::move(port));
    };
}

// The page classes by name. A model whose page only hands its arguments on to the page of
// another model (or to the base) is made as that page.
const QHash<QString, PageMaker>& pageMakers()
{
    static const QHash<QString, PageMaker> c_makers = [] {
        QHash<QString, PageMaker> m;
        const auto add = [&m](const char* prefix, std::initializer_list<const char*> codes, const PageMaker& make) {
            for (const char* code : codes)
                m.insert(QString::fromLatin1(prefix) + QString::fromLatin1(code), make);
        };
        const char* G = AbGeneralPanel::CLASS_PREFIX;
        add(G, {"010301", "010302", "012201", "030201", "030202", "030203", "030204", "040201", "040202", "040203"},
            maker<General010301>());
        add(G, {"013301", "013302", "013303", "050101", "050201", "060101", "060102", "060103", "060104", "060105",
                "060106", "060201"},
            maker<AbGeneralPanel>());
        add(G, {"010401", "020201", "020202", "020203", "070101"}, maker<General010401>());
        add(G, {"010501", "010502"}, maker<General010501>());
        add(G, {"020301"}, maker<General020301>());
        add(G, {"020501"}, maker<General020501>());

        const char* I = AbInkPanel::CLASS_PREFIX;
        add(I, {"010301", "010302", "012201", "013301", "013303", "020301", "040201", "040202", "040203", "050101",
                "050201", "060101", "060102", "060103", "060104", "060105", "060106", "060201"},
            maker<Ink040201>());
        add(I, {"010401", "020201", "020202", "020203", "070101"}, maker<Ink010401>());
        add(I, {"010501", "010502", "013302", "020501"}, maker<Ink010501>());
        add(I, {"030201", "030202", "030203", "030204"}, maker<Ink030201>());

        const char* M = AbMediaPanel::CLASS_PREFIX;
        add(M, {"010201"}, maker<Media010201>());
        add(M, {"010301", "010302", "010401", "012201", "020201", "020202", "020203", "020301", "050101", "050201",
                "070101"},
            maker<AbMediaPanel>());
        add(M, {"010501", "010502", "013301", "013302", "013303", "020501"}, maker<Media010501>());

        const char* H = AbHeaterPanel::CLASS_PREFIX;
        add(H, {"010301", "010302"}, maker<Heater010301>());
        add(H, {"010501", "010502", "013301", "013302", "013303", "020501"}, maker<Heater010501>());
        add(H, {"040201", "040202", "040203"}, maker<Heater040201>());
        return m;
    }();
    return c_makers;
}

QMutex c_lock;
std::unique_ptr<StatusPanelFactory> c_snglThis;

// Builds a made page; a page that fails to build is removed again.
AbStatusPanel* built(AbStatusPanel* page)
{
    try {
        page->build();
        return page;
    } catch (...) {
        delete page;
        throw;
    }
}

} // namespace

StatusPanelFactory& StatusPanelFactory::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new StatusPanelFactory());
    return *c_snglThis;
}

void StatusPanelFactory::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

QString StatusPanelFactory::getClassName(const char* prefix, const PrinterEnv& printer)
{
    return QString::fromLatin1(prefix) + printer.getCode() + printer.getSubCode();
}

bool StatusPanelFactory::isExistClass(const QString& className)
{
    return pageMakers().contains(className);
}

AbStatusPanel* StatusPanelFactory::_create(const char* prefix, const QString& name, IfStatusPanelParent* parent,
                                           QTabWidget* tab, AbPrnStatControler* stat, PortControler* port,
                                           const PrinterEnv& printer, std::shared_ptr<AbPropModel> model)
{
    try {
        PageMaker make;
        if (prefix == nullptr) {
            make = maker<VersionPanel>();
        } else {
            const QString className = getClassName(prefix, printer);
            make = pageMakers().value(className);
            if (!make)
                throw ClassNotFoundException(className);
        }
        return built(make(name, tab, parent, stat != nullptr ? stat->getStatus() : nullptr,
                          stat != nullptr ? stat->getSetupProperty() : nullptr, std::move(model),
                          port != nullptr ? port->getCurrentPortProperty() : nullptr));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

AbGeneralPanel* StatusPanelFactory::createGeneralPanel(const QString& name, IfStatusPanelParent* parent,
                                                       QTabWidget* tab, AbPrnStatControler* stat, PortControler* port,
                                                       const PrinterEnv& printer, std::shared_ptr<AbPropModel> model)
{
    return static_cast<AbGeneralPanel*>(
        _create(AbGeneralPanel::CLASS_PREFIX, name, parent, tab, stat, port, printer, std::move(model)));
}

AbMediaPanel* StatusPanelFactory::createMediaPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                                                   AbPrnStatControler* stat, PortControler* port,
                                                   const PrinterEnv& printer, std::shared_ptr<AbPropModel> model)
{
    return static_cast<AbMediaPanel*>(
        _create(AbMediaPanel::CLASS_PREFIX, name, parent, tab, stat, port, printer, std::move(model)));
}

AbInkPanel* StatusPanelFactory::createInkPanel(const QString& name, IfStatusPanelParent* parent, QTabWidget* tab,
                                               AbPrnStatControler* stat, PortControler* port,
                                               const PrinterEnv& printer, std::shared_ptr<AbPropModel> model)
{
    return static_cast<AbInkPanel*>(
        _create(AbInkPanel::CLASS_PREFIX, name, parent, tab, stat, port, printer, std::move(model)));
}

AbHeaterPanel* StatusPanelFactory::createHeaterPanel(const QString& name, IfStatusPanelParent* parent,
                                                     QTabWidget* tab, AbPrnStatControler* stat, PortControler* port,
                                                     const PrinterEnv& printer, std::shared_ptr<AbPropModel> model)
{
    return static_cast<AbHeaterPanel*>(
        _create(AbHeaterPanel::CLASS_PREFIX, name, parent, tab, stat, port, printer, std::move(model)));
}

VersionPanel* StatusPanelFactory::createVersionPanel(const QString& name, IfStatusPanelParent* parent,
                                                     QTabWidget* tab, AbPrnStatControler* stat, PortControler* port,
                                                     const PrinterEnv& printer, std::shared_ptr<AbPropModel> model)
{
    return static_cast<VersionPanel*>(_create(nullptr, name, parent, tab, stat, port, printer, std::move(model)));
}

} // namespace rip
