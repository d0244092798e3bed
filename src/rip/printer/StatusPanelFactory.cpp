/*
 * Turns a page kind and a printer's model into a built status page through two tables. pageClasses
 * maps page class names to makers; pageMakers, filled from it and the PrinterModels rows, maps a
 * name such as General010302 to the maker its row chose. The create methods pass their kind's
 * prefix to _create, which composes the name, fetches the maker, constructs the page and has built
 * finish it. Failures along that path reach one catch block, which reports them and gives null.
 * The tables are made on first use and stay unchanged afterwards.
 */
#include "rip/printer/StatusPanelFactory.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/PrinterModels.h"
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

// Fixes the concrete page type behind the common PageMaker signature, so one table can hold makers
// for different classes. A maker takes tab before parent, as the page constructors do, whereas the
// create methods take parent before tab.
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
    // The items are copied into a QList because an initializer_list does not own its elements, and
    // the maker lives on in a static table.
    return [set, list = QList<Item>(items)](const QString& name, QTabWidget* tab, IfStatusPanelParent* parent,
                                            AbPrnStat* status, AbPropPrnSetup* setup,
                                            std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port) {
        auto* page = new Page(name, tab, parent, status, setup, std::move(model), std::move(port));
        (page->*set)(list);
        // Handed back unbuilt: AbGeneralPanel reads its rows in _createComponents, so the setter
        // has to run before that.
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

// The page classes by name: the classes with behaviour of their own, and the base classes
// that a model's page is made as when its rows (or heaters) are all it has of its own. Which
// class makes which model's page is the model's row in PrinterModels: "General" + "010302" is
// made as General010301.
const QHash<QString, PageMaker>& pageClasses()
{
    using Row = AbGeneralPanel::ModelRow;
    const int PRE = AbHeaterPanel::IDX_PRE;
    const int PRN = AbHeaterPanel::IDX_PRN;
    const int AFT = AbHeaterPanel::IDX_AFT;
    const int EXT = AbHeaterPanel::IDX_EXT;
    // The keys have to match the class names in PrinterModels letter for letter, since an unknown
    // name yields no page. Rows are added in the order listed: General020301 asks for the head
    // gap, then wiping and rubbing, and AbGeneralPanel adds the last two only for an
    // administrator. VersionPanel is absent because _create makes it without a lookup.
    static const QHash<QString, PageMaker> c_classes{
        {QStringLiteral("AbGeneralPanel"), general({})},
        {QStringLiteral("General010301"), general({Row::WIPING, Row::RUBBING})},
        {QStringLiteral("General010401"), general({Row::HEAD_GAP})},
        {QStringLiteral("General010501"), general({Row::PRINTING_GAP})},
        {QStringLiteral("General020301"), general({Row::HEAD_GAP, Row::WIPING, Row::RUBBING})},
        {QStringLiteral("General020501"), general({Row::HEAD_GAP, Row::WIPING})},
        {QStringLiteral("Ink010401"), maker<Ink010401>()},
        {QStringLiteral("Ink010501"), maker<Ink010501>()},
        {QStringLiteral("Ink030201"), maker<Ink030201>()},
        {QStringLiteral("Ink040201"), maker<Ink040201>()},
        {QStringLiteral("AbMediaPanel"), maker<AbMediaPanel>()},
        {QStringLiteral("Media010201"), maker<Media010201>()},
        {QStringLiteral("Media010501"), maker<Media010501>()},
        {QStringLiteral("Heater010301"), heater({PRE, PRN})},
        {QStringLiteral("Heater010501"), heater({PRE, PRN, AFT, EXT})},
        {QStringLiteral("Heater040201"), heater({PRN})},
    };
    return c_classes;
}

// The page makers by the class name of a model's page ("General010302"). A page class the model
// table names that is not one of the page classes makes no page.
const QHash<QString, PageMaker>& pageMakers()
{
    // Filled by the lambda on the first lookup; C++ makes other threads wait while a
    // function-local static is being initialised.
    static const QHash<QString, PageMaker> c_makers = [] {
        QHash<QString, PageMaker> m;
        const auto add = [&m](const char* prefix, const QString& model, const char* pageClass) {
            // A null pageClass gives an empty maker, and so does value for a name not in
            // pageClasses, so the test below covers both. For model 010302 with the page class
            // General010301, the entry General010302 gets a copy of the maker with the wiping and
            // rubbing rows.
            const PageMaker make = pageClass ? pageClasses().value(QString::fromLatin1(pageClass)) : PageMaker();
            if (make)
                m.insert(QString::fromLatin1(prefix) + model, make);
        };
        for (const PrinterModels::Row& row : PrinterModels::getRows()) {
            // The key has to equal code plus sub code, the form getClassName composes, or the
            // lookup in _create misses.
            const QString model = row.getKey();
            add(AbGeneralPanel::CLASS_PREFIX, model, row.pages.general);
            add(AbInkPanel::CLASS_PREFIX, model, row.pages.ink);
            add(AbMediaPanel::CLASS_PREFIX, model, row.pages.media);
            add(AbHeaterPanel::CLASS_PREFIX, model, row.pages.heater);
        }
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
        // The caller never receives the pointer when build throws, so the page has to be deleted
        // here before the exception goes on to _create.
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

// Looks among the composed names, not among the C++ classes: General010302 is found when its model
// row names a known page class, even though the page made for it is an AbGeneralPanel.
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
        // The null prefix stands for the version page, which is the same class for every model and
        // so needs no table entry.
        if (prefix == nullptr) {
            make = maker<VersionPanel>();
        } else {
            const QString className = getClassName(prefix, printer);
            make = pageMakers().value(className);
            // Thrown inside the try block, so a model without this page kind takes the same way
            // out as a failed construction: reported, then null.
            if (!make)
                throw ClassNotFoundException(className);
        }
        // Either controller may be null; the page then gets null for the record and setup, or for
        // the port set.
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
    // The unchecked cast holds only if the general column of PrinterModels names classes derived
    // from AbGeneralPanel; the media, ink and heater casts below depend on their columns in the
    // same way. Null stays null through the cast.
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
