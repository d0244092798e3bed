/*
 * Keeps three things in step: the cut file name in the job's edit document, the item selected in
 * the combo box and the loaded set in i_propCut. A choice by the operator goes from the combo box
 * to the document and then to the loaded set, while forceDisp goes the other way, from the
 * document to the list. Each change of the loaded set is reported to the mediator, which passes it
 * on to the cut-line group. After the list is refilled, _selectList has to run to restore the
 * selection from the document.
 */
#include "rip/editor/cut/CutLineListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/adjust/CutControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/cut/CutLinePanel.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace rip {

using cutui::at;
using cutui::L;

CutLineListPanel::CutLineListPanel(CutLinePanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
    , i_ctlrCut(EditorControler::getInstance().getCutControler())
    , i_sNotExist(LiteralLocalizer::getInstance().getString(L(LTR_NOT_EXIST)))
{
    build();
    _initList();
    _setEnabled();
}

void CutLineListPanel::_createComponents()
{
    // An editable list: the operator types the name of a new set.
    cmn::StoppableComboBox* combo = ComboBoxFactory::getInstance().create(L(CMB_ADJ), this, 30);
    combo->setEditable(true);
    // Typed text does not become an item by itself; a name enters the list through _initList, once
    // the controller knows the set.
    combo->setInsertPolicy(QComboBox::NoInsert);
    i_mprCmp.addComponent(combo);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ADD), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
}

void CutLineListPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(i_mprCmp.getComponent(L(CMB_ADJ)), 1);
    row->addWidget(i_mprCmp.getComponent(L(BTN_ADD)));
    row->addWidget(i_mprCmp.getComponent(L(BTN_DEL)));
}

// Refills the list with the none item at index 0, which the other methods rely on when they test
// for index 0 or above 0. The listener is stopped so that clearing and adding do not count as a
// choice by the operator, which would overwrite the document's cut file.
void CutLineListPanel::_initList()
{
    auto* combo = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ADJ);
    combo->stopListener();
    combo->clear();
    combo->addItem(i_sNotExist);
    // The model's default set has the empty name: the none item already stands for it.
    if (i_ctlrCut != nullptr)
        for (const QString& name : i_ctlrCut->getPropertyIterator())
            if (!name.isEmpty())
                combo->addItem(name);
    combo->startListener();
}

// Gives the loaded set back to the controller by name and drops the panel's own pointer. Nothing
// is saved here; forcePropertyUpdate has to run first if changes are to be kept.
void CutLineListPanel::_release()
{
    if (i_propCut && i_ctlrCut != nullptr)
        i_ctlrCut->disposeProperty(i_propCut->getName());
    i_propCut.reset();
}

void CutLineListPanel::_selectList()
{
    auto* combo = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ADJ);
    combo->stopListener();
    const QString name = i_prmEdit ? i_prmEdit->getCutFile() : QString();
    int index = 0;
    if (!name.isEmpty()) {
        // MatchFixedString ignores case, so a document naming "film" selects the item "FILM". A
        // name that is not in the list falls back to the none item.
        index = combo->findText(name, Qt::MatchFixedString);
        if (index < 0)
            index = 0;
    }
    combo->setCurrentIndex(index);
    // With the none item selected no set may stay loaded. The name in the document is left as it
    // is.
    if (index == 0)
        _release();
    combo->startListener();
}

void CutLineListPanel::_setEnabled()
{
    cutui::enable(i_mprCmp, {CMB_ADJ, BTN_ADD}, i_prmEdit != nullptr);
    // Removing needs a loaded set as well as a document, so the button is off while the none item
    // is selected.
    cutui::enable(i_mprCmp, {BTN_DEL}, i_prmEdit != nullptr && i_propCut != nullptr);
}

void CutLineListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Only a different document releases the loaded set; setting the same one again keeps it and
    // just refills the list.
    if (edit != i_prmEdit) {
        i_prmEdit = edit;
        _release();
    }
    i_prmPrint = print;
    _initList();
}

// Selects first, because _selectList drops a loaded set that the list no longer offers; then loads
// the document's set if none is loaded. The report passes false, as CutLinePanel::forceDisp draws
// the group itself right afterwards.
void CutLineListPanel::forceDisp()
{
    _selectList();
    if (!i_propCut && i_prmEdit && i_ctlrCut != nullptr) {
        const QString name = i_prmEdit->getCutFile();
        if (!name.isEmpty() && at<cmn::StoppableComboBox>(i_mprCmp, CMB_ADJ)->currentIndex() > 0)
            i_propCut = i_ctlrCut->getProperty(name);
    }
    // A set whose file cannot be read has nothing to show or edit.
    i_mdtrCut->reportPropertySelectionChanged(AbTextProperty::readable(i_propCut), false);
    _setEnabled();
}

