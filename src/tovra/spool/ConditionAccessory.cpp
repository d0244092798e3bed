/*
 * Lets the operator pick printer, method and condition in a chain where one choice refills the
 * next list. _initPrinter selects a printer, update takes that over and calls _initMethod, and the
 * method selected there leads through update to _initCondition. fill stops a list's listener
 * during refilling; choose starts it again before selecting, which is what carries the chain on.
 * The condition list ends the chain and is selected with its listener still off. The printer name
 * lives in a static shared by all instances, while method and conditions are remembered in
 * PropAppValue.
 */
#include "tovra/spool/ConditionAccessory.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropAppValue.h"
#include "rip/ui/ComponentFactory.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tovra {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Fills a list with its listener stopped; the entries put in before a failure stay.
void fill(cmn::StoppableList* list, const std::function<void()>& entries)
{
    // The listener is still stopped on return, even after a failure. The caller has to start it
    // again, as choose and _initCondition do, or the list stays deaf to the operator.
    list->stopListener();
    list->clear();
    try {
        entries();
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// Selects the row so that the choice reaches the observer like the operator's.
void choose(cmn::StoppableList* list, int row)
{
    // Started before the selection, as a selection made while it is stopped would not reach
    // update. Row -1 or an empty list only restarts the listener.
    list->startListener();
    if (row >= 0 && row < list->count())
        list->setSelectedIndex(row);
}

// The text of the selected entry; a null text when none is selected.
QString selectedText(const cmn::StoppableList* list)
{
    // Without a selection the index matches no item, and callers tell that case by isNull, not by
    // an empty text.
    const QListWidgetItem* item = list->item(list->getSelectedIndex());
    return item != nullptr ? item->text() : QString();
}

} // namespace

// Null until a printer is chosen or set, and kept between accessories so that the next one opens
// on the same printer.
QString ConditionAccessory::c_sCurPrn;

ConditionAccessory::ConditionAccessory(rip::FileChooser* chooser)
    : AbConditionAccessory(chooser)
{
}

QString ConditionAccessory::getCurrentPrinterName()
{
    return c_sCurPrn;
}

void ConditionAccessory::setCurrentPrinterName(const QString& name)
{
    c_sCurPrn = name;
}

void ConditionAccessory::_initConcrete()
{
    i_sPrn_m.clear();
}

void ConditionAccessory::_buildPanel()
{
    // The base builds first, because _initPrinter needs the list made in _createComponents. Its
    // selection then fills the method and condition lists through update.
    AbConditionAccessory::_buildPanel();
    _initPrinter();
    _initFileFilter();
    _initForceCopy();
}

void ConditionAccessory::_createComponents()
{
    AbConditionAccessory::_createComponents();
    i_mprCmp.addComponent(rip::LabelFactory::getInstance().create(L(LBL_PRINTER)));
    i_mprCmp.addComponent(rip::ListPaneFactory::getInstance().create(L(LST_PRINTER), this, LIST_ROWS));
}

void ConditionAccessory::_layoutComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 10, 5, 0);
    layout->setSpacing(2);
    // Top to bottom order of the panel. The method and condition components are looked up by name
    // like the printer's, so they must be in the map by now.
    const char* rows[] = {LBL_PRINTER, LST_PRINTER, LBL_METHOD, CMB_METHOD, LBL_CONDITION, CMB_CONDITION};
    for (const char* name : rows) {
        QWidget* component = i_mprCmp.getComponent(L(name));
        layout->addWidget(component);
        // The gap goes after a list only, which keeps a label close to the list it heads.
        if (dynamic_cast<cmn::ListPane*>(component) != nullptr)
            layout->addSpacing(6);
    }
    layout->addWidget(i_mprCmp.getComponent(L(CHK_COPY)));
    layout->addStretch(1);
}

cmn::ListPane* ConditionAccessory::_getPrinterPane() const
{
    return dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_PRINTER)));
}

void ConditionAccessory::update(QObject* source, const cmn::ComponentEvent& event)
{
    const QString name = source != nullptr ? source->objectName() : QString();
    if (name == L(LST_PRINTER)) {
        const QString printer = selectedText(_getPrinterPane()->getList());
        // A cleared selection leaves the current printer and the lists below it unchanged.
        if (printer.isNull())
            return;
        c_sCurPrn = printer;
        // Number and properties are set before _initMethod, which reads the properties to decide
        // on the methods; the number is used later to find the condition store. Without a model
        // controler they become -1 and null.
        i_nmPrn = i_ctlrModel != nullptr ? i_ctlrModel->getPrinterNo(c_sCurPrn) : -1;
        i_propModel = i_ctlrModel != nullptr ? i_ctlrModel->getModelProperty(i_nmPrn) : nullptr;
        _initMethod();
    } else if (name == L(CMB_METHOD)) {
        const QString method = selectedText(_getMethodPane()->getList());
        // Covers both no selection (a null text) and a text that the last _initMethod did not
        // enter.
        if (!i_lstMethod_m.contains(method))
            return;
        // The index must be current before the two calls below, since _getConditionKey and the
        // condition store depend on it.
        i_idxMethod = i_lstMethod_m.value(method);
        rip::PropAppValue::getInstance().set(L(rip::PropAppValue::METHOD), i_idxMethod);
        _initCondition();
        _initFileFilter();
    } else {
        AbConditionAccessory::update(source, event);
    }
}

