/*
 * Runs the list, the name field and the two buttons through which a job chooses, creates and
 * removes a named set. Widget events enter at update(), which hands them to the selection, add or
 * remove step; these steps reach the store and the job through the subclass's virtual methods.
 * i_propHeld, i_sLastProp and i_sLastGroup together record which set is loaded, and the selection
 * step compares against them before it loads anything. Where the names may have changed, _initList
 * must run before _selectList, because the refill loses the selection.
 */
#include "rip/editor/color/adjust/AbAdjustSetListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/ListModelUtil.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/editor/EditorControler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

void advice(const QString& text)
{
    EditorControler::getInstance().showAdvice(text);
}

} // namespace

AbAdjustSetListPanel::AbAdjustSetListPanel(const QString& name, int rows)
    : AbMappablePanel(name), i_sStandard(LiteralLocalizer::getInstance().getString(L(STANDARD))), i_iRows(rows)
{
}

void AbAdjustSetListPanel::_createComponents()
{
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_ADJ), this, i_iRows));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
    i_mprCmp.addComponent(TextFieldFactory::getInstance().create(L(TXT_FILE), 12));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ADD), this));
}

void AbAdjustSetListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    grid->addWidget(i_mprCmp.getComponent(L(LST_ADJ)), 0, 0, 1, 2);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_DEL)), 1, 1);
    grid->addWidget(i_mprCmp.getComponent(L(TXT_FILE)), 2, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_ADD)), 2, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

cmn::StoppableList* AbAdjustSetListPanel::getList() const
{
    // The mapped component is the pane around the list, hence the cast and the second step. The
    // fill and selection methods need the components to have been created first.
    auto* pane = dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_ADJ)));
    return pane != nullptr ? pane->getList() : nullptr;
}

void AbAdjustSetListPanel::forcePropertyUpdate()
{
    if (i_propHeld)
        i_propHeld->saveProperty();
}

void AbAdjustSetListPanel::forcePropertyDispose()
{
    if (i_propHeld)
        _disposeSet(i_propHeld.get());
}

void AbAdjustSetListPanel::_dropHeld()
{
    // The store gets the raw pointer of the held set, so the panel must still own the set during
    // the call and lets go of it afterwards.
    if (i_propHeld)
        _disposeSet(i_propHeld.get());
    i_propHeld.reset();
    i_sLastProp = QString();
}

void AbAdjustSetListPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    // A selection event is accepted from the inner list itself or under the name of its pane.
    if (source == getList() || name == L(LST_ADJ))
        _processSelectionChanged();
    else if (name == L(BTN_DEL))
        _processRemoveActionPerformed();
    else if (name == L(BTN_ADD))
        _processAddActionPerformed();
}

void AbAdjustSetListPanel::_initList()
{
    cmn::StoppableList* list = getList();
    // With the listeners running, clearing and filling could start the selection step, which
    // writes the selected name into the job. With sets A and B the rows become 0 for the standard
    // entry, 1 for A and 2 for B.
    list->stopListener();
    list->clear();
    list->addItem(i_sStandard);
    list->addItems(_setNames());
    list->startListener();
}

void AbAdjustSetListPanel::_selectList()
{
    cmn::StoppableList* list = getList();
    const QString name = _getAdjustName();
    // If the rows are the standard entry, gloss and photo, a job naming PHOTO gets index 2. An
    // empty name gets 0 without a search.
    int index = name.isEmpty() ? 0 : cmn::ListModelUtil::getIndexOfIgnoreCase(list->model(), name);
    if (!_isListUsable() || index < 0)
        index = 0;
    // Selecting row 0 when it is already selected is no change of selection, so the selection step
    // would not drop the held set; it is dropped here instead.
    if (index == 0 && i_propHeld && list->getSelectedIndex() == 0)
        _dropHeld();
    list->setSelectedIndex(index);
}