bool CutLineListPanel::forcePropertyUpdate()
{
    // Having no set loaded counts as success, as there is nothing to save.
    return !i_propCut || i_propCut->saveProperty();
}

void CutLineListPanel::forcePropertyDispose()
{
    _release();
}

void CutLineListPanel::_changeSelection()
{
    auto* combo = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ADJ);
    const int index = combo->currentIndex();
    if (index < 0 || !i_prmEdit)
        return;
    QString name = combo->itemText(index);
    // The text is compared as well as the index, without regard to case; _addProperty refuses this
    // text as a set name for the same reason.
    if (index == 0 || name.compare(i_sNotExist, Qt::CaseInsensitive) == 0)
        name = QString::fromLatin1("");
    i_prmEdit->setCutFile(name);
    _release();
    if (name.isEmpty() || i_ctlrCut == nullptr) {
        i_mdtrCut->reportPropertySelectionChanged(nullptr, true);
    } else {
        i_propCut = i_ctlrCut->getProperty(name);
        i_mdtrCut->reportPropertySelectionChanged(AbTextProperty::readable(i_propCut), true);
    }
    _setEnabled();
}

void CutLineListPanel::_addProperty()
{
    if (i_ctlrCut == nullptr || !i_prmEdit)
        return;
    EditorControler& editor = EditorControler::getInstance();
    const MsgLocalizer& messages = MsgLocalizer::getInstance();
    const QString name = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ADJ)->currentText();
    if (!i_ctlrCut->checkPropertyCount()) {
        editor.showAdvice(messages.getString(L(ADV_MAX_OVER)));
        return;
    }
    const bool exists = i_ctlrCut->isExistProperty(name);
    if (exists) {
        const QString question =
            MsgIssue::concat(messages.getFormatString(L(MSG_EXIST), name), messages.getString(L(MSG_OVERWRITE)));
        // 0 is the answer that goes on to overwrite. After any other answer the job is left with
        // no cut set at all, not with the one it had before.
        if (MsgIssue::infoYesNo(this, question) != 0) {
            i_prmEdit->setCutFile(QString::fromLatin1(""));
            _release();
            i_mdtrCut->reportPropertySelectionChanged(nullptr, true);
            _initList();
            _selectList();
            _setEnabled();
            return;
        }
    }
    cmn::STRING message;
    if (!i_ctlrCut->checkPropertyName(name, message)) {
        editor.showAdvice(message.getString());
        return;
    }
    if (name.compare(i_sNotExist, Qt::CaseInsensitive) == 0) {
        editor.showAdvice(messages.getString(L(ADV_CANT_USE)));
        return;
    }
    const std::shared_ptr<PropCut> set = i_ctlrCut->newProperty(name);
    if (!set)
        return;
    i_mdtrCut->reportNewPropertyCreated(set);
    // The previous set is still loaded and still named in the document here, so a failed save
    // leaves the job's choice alone. Only a name that did not exist before is taken out of the
    // controller again.
    if (!set->saveProperty()) {
        if (!exists)
            i_ctlrCut->removeProperty(name);
        return;
    }
    _release();
    i_propCut = set;
    i_mdtrCut->reportPropertySelectionChanged(set, true);
    // The document must hold the new name, and the list must contain it, before _selectList runs.
    // Otherwise that would fall back to the none item or select the former set, and on the none
    // item it would release the set just stored.
    i_prmEdit->setCutFile(set->getName());
    _initList();
    _selectList();
    _setEnabled();
}

void CutLineListPanel::_removeProperty()
{
    auto* combo = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ADJ);
    const int index = combo->currentIndex();
    if (index > 0 && i_ctlrCut != nullptr && i_prmEdit) {
        // The item's own text is used, not the edit field, so a half-typed name does not decide
        // what is removed.
        if (i_ctlrCut->removeProperty(combo->itemText(index))) {
            i_prmEdit->setCutFile(QString::fromLatin1(""));
            // A plain reset instead of _release, since the controller has already removed the set
            // and there is nothing left to dispose of by name.
            i_propCut.reset();
            i_mdtrCut->reportPropertySelectionChanged(nullptr, true);
            _initList();
            _selectList();
            _setEnabled();
            return;
        }
    }
    // Reached when nothing was removed; puts the selection back to what the document names.
    _selectList();
}

void CutLineListPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // Senders are told apart by object name. Exceptions end here, because they must not pass
    // through Qt's event delivery.
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (name == QLatin1String(CMB_ADJ))
            _changeSelection();
        else if (name == QLatin1String(BTN_ADD))
            _addProperty();
        else if (name == QLatin1String(BTN_DEL))
            _removeProperty();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