void ConditionAccessory::_initPrinter()
{
    cmn::StoppableList* list = _getPrinterPane()->getList();
    fill(list, [this, list] {
        if (i_ctlrModel == nullptr)
            return;
        for (const int printerNo : i_ctlrModel->getPrinterNoIterator()) {
            const std::shared_ptr<rip::PrinterEnv> printer = i_ctlrModel->getPrinter(printerNo);
            // A number without a printer is left out of the list, so a row position need not equal
            // the position in the iterator.
            if (!printer)
                continue;
            list->addItem(printer->getPrinterName());
            i_sPrn_m.insert(printer->getPrinterName(), printerNo);
        }
    });
    // The remembered name wins if it is still listed, otherwise the first row. With rows A and B,
    // a remembered B gives row 1; a remembered C gives row 0 and c_sCurPrn becomes A. An empty
    // list keeps row -1, nothing is selected and the remembered name stays.
    int row = -1;
    if (!c_sCurPrn.isNull()) {
        const QList<QListWidgetItem*> found = list->findItems(c_sCurPrn, Qt::MatchExactly);
        if (!found.isEmpty())
            row = list->row(found.first());
    }
    if (row < 0 && list->count() > 0) {
        row = 0;
        c_sCurPrn = list->item(0)->text();
    }
    choose(list, row);
}

void ConditionAccessory::_initMethod()
{
    cmn::StoppableList* list = _getMethodPane()->getList();
    i_lstMethod_m.clear();
    fill(list, [this, list] {
        // Two entries for a printer without separation, four for one with it. Missing properties
        // count as no separation.
        QList<qint32> methods{rip::MethodLiteral::IDX_COLOR};
        if (i_propModel && i_propModel->isSeparationable())
            methods << rip::MethodLiteral::IDX_APP_SEP << rip::MethodLiteral::IDX_RIP_SEP;
        methods << rip::MethodLiteral::IDX_VXL;
        for (const qint32 method : methods) {
            const QString name = rip::MethodLiteral::getMethodName(method);
            list->addItem(name);
            i_lstMethod_m.insert(name, method);
        }
    });
    // Keeps the method across a change of printer where the new one offers it. If IDX_RIP_SEP was
    // chosen and the new printer has no separation, no row matches and row 0, the color method, is
    // taken. The -1 stands for a text without an entry in the map.
    int row = 0;
    for (int i = 0; i < list->count(); ++i) {
        if (i_lstMethod_m.value(list->item(i)->text(), -1) == i_idxMethod) {
            row = i;
            break;
        }
    }
    choose(list, row);
}

const char* ConditionAccessory::_getConditionKey() const
{
    switch (i_idxMethod) {
    case rip::MethodLiteral::IDX_COLOR:
        return rip::PropAppValue::CONDITION_CL;
    case rip::MethodLiteral::IDX_APP_SEP:
        return rip::PropAppValue::CONDITION_AP;
    case rip::MethodLiteral::IDX_RIP_SEP:
        return rip::PropAppValue::CONDITION_RP;
    // IDX_VXL comes here: it has no conditions, and null tells the callers to neither list nor
    // store any.
    default:
        return nullptr;
    }
}

void ConditionAccessory::_initCondition()
{
    cmn::StoppableList* list = _getConditionPane()->getList();
    const char* key = _getConditionKey();
    fill(list, [this, list, key] {
        if (key == nullptr)
            return;
        if (rip::AbConditionControler* store = rip::ClassUtil::getConditionControlerInstance(i_nmPrn, i_idxMethod))
            list->addItems(store->enumAllCondition());
    });
    if (key == nullptr || list->count() == 0) {
        // No condition to spool under: the printer-data method needs none, an editable method
        // whose printer has none has none.
        i_sCondition = QString();
        // Nothing is selected, yet the listener must run again, since fill left it stopped.
        list->startListener();
        return;
    }
    const QString remembered = rip::PropAppValue::getInstance().getString(L(key));
    // The first condition is the fallback when nothing is remembered or the remembered one is no
    // longer in the store.
    int row = 0;
    const QList<QListWidgetItem*> found = list->findItems(remembered, Qt::MatchExactly);
    if (!remembered.isEmpty() && !found.isEmpty())
        row = list->row(found.first());
    list->setSelectedIndex(row);
    // Called directly because the listener is still stopped and the selection above isn't
    // reported. Starting the listener last keeps this selection from being handled twice.
    _updateCurrentCondition();
    list->startListener();
}

void ConditionAccessory::_updateCurrentCondition()
{
    i_sCondition = selectedText(_getConditionPane()->getList());
    // Stored under the method's own key, so the color method and the two separation methods
    // remember their conditions separately. A null text is not stored, which preserves the
    // condition remembered before.
    if (const char* key = _getConditionKey(); key != nullptr && !i_sCondition.isNull())
        rip::PropAppValue::getInstance().set(L(key), i_sCondition);
}

} // namespace tovra
