/*
 * Shows the stored print-area presets and lets the operator select, add and delete them. The
 * document holds only a preset name; _selectDocument finds it in the list and _selectionChanged
 * fetches the preset and reports it to the tab. i_sLastProp and i_propArea hold the name and
 * object of the preset in use and have to change together, because the name decides what is
 * disposed at the next switch. Adding and deleting end by refilling the list and selecting from
 * the document again.
 */
#include "rip/editor/area/AreaListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbPrintAreaPanel.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/ui/ComponentFactory.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString msg(const char* key)
{
    return MsgLocalizer::getInstance().getString(L(key));
}

} // namespace

AreaListPanel::AreaListPanel(AbPrintAreaPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrArea(mediator)
    , i_ctlrArea(EditorControler::getInstance().getPrintAreaControler())
{
}

void AreaListPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_AREA)));
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_AREA), this, VISIBLE_ROWS));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
    i_mprCmp.addComponent(TextFieldFactory::getInstance().create(L(TXT_FILE)));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ADD), this));
    // Comes after the list is registered, because _fillList looks it up by name.
    _fillList();
}

void AreaListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    const auto at = [this](const char* n) { return i_mprCmp.getComponent(L(n)); };
    grid->addWidget(at(LBL_AREA), 0, 0, 1, 2);
    grid->addWidget(at(LST_AREA), 1, 0, 1, 2);
    grid->addWidget(at(BTN_DEL), 2, 1, Qt::AlignRight);
    grid->addWidget(at(TXT_FILE), 3, 0);
    grid->addWidget(at(BTN_ADD), 3, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

cmn::StoppableList* AreaListPanel::getList() const
{
    auto* pane = dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_AREA)));
    return pane ? pane->getList() : nullptr;
}

void AreaListPanel::_fillList()
{
    cmn::StoppableList* list = getList();
    if (list == nullptr)
        return;
    // Clearing and filling would otherwise reach update() as selections by the operator and
    // rewrite the document's preset name. The list is left without a selection, which callers
    // restore through _selectDocument.
    list->stopListener();
    list->clear();
    if (i_ctlrArea != nullptr)
        list->addItems(i_ctlrArea->getPropertyIterator());
    list->startListener();
}

void AreaListPanel::forceDisp()
{
    _selectDocument();
}

void AreaListPanel::_selectDocument()
{
    if (!i_prmArea || i_ctlrArea == nullptr)
        return;
    // A document that names no preset gets the default's name written into it, even if the list
    // does not contain that name.
    if (i_prmArea->getPrintAreaName().isEmpty())
        i_prmArea->setPrintAreaName(i_ctlrArea->getDefaultPropertyName());
    const QString name = i_prmArea->getPrintAreaName();
    cmn::StoppableList* list = getList();
    for (int i = 0; i < list->count(); ++i) {
        // Letter case is ignored, so a document naming "a4" finds the entry "A4";
        // _selectionChanged then stores the list's spelling in the document. With no match,
        // selection and preset stay as they are.
        if (list->item(i)->text().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (list->getSelectedIndex() != i) {
            // The listener is off so that the selection is handled once, by the direct call below,
            // and not again through update().
            list->stopListener();
            list->setSelectedIndex(i);
            list->startListener();
            // A preset just made the selected one needs no second selection.
            if (!(i_propArea && i_sLastProp == list->item(i)->text()))
                _selectionChanged(list->item(i)->text());
        } else if (!i_propArea) {
            // The row is already selected but no preset is loaded yet, so it is fetched now.
            _selectionChanged(list->item(i)->text());
        }
        return;
    }
}

void AreaListPanel::_selectionChanged(const QString& name)
{
    i_prmArea->setPrintAreaName(name);
    // A null name means that nothing has been loaded. The old preset is released before the new
    // one is fetched, so choosing the same name again disposes it and asks for it anew.
    if (!i_sLastProp.isNull())
        i_ctlrArea->disposeProperty(i_sLastProp);
    i_sLastProp = name;
    i_propArea = i_ctlrArea->getProperty(name);
    // If the store returns no preset, the tab is not told and the other parts keep their former
    // target; only the delete button goes off.
    if (i_propArea)
        i_mdtrArea->reportPropertySelectionChanged(i_propArea);
    _setEnabled();
}

void AreaListPanel::_setEnabled()
{
    i_mprCmp.getComponent(L(BTN_DEL))->setEnabled(i_propArea && i_propArea->getBoolean(L(AbPropArea::REMOVABLE)));
}

bool AreaListPanel::_isDefaultName(const QString& name) const
{
    return i_ctlrArea->isReadonlyProperty(name) ||
           name.compare(i_ctlrArea->getDefaultPropertyName(), Qt::CaseInsensitive) == 0;
}

void AreaListPanel::forcePropertyUpdate()
{
    // Presets that are not removable are never written back from here.
    if (i_propArea && i_propArea->getBoolean(L(AbPropArea::REMOVABLE)))
        i_propArea->saveProperty();
}

void AreaListPanel::forcePropertyDispose()
{
    if (i_prmArea && i_ctlrArea != nullptr)
        i_ctlrArea->disposeProperty(i_prmArea->getPrintAreaName());
}

void AreaListPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || i_ctlrArea == nullptr || !i_prmArea)
        return;
    const QString name = source->objectName();
    if (name == L(LST_AREA)) {
        cmn::StoppableList* list = getList();
        const int index = list->getSelectedIndex();
        // An index below 0 means that no row is selected; the current preset then stays in use.
        if (index >= 0)
            _selectionChanged(list->item(index)->text());
    } else if (name == L(BTN_DEL)) {
        _remove();
    } else if (name == L(BTN_ADD)) {
        _add();
    }
}