void AbAdjustSetListPanel::_processSelectionChanged()
{
    cmn::StoppableList* list = getList();
    const int row = list->getSelectedIndex();
    // No row is selected, as after a refill: the job's name and the held set stay as they are.
    if (row < 0)
        return;
    QString name = list->item(row)->text();
    // The job stores an empty name for the first entry, so the localized text does not get into
    // its parameters.
    if (name.compare(i_sStandard, Qt::CaseInsensitive) == 0)
        name = QString("");
    // The job takes over the spelling of the list: a job naming PHOTO ends up with photo if the
    // row reads so.
    _setAdjustName(name);
    // The set already held under this name stays with its unsaved edits (a re-display of the
    // same job, or of another job naming the same set).
    if (i_propHeld && !name.isEmpty() && name.compare(i_sLastProp, Qt::CaseInsensitive) == 0 &&
        _groupKey().compare(i_sLastGroup, Qt::CaseInsensitive) == 0) {
        _setEnabled();
        return;
    }
    // The old set goes before the new one is loaded, and i_sLastProp is set after this call
    // because _dropHeld clears it.
    _dropHeld();
    i_sLastProp = name;
    i_sLastGroup = _groupKey();
    if (!name.isEmpty())
        i_propHeld = _loadSet(name);
    // A set whose file cannot be read stays named and can be removed, but has nothing to edit.
    _reportSelection(AbTextProperty::readable(i_propHeld));
    _setEnabled();
}

void AbAdjustSetListPanel::_processAddActionPerformed()
{
    QString name = static_cast<QLineEdit*>(i_mprCmp.getComponent(L(TXT_FILE)))->text();
    if (!_checkSetCount()) {
        advice(MsgLocalizer::getInstance().getString(L(MSG_MAX_OVER)));
        return;
    }
    // The name is checked before it is used to look for (and restore) a file.
    cmn::STRING message;
    if (!_checkSetName(name, message)) {
        advice(message.getString());
        return;
    }
    // A set with the text of the first entry could not be chosen: the selection step would read it
    // as no set.
    if (name.compare(i_sStandard, Qt::CaseInsensitive) == 0) {
        advice(MsgLocalizer::getInstance().getString(L(MSG_CANT_USE)));
        return;
    }
    // Names are one set whatever their case: a listed set keeps the spelling of its file.
    for (const QString& listed : _setNames())
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            name = listed;
    const bool existed = _isExistSet(name);
    if (existed) {
        const QString text = MsgIssue::concat(MsgLocalizer::getInstance().getFormatString(L(MSG_EXIST), name),
                                              MsgLocalizer::getInstance().getString(L(MSG_OVERWRITE)));
        // An answer other than 0 ends the step before the store creates anything.
        if (MsgIssue::infoYesNo(this, text) != 0)
            return;
    }
    const std::shared_ptr<AbTextProperty> set = _newSet(name);
    if (!set)
        return;
    // The new set is reported before it is saved, so that the values the receivers put into it
    // reach the file.
    _reportNew(set);
    if (!set->saveProperty()) {
        // Only a new set is taken back; an existing one keeps its file and backup, and its
        // loaded copy is forgotten so that the file is read again.
        if (existed)
            _disposeSet(set.get());
        else
            _removeSet(name);
        return;
    }
    // When the held set itself is overwritten, the store may return the same object; disposing it
    // would drop the very copy that is adopted below.
    if (i_propHeld && i_propHeld != set)
        _disposeSet(i_propHeld.get());
    // Name, group and set are recorded before _selectList, so the selection step it starts finds
    // the set already held and does not load it again.
    i_sLastProp = name;
    i_sLastGroup = _groupKey();
    i_propHeld = set;
    _reportSelection(set);
    _setAdjustName(name);
    _initList();
    _selectList();
    _setEnabled();
}

void AbAdjustSetListPanel::_processRemoveActionPerformed()
{
    cmn::StoppableList* list = getList();
    const int row = list->getSelectedIndex();
    // Choosing the first entry leaves i_propHeld empty, so this test also keeps that entry from
    // being removed.
    if (row < 0 || !i_propHeld)
        return;
    const QString name = list->item(row)->text();
    // A set that could not be removed stays chosen.
    if (!_removeSet(name))
        return;
    // The name is cleared before _selectList reads it, which leads to row 0. The held set is reset
    // directly, so _disposeSet is not called for a set just removed.
    _setAdjustName(QString(""));
    i_propHeld.reset();
    i_sLastProp = QString();
    _reportSelection(nullptr);
    _initList();
    _selectList();
    _setEnabled();
}

void AbAdjustSetListPanel::_setEnabled()
{
    const bool usable = _isListUsable();
    // Removing depends on a held set alone, while adding and choosing depend on the group being
    // usable.
    i_mprCmp.getComponent(L(BTN_DEL))->setEnabled(i_propHeld != nullptr);
    i_mprCmp.getComponent(L(BTN_ADD))->setEnabled(usable);
    i_mprCmp.getComponent(L(LST_ADJ))->setEnabled(usable);
}

} // namespace rip
