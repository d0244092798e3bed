/*
 * Keeps three things in step: the set name stored in the job's edit parameters, the entry shown in
 * the combo box, and the set object held in i_propRep. A target change refills the list and leaves
 * loading of the set to the next forceDisp, while user events come in through update and go to the
 * selection, add or remove handler. The store is asked with the profile name and special ink set
 * of the print parameters, so a list fits one such pair and is rebuilt when either changes.
 * Refilling and reselecting run with the combo's listener stopped, so that they are not taken for
 * a user's choice.
 */
#include "rip/editor/color/replace/ReplaceListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/replace/ReplacePanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

void advice(const QString& text)
{
    EditorControler::getInstance().showAdvice(text);
}

} // namespace

// The mediator, store and profile controller are plain pointers that this panel does not delete,
// so they have to outlive it. The text of the first entry is fetched once and later compared with
// entries and typed names.
ReplaceListPanel::ReplaceListPanel(ReplacePanel* mediator, const QString& name, ColorReplaceControler* store,
                                   AbDeviceProfileControler* profiles)
    : AbMappablePanel(name), i_mdtrRep(mediator), i_ctlrRep(store), i_ctlrProf(profiles),
      i_sStandard(LiteralLocalizer::getInstance().getString(L(STANDARD)))
{
}

void ReplaceListPanel::_createComponents()
{
    cmn::StoppableComboBox* combo = ComboBoxFactory::getInstance().create(L(CMB_ADJ), this, MAX_ROWS);
    combo->setEditable(true);
    // A typed name stays typed text: it becomes an entry only by the add button.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(16);
    i_mprCmp.addComponent(combo);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ADD), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
}

void ReplaceListPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_mprCmp.getComponent(L(CMB_ADJ)), 1);
    row->addWidget(i_mprCmp.getComponent(L(BTN_ADD)));
    row->addWidget(i_mprCmp.getComponent(L(BTN_DEL)));
}

// Looked up by object name in the component map. The methods here use the result without a null
// test, so the components must be built before a target is set.
cmn::StoppableComboBox* ReplaceListPanel::getComboBox() const
{
    return dynamic_cast<cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_ADJ)));
}

QString ReplaceListPanel::_getReplaceName() const
{
    return i_prmEdit ? i_prmEdit->getColorReplaceFile() : QString("");
}

void ReplaceListPanel::_setReplaceName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setColorReplaceFile(name);
}

QString ReplaceListPanel::_profileName() const
{
    return i_prmPrint ? i_prmPrint->getDeviceProfileName() : QString();
}

// Null when the parameters, the controller or the profile is missing. Callers pass _inkset().get()
// straight into a call, which works because the temporary shared pointer lives until that call has
// returned.
std::shared_ptr<SpecialInksetItem> ReplaceListPanel::_inkset() const
{
    // The special ink set of the print parameters, as the editor's profile controller has it.
    if (!i_prmPrint || i_ctlrProf == nullptr)
        return nullptr;
    const std::shared_ptr<DeviceProfile> profile = i_ctlrProf->getProfileInfo(_profileName());
    return profile ? profile->getSpecialInksetItem(i_prmPrint->getSpecialColorset()) : nullptr;
}

bool ReplaceListPanel::_isInstalled() const
{
    return i_ctlrProf != nullptr && i_prmPrint && i_ctlrProf->isProfileInstalled(_profileName());
}

// Typing leaves the current index where it was, so the index alone does not tell. With "Sky"
// current at index 2 and "Sky2" typed over it, the index is still 2 but the texts differ, and the
// result is true.
bool ReplaceListPanel::_isTyped() const
{
    const cmn::StoppableComboBox* combo = getComboBox();
    const int index = combo->currentIndex();
    return index < 0 || combo->itemText(index) != combo->currentText();
}

// The store has to forget its loaded copy while the pointer is still held, hence the reset comes
// last. Unsaved edits of that copy are given up.
void ReplaceListPanel::_dropHeld()
{
    if (i_propRep && i_ctlrRep != nullptr)
        i_ctlrRep->disposeProperty(i_propRep.get());
    i_propRep.reset();
}

void ReplaceListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Another job: its own set is taken up at the next display. The store keeps the loaded
    // copy, so a set two jobs share keeps its unsaved edits.
    if (edit != i_prmEdit) {
        i_prmEdit = edit;
        i_propRep.reset();
    }
    i_prmPrint = print;
    // Rebuilds the entries alone; the job's own entry is selected by forceDisp.
    _initList();
}

