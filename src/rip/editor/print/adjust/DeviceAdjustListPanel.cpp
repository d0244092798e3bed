/*
 * Keeps the list of adjustment sets in step with the print document and with the controller that
 * loads, creates and removes them. A selection, whether by click or from the document, ends in
 * _processSelection, which stores the name in the document, releases the set loaded before, loads
 * the new one and reports it to the mediator. Adding and removing change the controller first,
 * then refill the list and select again by the document's name. The document and the controller
 * can both be missing, in which case these operations do nothing.
 */
#include "rip/editor/print/adjust/DeviceAdjustListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/print/adjust/DeviceAdjustPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

DeviceAdjustListPanel::DeviceAdjustListPanel(DeviceAdjustPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrDev(mediator)
    , i_ctlrAdj(EditorControler::getInstance().getDeviceAdjustControler())
{
    build();
    // Has to follow build(), which creates the list widget filled here.
    _initList();
}

void DeviceAdjustListPanel::_createComponents()
{
    i_lstSets = ListPaneFactory::getInstance().create(L(LST_SETS), this, 6);
    i_mprCmp.addComponent(i_lstSets);
    i_btnRemove = ButtonFactory::getInstance().create(L(BTN_REMOVE), this);
    i_mprCmp.addComponent(i_btnRemove);
    i_txtName = TextFieldFactory::getInstance().create(L(TXT_NAME));
    i_mprCmp.addComponent(i_txtName);
    i_btnAdd = ButtonFactory::getInstance().create(L(BTN_ADD), this);
    i_mprCmp.addComponent(i_btnAdd);
}

void DeviceAdjustListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_lstSets, 0, 0, 1, 2);
    grid->addWidget(i_btnRemove, 1, 1, Qt::AlignRight);
    grid->addWidget(i_txtName, 2, 0);
    grid->addWidget(i_btnAdd, 2, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

void DeviceAdjustListPanel::_initList()
{
    cmn::StoppableList* list = i_lstSets->getList();
    // The listener is off while the rows are replaced, so that clearing and filling are not taken
    // for a choice by the user and do not load a set.
    list->stopListener();
    list->clear();
    if (i_ctlrAdj != nullptr)
        list->addItems(i_ctlrAdj->getPropertyIterator());
    list->startListener();
}

bool DeviceAdjustListPanel::_isRemovable() const
{
    return i_propAdj && i_propAdj->getBoolean(L(PropDeviceAdjust::REMOVABLE));
}

void DeviceAdjustListPanel::_setRemoveEnabled()
{
    i_btnRemove->setEnabled(_isRemovable());
}

void DeviceAdjustListPanel::forceDisp()
{
    if (!i_prmPrint || i_ctlrAdj == nullptr)
        return;
    // A document that names no set is given the default one, and the name is written into the
    // document itself, not just shown.
    if (i_prmPrint->getDeviceAdjustSet().isEmpty())
        i_prmPrint->setDeviceAdjustSet(i_ctlrAdj->getDefaultPropertyName());
    _selectDocumentSet();
}

void DeviceAdjustListPanel::_selectDocumentSet()
{
    const QString name = i_prmPrint->getDeviceAdjustSet();
    cmn::StoppableList* list = i_lstSets->getList();
    for (int i = 0; i < list->count(); ++i) {
        // Case is ignored, so a document naming "abc" finds the row "ABC"; _processSelection then
        // stores the row's spelling in the document.
        if (list->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            // Selecting the row that is already current would bring no selection event, so the set
            // is loaded by a direct call.
            if (list->getSelectedIndex() == i)
                _processSelection(list->item(i)->text());
            else
                list->setSelectedIndex(i);   // the selection event loads the set
            return;
        }
    }
    // Reached when no row carries the document's name: the highlight goes away without an event
    // and no set is loaded.
    list->stopListener();
    list->clearSelection();
    list->startListener();
}

void DeviceAdjustListPanel::_processSelection(const QString& name)
{
    if (i_ctlrAdj == nullptr || !i_prmPrint)
        return;
    // The document follows the selection even when the set turns out to be unreadable.
    i_prmPrint->setDeviceAdjustSet(name);
    // Going from "A" to "B" disposes "A" before "B" is loaded. Choosing "A" again, or "a",
    // disposes nothing, and on the first selection i_sLastProp is null, so there is nothing to
    // release.
    if (!i_sLastProp.isNull() && i_sLastProp.compare(name, Qt::CaseInsensitive) != 0)
        i_ctlrAdj->disposeProperty(i_sLastProp);
    i_sLastProp = name;
    i_propAdj = i_ctlrAdj->getProperty(name);
    // A set whose file cannot be read has nothing to show or edit.
    i_mdtrDev->reportPropertySelectionChanged(AbTextProperty::readable(i_propAdj));
    _setRemoveEnabled();
}

void DeviceAdjustListPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    try {
        if (source == i_btnAdd) {
            _addProperty();
        } else if (source == i_btnRemove) {
            _removeProperty();
        } else if (source == i_lstSets->getList() || source == i_lstSets) {
            const int index = i_lstSets->getList()->getSelectedIndex();
            // An index below 0 means that no row is selected; the loaded set is then kept.
            if (index >= 0)
                _processSelection(i_lstSets->getList()->item(index)->text());
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void DeviceAdjustListPanel::_addProperty()
{
    if (i_ctlrAdj == nullptr || !i_prmPrint)
        return;
    EditorControler& editor = EditorControler::getInstance();
    const MsgLocalizer& messages = MsgLocalizer::getInstance();
    // The count is checked before the name is looked at, so at the limit even overwriting an
    // existing set is refused.
    if (!i_ctlrAdj->checkPropertyCount()) {
        editor.showAdvice(messages.getString(L(MSG_MAX_OVER)));
        return;
    }
    const QString name = i_txtName->text();
    if (i_ctlrAdj->isReadonlyProperty(name)) {
        editor.showAdvice(messages.getString(L(MSG_CANT_USE)));
        return;
    }
    bool existed = false;
    // The name is compared without regard to case, so "Film" counts as existing when "film" is
    // listed, and the user is asked first.
    for (const QString& listed : i_ctlrAdj->getPropertyIterator())
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            existed = true;
    if (existed) {
        const QString text = messages.getFormatString(L(MSG_EXIST), QVariant(name)) + QLatin1Char('\n')
                             + messages.getString(L(MSG_OVERWRITE));
        // 0 is the answer that goes ahead; anything else leaves the existing set alone.
        if (MsgIssue::infoYesNo(this, text) != 0)
            return;
    }
    cmn::STRING refusal;
    if (!i_ctlrAdj->checkPropertyName(name, refusal)) {
        editor.showWarning(refusal.getString());
        return;
    }
    const std::shared_ptr<PropDeviceAdjust> created = i_ctlrAdj->newProperty(name);
    if (!created)
        return;
    // The tabs get the new set before it is saved, so that what they reflect into it reaches the
    // file.
    i_mdtrDev->reportNewPropertyCreated(created);
    if (!created->saveProperty()) {
        // The store forgets the set; a file it replaced stays as it was on disk.
        if (existed)
            i_ctlrAdj->disposeProperty(name);
        else
            i_ctlrAdj->removeProperty(name);
        if (!i_sLastProp.isNull() && i_sLastProp.compare(name, Qt::CaseInsensitive) == 0)
            i_propAdj = i_ctlrAdj->getProperty(i_sLastProp);
        return;
    }
    // The name is compared first because overwriting the selected set must not dispose the one
    // just created.
    if (!i_sLastProp.isNull() && i_sLastProp.compare(name, Qt::CaseInsensitive) != 0)
        i_ctlrAdj->disposeProperty(i_sLastProp);
    // i_sLastProp takes the new name before _selectDocumentSet runs; otherwise _processSelection
    // would dispose the earlier set a second time.
    i_sLastProp = name;
    i_propAdj = created;
    i_mdtrDev->reportPropertySelectionChanged(created);
    // Must come before _selectDocumentSet, which looks for the row by the name stored in the
    // document.
    i_prmPrint->setDeviceAdjustSet(name);
    _initList();
    _selectDocumentSet();
    _setRemoveEnabled();
}

void DeviceAdjustListPanel::_removeProperty()
{
    if (i_ctlrAdj == nullptr || !i_prmPrint || !_isRemovable())
        return;
    const QString name = i_prmPrint->getDeviceAdjustSet();
    // When removal fails, the document, the list and the loaded set all stay as they are.
    if (!i_ctlrAdj->removeProperty(name))
        return;
    const QString fallback = i_ctlrAdj->getDefaultPropertyName();
    i_prmPrint->setDeviceAdjustSet(fallback);
    // Set to the fallback at once, so that the selection below does not try to dispose the set
    // that was just removed.
    i_sLastProp = fallback;
    i_propAdj = i_ctlrAdj->getProperty(fallback);
    i_mdtrDev->reportPropertySelectionChanged(AbTextProperty::readable(i_propAdj));
    _initList();
    _selectDocumentSet();
    _setRemoveEnabled();
}

bool DeviceAdjustListPanel::forcePropertySave()
{
    // False both when no set is loaded and when saving fails.
    return i_propAdj && i_propAdj->saveProperty();
}

void DeviceAdjustListPanel::forcePropertyUpdate()
{
    // Sets that are not removable are passed over here, so this path does not write to them.
    if (_isRemovable())
        forcePropertySave();
}

void DeviceAdjustListPanel::forcePropertyDispose()
{
    if (_isRemovable() && i_ctlrAdj != nullptr && !i_sLastProp.isNull())
        i_ctlrAdj->disposeProperty(i_sLastProp);
}

} // namespace rip
