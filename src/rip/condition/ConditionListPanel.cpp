/*
 * Shows the condition names and lets the user select, add and remove conditions through the store.
 * Events arrive in update(), which sends each to its step; a selection loads the condition into
 * i_propCnd and reports it to the window. Adding and removing give runChange two functions, the
 * first working on the store and the second bringing the window and this panel's members up to
 * date. forceDisp refills the list and finds the row again by the name of i_propCnd, while
 * i_sLastCnd remembers which property to dispose of at the next selection.
 */
#include "rip/condition/ConditionListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlPrint.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QStyle>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Call this only from inside a catch block, since the handler works on the exception being handled
// at that moment.
void handled()
{
    SimpleExceptionHandler::getInstance().handleCurrentException();
}

} // namespace

ConditionListPanel::ConditionListPanel(AbConditionWindow* window, const QString& name,
                                       AbEditableConditionControler* store)
    : AbMappablePanel(name)
    , i_mdtrRoot(window)
    , i_ctlrCnd(store)
{
    // Has to come first: the two calls after it use the list and the buttons made in
    // _createComponents.
    build();
    _initList();
    _setEnabled();
}

void ConditionListPanel::_createComponents()
{
    i_lstCnd = ListPaneFactory::getInstance().create(L(LST_CND), this, LIST_ROWS);
    // The list fills the height the panel has, whatever its visible rows.
    i_lstCnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    getList()->setMaximumHeight(QWIDGETSIZE_MAX);
    getList()->setSelectionMode(QAbstractItemView::SingleSelection);
    getList()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    getList()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    i_btnRemove = ButtonFactory::getInstance().create(L(BTN_REMOVE), this);
    // Enter in the name field does nothing: the field has no observer.
    i_txtName = TextFieldFactory::getInstance().create(L(TXT_NAME));
    // Room for sixteen characters of a name typed to register, so that it can be read whole;
    // the divider cannot cut the list side below it.
    i_txtName->setMinimumWidth(16 * i_txtName->fontMetrics().averageCharWidth()
                               + 2 * i_txtName->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, i_txtName) + 4);
    i_btnAdd = ButtonFactory::getInstance().create(L(BTN_ADD), this);
    // The element type is spelled out because the pointers have different types, from which a bare
    // braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{i_lstCnd, i_btnRemove, i_txtName, i_btnAdd})
        i_mprCmp.addComponent(w);
}

void ConditionListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    // The list spans both columns. Column 0 takes the spare width, so the name field grows with
    // the panel while the add button keeps its size.
    grid->addWidget(i_lstCnd, 0, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->addWidget(i_btnRemove, 1, 1, Qt::AlignRight);
    grid->addWidget(i_txtName, 2, 0);
    grid->addWidget(i_btnAdd, 2, 1);
    grid->setColumnStretch(0, 1);
}

cmn::StoppableList* ConditionListPanel::getList() const
{
    return i_lstCnd ? i_lstCnd->getList() : nullptr;
}

// ----- display -----

void ConditionListPanel::forceDisp()
{
    // The order matters: the row is searched in the refilled list, and the buttons come last
    // because selecting a row can replace i_propCnd, on which they depend.
    _initList();
    _selectList();
    _setEnabled();
}

void ConditionListPanel::_initList()
{
    cmn::StoppableList* list = getList();
    // With the listener stopped, clearing and filling the list do not run the selection step,
    // which would otherwise dispose of and load conditions halfway through the refill.
    list->stopListener();
    list->clear();
    if (i_ctlrCnd != nullptr)
        list->addItems(i_ctlrCnd->enumAllCondition());
    list->startListener();
}

void ConditionListPanel::_selectList()
{
    if (!i_propCnd)
        return;
    cmn::StoppableList* list = getList();
    const QString name = i_propCnd->getName();
    // Letter case is ignored, so a condition named "Photo" finds a row reading "PHOTO". When no
    // row matches, nothing is selected and i_propCnd stays as it is.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            // The listener runs: the selection step takes the condition anew.
            list->setSelectedIndex(i);
            return;
        }
    }
}

void ConditionListPanel::_setEnabled()
{
    // A hot folder change locks both buttons. Removing also needs a target condition whose
    // property marks it as removable.
    const bool changing = AppStat::getInstance().isHotFolderChanging();
    const bool removable = i_propCnd && i_propCnd->getBoolean(L(PropCondition::REMOVABLE));
    i_btnRemove->setEnabled(!changing && removable);
    i_btnAdd->setEnabled(!changing);
}

void ConditionListPanel::forcePropertyUpdate()
{
    if (i_propCnd)
        i_propCnd->saveProperty();
}

void ConditionListPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // Exceptions from the steps end here, so none travels back into the event delivery that called
    // this method.
    try {
        if (source == nullptr)
            return;
        if ((source == getList() || source == i_lstCnd) && event.getType() == cmn::ComponentEvent::ValueChanged)
            _processSelectionChanged();
        else if (source == i_btnRemove && event.getType() == cmn::ComponentEvent::ActionPerformed)
            _processRemove();
        else if (source == i_btnAdd && event.getType() == cmn::ComponentEvent::ActionPerformed)
            _processAdd();
    } catch (...) {
        handled();
    }
}

QString ConditionListPanel::_format(const char* key, const QString& name) const
{
    return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(name));
}

// ----- selection -----