void ReplaceListPanel::forceDisp()
{
    // Comes first because it may drop the held set. A set that survives it is not loaded again
    // below, so repeated displays keep the same object and its edits.
    _selectList();
    // The set as the list spells it: the job's name matched it ignoring case.
    const cmn::StoppableComboBox* combo = getComboBox();
    const QString name = combo->currentIndex() > 0 ? combo->itemText(combo->currentIndex()) : QString("");
    if (!i_propRep && !name.isEmpty() && i_ctlrRep != nullptr && i_prmPrint)
        i_propRep = i_ctlrRep->getProperty(_profileName(), _inkset().get(), name);
    _setEnabled();
    // No redisplay is asked for, since ReplacePanel::forceDisp draws the group right after this
    // method.
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportPropertySelectionChanged(i_propRep, false);
}

void ReplaceListPanel::forcePropertyUpdate()
{
    if (i_propRep)
        i_propRep->saveProperty();
}

void ReplaceListPanel::forcePropertyDispose()
{
    if (i_propRep && i_ctlrRep != nullptr)
        i_ctlrRep->disposeProperty(i_propRep.get());
}

// Sets belong to a profile and ink set, so a change of either leaves the job without one. The name
// is emptied before _selectList, which reads it back to find the entry.
void ReplaceListPanel::_clearSelection()
{
    i_propRep.reset();
    _setReplaceName(QString(""));
    _initList();
    _selectList();
    _setEnabled();
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportPropertySelectionChanged(nullptr, false);
}

void ReplaceListPanel::forceDeviceProfileChanged()
{
    _clearSelection();
}

void ReplaceListPanel::forceSpecialColorsetChanged()
{
    _clearSelection();
}

void ReplaceListPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == L(CMB_ADJ))
        _processSelectionChanged();
    else if (name == L(BTN_DEL))
        _processRemoveActionPerformed();
    else if (name == L(BTN_ADD))
        _processAddActionPerformed();
}

void ReplaceListPanel::_initList()
{
    cmn::StoppableComboBox* combo = getComboBox();
    combo->stopListener();
    combo->clear();
    // Added first, even without a store, so that index 0 stands for no set.
    combo->addItem(i_sStandard);
    if (i_ctlrRep != nullptr && i_prmPrint)
        combo->addItems(i_ctlrRep->getPropertyIterator(_profileName(), _inkset().get()));
    combo->startListener();
}

// Turns the job's set name into an entry. With the entries standard, "Sky", "Gold", the name
// "gold" gives index 2; "Old" is not found and falls back to index 0, which also releases the held
// set. The name in the job is not altered here.
void ReplaceListPanel::_selectList()
{
    cmn::StoppableComboBox* combo = getComboBox();
    combo->stopListener();
    const QString name = _getReplaceName();
    int index = -1;
    if (name.isEmpty()) {
        i_propRep.reset();
        index = combo->findText(i_sStandard, Qt::MatchFixedString);
    } else {
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
                index = i;
    }
    if (!_isInstalled() || index < 0) {
        index = 0;
        i_propRep.reset();
    }
    combo->setCurrentIndex(index);
    combo->setEditText(combo->itemText(index));
    combo->startListener();
}

void ReplaceListPanel::_setEnabled()
{
    const bool installed = _isInstalled();
    i_mprCmp.getComponent(L(BTN_DEL))->setEnabled(i_propRep != nullptr);
    i_mprCmp.getComponent(L(BTN_ADD))->setEnabled(installed);
    i_mprCmp.getComponent(L(CMB_ADJ))->setEnabled(installed);
}

void ReplaceListPanel::_processSelectionChanged()
{
    // An index below 0 means that no entry is current, so the job keeps its set and just the
    // buttons are refreshed.
    cmn::StoppableComboBox* combo = getComboBox();
    if (combo->currentIndex() < 0) {
        _setEnabled();
        return;
    }
    QString value = combo->itemText(combo->currentIndex());
    // The standard entry is recognised by its text, not its index, which is why the add button
    // refuses that name for a set.
    if (value.compare(i_sStandard, Qt::CaseInsensitive) == 0)
        value = QString("");
    _setReplaceName(value);
    // Done before the new set is fetched: picking the held set's own name again thus reads it
    // anew, without its unsaved edits.
    _dropHeld();
    if (!value.isEmpty() && i_ctlrRep != nullptr && i_prmPrint)
        i_propRep = i_ctlrRep->getProperty(_profileName(), _inkset().get(), value);
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportPropertySelectionChanged(i_propRep, true);
    _setEnabled();
}