void AreaListPanel::_add()
{
    EditorControler& editor = EditorControler::getInstance();
    AbJobEditor* window = i_mdtrArea->getJobEditor();
    if (!i_ctlrArea->checkPropertyCount()) {
        editor.showAdvice(msg(MSG_MAX_OVER));
        return;
    }
    const QString name = dynamic_cast<QLineEdit*>(i_mprCmp.getComponent(L(TXT_FILE)))->text();
    // The default's name in another letter case would name the same entry of the store.
    if (_isDefaultName(name)) {
        if (window != nullptr)
            window->showAdvice(msg(MSG_CANT_USE));
        else
            editor.showAdvice(msg(MSG_CANT_USE));
        return;
    }
    // An empty name skips the overwrite question and is left to checkPropertyName.
    const bool existed = !name.isEmpty() && i_ctlrArea->isExistProperty(name);
    if (existed) {
        const QString question =
            MsgIssue::concat(cmn::MessageFormat::format(msg(MSG_EXIST), name), msg(MSG_OVERWRITE));
        // 0 is the answer that goes on; any other result leaves the store untouched.
        if (MsgIssue::infoYesNo(this, question) != 0)
            return;
    }
    cmn::STRING problem;
    if (!i_ctlrArea->checkPropertyName(name, problem)) {
        if (window != nullptr)
            window->showWarning(problem.getString());
        else
            editor.showWarning(problem.getString());
        return;
    }
    const std::shared_ptr<AbPropArea> created = i_ctlrArea->newProperty(name);
    if (!created)
        return;
    // Goes to the group before saving, so that what the group reflects into the preset is part of
    // what is written.
    i_mdtrArea->reportNewPropertyCreated(created);
    if (!created->saveProperty()) {
        if (existed) {
            // The file that was there stays with its backup; it is read again on next use.
            i_ctlrArea->disposeProperty(name);
        } else {
            // With no earlier preset of that name to return to, the new entry is taken out again.
            // The selection has not changed yet in either case.
            i_ctlrArea->removeProperty(name);
        }
        return;
    }
    if (!i_sLastProp.isNull())
        i_ctlrArea->disposeProperty(i_sLastProp);
    i_sLastProp = name;
    i_propArea = created;
    i_mdtrArea->reportPropertySelectionChanged(created);
    i_prmArea->setPrintAreaName(name);
    // Refilling drops the selection, so the document must already carry the new name for
    // _selectDocument to find its row.
    _fillList();
    _selectDocument();
    _setEnabled();
}

void AreaListPanel::_remove()
{
    cmn::StoppableList* list = getList();
    const int index = list->getSelectedIndex();
    if (index < 0)
        return;
    const QString name = list->item(index)->text();
    // Gives up the panel's own reference before the store removes the preset.
    i_propArea.reset();
    if (!i_ctlrArea->removeProperty(name)) {
        _setEnabled();
        return;
    }
    i_prmArea->setPrintAreaName(i_ctlrArea->getDefaultPropertyName());
    // The removed name must not be disposed at the next switch. Being null, it also differs from
    // the default's row text, so _selectDocument runs _selectionChanged for that row, which
    // records the default as the last name.
    i_sLastProp = QString();
    i_propArea = i_ctlrArea->getProperty(i_ctlrArea->getDefaultPropertyName());
    if (i_propArea)
        i_mdtrArea->reportPropertySelectionChanged(i_propArea);
    _fillList();
    _selectDocument();
    _setEnabled();
}

} // namespace rip
