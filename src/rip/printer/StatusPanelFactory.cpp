#include "rip/printer/StatusPanelFactory.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/general/AbGeneralPanel.h"
#include "rip/printer/heater/AbHeaterPanel.h"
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

// A page of the base class, given its model's rows (or heaters) before it is built.
template <class Page, class Item>
PageMaker maker(void (Page::*set)(QList<Item>), std::initializer_list<Item> items)
{
    return [set, list = QList<Item>(items)](const QString& name, QTabWidget* tab, IfStatusPanelParent* parent,
                                            AbPrnStat* status, AbPropPrnSetup* setup,
                                            std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port) {
        auto* page = new Page(name, tab, parent, status, setup, std::move(model), std::move(port));
        (page->*set)(list);
        return page;
    };
}

PageMaker general(std::initializer_list<AbGeneralPanel::ModelRow> rows)
{
    return maker(&AbGeneralPanel::setModelRows, rows);
}

PageMaker heater(std::initializer_list<int> heaters)
{
    return maker(&AbHeaterPanel::setHeaters, heaters);
}

// The page classes of the models. A row is a page class (named by its kind's prefix and the
// code of the model it was written for, or a base class), how it is made, and the models whose
// page of that kind is made as it: "General" + "010302" is made as General010301. A model
// missing from a kind's rows has no page of that kind.
struct PageRow
{
    const char* prefix;
    const char* className;
    PageMaker make;
    std::initializer_list<const char*> codes;
};

const QHash<QString, PageMaker>& pageMakers()
{
    using Row = AbGeneralPanel::ModelRow;
    const char* G = AbGeneralPanel::CLASS_PREFIX;
    const char* I = AbInkPanel::CLASS_PREFIX;
    const char* M = AbMediaPanel::CLASS_PREFIX;
    const char* H = AbHeaterPanel::CLASS_PREFIX;
    const int PRE = AbHeaterPanel::IDX_PRE;
    const int PRN = AbHeaterPanel::IDX_PRN;
    const int AFT = AbHeaterPanel::IDX_AFT;
    const int EXT = AbHeaterPanel::IDX_EXT;
    static const QHash<QString, PageMaker> c_makers = [&] {
        const PageRow rows[] = {
            {G, "General010301", general({Row::WIPING, Row::RUBBING}),
             {"010301", "010302", "012201", "030201", "030202", "030203", "030204", "040201", "040202", "040203"}},
            {G, "AbGeneralPanel", general({}),
             {"013301", "013302", "013303", "050101", "050201", "060101", "060102", "060103", "060104", "060105",
              "060106", "060201"}},
            {G, "General010401", general({Row::HEAD_GAP}), {"010401", "020201", "020202", "020203", "070101"}},
            {G, "General010501", general({Row::PRINTING_GAP}), {"010501", "010502"}},
            {G, "General020301", general({Row::HEAD_GAP, Row::WIPING, Row::RUBBING}), {"020301"}},
            {G, "General020501", general({Row::HEAD_GAP, Row::WIPING}), {"020501"}},

            {I, "Ink040201", maker<Ink040201>(),
             {"010301", "010302", "012201", "013301", "013303", "020301", "040201", "040202", "040203", "050101",
              "050201", "060101", "060102", "060103", "060104", "060105", "060106", "060201"}},
            {I, "Ink010401", maker<Ink010401>(), {"010401", "020201", "020202", "020203", "070101"}},
            {I, "Ink010501", maker<Ink010501>(), {"010501", "010502", "013302", "020501"}},
            {I, "Ink030201", maker<Ink030201>(), {"030201", "030202", "030203", "030204"}},

            {M, "Media010201", maker<Media010201>(), {"010201"}},
            {M, "AbMediaPanel", maker<AbMediaPanel>(),
             {"010301", "010302", "010401", "012201", "020201", "020202", "020203", "020301", "050101", "050201",
              "070101"}},
            {M, "Media010501", maker<Media010501>(), {"010501", "010502", "013301", "013302", "013303", "020501"}},

            {H, "Heater010301", heater({PRE, PRN}), {"010301", "010302"}},
            {H, "Heater010501", heater({PRE, PRN, AFT, EXT}),
             {"010501", "010502", "013301", "013302", "013303", "020501"}},
            {H, "Heater040201", heater({PRN}), {"040201", "040202", "040203"}},
        };
        QHash<QString, PageMaker> m;
        for (const PageRow& row : rows)
            for (const char* code : row.codes)
                m.insert(QString::fromLatin1(row.prefix) + QString::fromLatin1(code), row.make);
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