void ConditionListPanel::_processSelectionChanged()
{
    cmn::StoppableList* list = getList();
    const int index = list->getSelectedIndex();
    // A cleared selection keeps the target and the buttons.
    if (index < 0 || i_ctlrCnd == nullptr)
        return;
    const QString name = list->item(index)->text();
    // The old property is given up before the new one is fetched, even when both names are equal.
    // After a refill the same condition is therefore fetched again from the store. A null name
    // means that no condition has been taken yet.
    if (!i_sLastCnd.isNull())
        i_ctlrCnd->disposeProperty(i_sLastCnd);
    i_sLastCnd = name;
    i_propCnd = i_ctlrCnd->getProperty(name);
    if (i_propCnd) {
        const std::shared_ptr<XmlPrint> print = i_propCnd->getPrintParam();
        // A missing profile only brings a warning. The condition still becomes the target, and
        // ConditionPropGroup::isAppliable then keeps its settings from being applied.
        if (!print || !print->isExistProfile(i_ctlrCnd->getMethod()))
            i_ctlrCnd->showWarning(_format(MSG_NO_PROFILE, name));
    }
    // Also reported when the store returned no property, so the window does not go on with the
    // previous condition.
    i_mdtrRoot->reportConditionSelectionChanged(i_propCnd);
    _setEnabled();
}

// ----- adding -----

bool ConditionListPanel::_isExisting(const QString& name)
{
    // Folders, shares and queues of conditions whose names differ only in case collide.
    if (i_ctlrCnd->isExistCondition(name))
        return true;
    // Catches what the store's own test let through: with "Photo" in the list, "PHOTO" is refused
    // as well.
    for (const QString& existing : i_ctlrCnd->enumAllCondition())
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ConditionListPanel::_processAdd()
{
    if (i_ctlrCnd == nullptr || AppStat::getInstance().isHotFolderChanging())
        return;
    // As typed: the store's name check guards folder, share and queue names.
    const QString name = i_txtName->text();
    // The checks run from the number of conditions to duplicates to the rules for names, and the
    // first that fails shows its message and ends the step.
    if (!i_ctlrCnd->checkConditionCount()) {
        i_mdtrRoot->showAdvice(MsgLocalizer::getInstance().getString(L(MSG_MAX_OVER)));
        return;
    }
    // An empty name skips the duplicate test and goes on to checkConditionName, which judges it.
    if (!name.isEmpty() && _isExisting(name)) {
        i_mdtrRoot->showAdvice(MsgLocalizer::getInstance().getString(L(MSG_EXIST)));
        return;
    }
    cmn::STRING message;
    if (!i_ctlrCnd->checkConditionName(name, message)) {
        i_mdtrRoot->showWarning(message.getString());
        return;
    }
    // Carries the results from the first function to the second. Both hold the shared pointer by
    // value, so it outlives this method, which may return before they run.
    struct Outcome
    {
        bool added = false;
        bool saved = false;
        std::shared_ptr<PropCondition> condition;
    };
    auto outcome = std::make_shared<Outcome>();
    AbEditableConditionControler* store = i_ctlrCnd;
    QWidget* guidance = i_mdtrRoot->getGuidance();
    i_mdtrRoot->runChange(
        this,
        [store, guidance, name, outcome, this] {
            store->showQuietInfo(_format(MSG_CREATE, name));
            outcome->added = store->addCondition(name, true, guidance);
            // Adding counts as successful only if the property can also be fetched; otherwise
            // added is set back to false and the second function does nothing.
            outcome->condition = outcome->added ? store->getProperty(name) : nullptr;
            if (outcome->added && outcome->condition) {
                store->showInfo(_format(MSG_CREATED, name));
                outcome->saved = outcome->condition->saveProperty();
            } else {
                outcome->added = false;
                store->showWarning(_format(MSG_CREATE_FAILED, name));
            }
        },
        [this, name, outcome] {
            if (!outcome->added)
                return;
            // A condition that was created but could not be saved is still reported to the window,
            // yet it does not become the target here, and the earlier one stays.
            i_mdtrRoot->reportNewConditionCreated(outcome->condition);
            if (!outcome->saved)
                return;
            // The refill that ends the change selects the new condition.
            if (!i_sLastCnd.isNull())
                i_ctlrCnd->disposeProperty(i_sLastCnd);
            i_sLastCnd = name;
            i_propCnd = outcome->condition;
        });
}

// ----- removing -----

void ConditionListPanel::_processRemove()
{
    if (i_ctlrCnd == nullptr || !i_propCnd || AppStat::getInstance().isHotFolderChanging())
        return;
    // The target condition (the list's selection may have been cleared since).
    const QString name = i_propCnd->getName();
    AbEditableConditionControler* store = i_ctlrCnd;
    QWidget* guidance = i_mdtrRoot->getGuidance();
    // The name was copied above because the target is given up here, before the removal starts.
    // The refill at the end then has no name to look for and selects nothing.
    i_propCnd.reset();
    i_mdtrRoot->runChange(
        this,
        [store, guidance, name, this] {
            store->showQuietInfo(_format(MSG_REMOVE, name));
            if (store->removeCondition(name, guidance))
                store->showInfo(_format(MSG_REMOVED, name));
            else
                store->showWarning(_format(MSG_REMOVE_FAILED, name));
        },
        [this] { i_mdtrRoot->reportConditionSelectionChanged(nullptr); });
}

} // namespace rip