// Runs the checks first, so a refused name changes nothing. The new set is then created, filled
// and saved, and it becomes the job's set only after the save has succeeded.
void ReplaceListPanel::_processAddActionPerformed()
{
    if (i_ctlrRep == nullptr || !i_prmPrint)
        return;
    if (!i_ctlrRep->checkPropertyCount()) {
        advice(MsgLocalizer::getInstance().getString(L(MSG_MAX_OVER)));
        return;
    }
    QString name = getComboBox()->currentText();
    // The name is checked before it reaches the store's look-up, which restores a backup at
    // the path made from it.
    cmn::STRING message;
    if (!i_ctlrRep->checkPropertyName(name, message)) {
        advice(message.getString());
        return;
    }
    if (name.compare(i_sStandard, Qt::CaseInsensitive) == 0) {
        advice(MsgLocalizer::getInstance().getString(L(MSG_CANT_USE)));
        return;
    }
    const QString profile = _profileName();
    const std::shared_ptr<SpecialInksetItem> inkset = _inkset();
    // One set whatever the case of its name: a listed set keeps the spelling of its file.
    for (const QString& listed : i_ctlrRep->getPropertyIterator(profile, inkset.get()))
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            name = listed;
    const bool existed = i_ctlrRep->isExistProperty(profile, inkset.get(), name);
    if (existed) {
        const QString text = MsgIssue::concat(MsgLocalizer::getInstance().getFormatString(L(MSG_EXIST), name),
                                              MsgLocalizer::getInstance().getString(L(MSG_OVERWRITE)));
        // An answer of 0 goes on with overwriting. Any other answer leaves the job with no set and
        // puts the first entry in place of the typed text.
        if (MsgIssue::infoYesNo(this, text) != 0) {
            _setReplaceName(QString(""));
            i_propRep.reset();
            if (i_mdtrRep != nullptr)
                i_mdtrRep->reportPropertySelectionChanged(nullptr, true);
            _initList();
            _selectList();
            _setEnabled();
            return;
        }
    }
    const std::shared_ptr<DeviceProfile> device = i_ctlrProf != nullptr ? i_ctlrProf->getProfileInfo(profile) : nullptr;
    const std::shared_ptr<PropColorReplace> set = i_ctlrRep->newProperty(name, device, inkset.get());
    if (!set)
        return;
    // The group gets the set before the save, so that what it writes into the set reaches the
    // file.
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportNewPropertyCreated(set);
    if (!set->saveProperty()) {
        // Only a new set is taken back; an existing one keeps its file and backup, and its
        // loaded copy is forgotten so that the file is read again.
        if (existed)
            i_ctlrRep->disposeProperty(set.get());
        else
            i_ctlrRep->removeProperty(profile, inkset.get(), name);
        return;
    }
    // The store may hand back the very object already held; disposing of that would make it forget
    // the set just saved.
    if (i_propRep && i_propRep != set)
        i_ctlrRep->disposeProperty(i_propRep.get());
    i_propRep = set;
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportPropertySelectionChanged(set, true);
    // Has to precede _selectList, which finds the new entry by this name in the refilled list.
    _setReplaceName(name);
    _initList();
    _selectList();
    _setEnabled();
}

void ReplaceListPanel::_processRemoveActionPerformed()
{
    // With typed text showing, the current index still points at an earlier entry, which the user
    // no longer sees. Nothing is removed then; the text goes back to the job's entry.
    if (_isTyped()) {
        _selectList();
        return;
    }
    cmn::StoppableComboBox* combo = getComboBox();
    const QString name = combo->itemText(combo->currentIndex());
    if (i_ctlrRep == nullptr || !i_prmPrint || name.compare(i_sStandard, Qt::CaseInsensitive) == 0)
        return;
    // A failed removal leaves the job, the held set and the list as they were.
    if (!i_ctlrRep->removeProperty(_profileName(), _inkset().get(), name))
        return;
    _setReplaceName(QString(""));
    i_propRep.reset();
    if (i_mdtrRep != nullptr) {
        // The group lets go of the set before the colour tab hears that its name is gone.
        i_mdtrRep->reportPropertySelectionChanged(nullptr, true);
        i_mdtrRep->reportRemoveProperty(name);
    }
    _initList();
    _selectList();
    _setEnabled();
}

} // namespace rip
