#include "rip/editor/color/adjust/AbColorAdjustListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/ListModelUtil.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/adjust/AbColorAdjustControler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ButtonFactory.h"
#include "rip/ui/ListPaneFactory.h"
#include "rip/ui/TextFieldFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

AbColorAdjustListPanel::AbColorAdjustListPanel(AbColorAdjustPanel* mediator, const QString& name,
                                               AbColorAdjustControler* store, AbDeviceProfileControler* profiles)
    : AbMappablePanel(name), i_mdtrAdj(mediator), i_ctlrAdj(store), i_ctlrProf(profiles),
      i_sStandard(LiteralLocalizer::getInstance().getString(L(STANDARD)))
{
}

void AbColorAdjustListPanel::_createComponents()
{
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_ADJ), this, 12));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
    i_mprCmp.addComponent(TextFieldFactory::getInstance().create(L(TXT_FILE), 12));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ADD), this));
}

void AbColorAdjustListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(L(LST_ADJ)), 0, 0, 1, 2);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_DEL)), 1, 1);
    grid->addWidget(i_mprCmp.getComponent(L(TXT_FILE)), 2, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_ADD)), 2, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

cmn::StoppableList* AbColorAdjustListPanel::getList() const
{
    auto* pane = dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_ADJ)));
    return pane != nullptr ? pane->getList() : nullptr;
}

QString AbColorAdjustListPanel::_profileName() const
{
    return i_prmPrint ? i_prmPrint->getDeviceProfileName() : QString();
}

std::shared_ptr<DeviceProfile> AbColorAdjustListPanel::_profile() const
{
    return i_ctlrProf != nullptr ? i_ctlrProf->getProfileInfo(_profileName()) : nullptr;
}

bool AbColorAdjustListPanel::_isInstalled() const
{
    return i_ctlrProf != nullptr && i_ctlrProf->isProfileInstalled(_profileName());
}

void AbColorAdjustListPanel::_advice(const QString& text) const
{
    EditorControler::getInstance().showAdvice(text);
}

void AbColorAdjustListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_prmEdit = edit;
    i_prmPrint = print;
    _initList();
    _selectList();
}

void AbColorAdjustListPanel::forceDisp()
{
    _selectList();
}

void AbColorAdjustListPanel::forceDeviceProfileChanged()
{
    // The dropped set belongs to the old profile: the store forgets its loaded copy too.
    if (i_propAdj && i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
    i_propAdj.reset();
    i_sLastProp = QString();
    _setAdjustName(QString(""));
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportPropertySelectionChanged(nullptr);
    _initList();
    _selectList();
    _setEnabled();
}

void AbColorAdjustListPanel::forcePropertyUpdate()
{
    if (i_propAdj)
        i_propAdj->saveProperty();
}

void AbColorAdjustListPanel::forcePropertyDispose()
{
    if (i_propAdj && i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
}

void AbColorAdjustListPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (source == getList() || name == L(LST_ADJ))
        _processSelectionChanged();
    else if (name == L(BTN_DEL))
        _processRemoveActionPerformed();
    else if (name == L(BTN_ADD))
        _processAddActionPerformed();
}

void AbColorAdjustListPanel::_initList()
{
    cmn::StoppableList* list = getList();
    list->stopListener();
    list->clear();
    list->addItem(i_sStandard);
    if (i_ctlrAdj != nullptr)
        list->addItems(i_ctlrAdj->getPropertyIterator(_profileName()));
    list->startListener();
}

void AbColorAdjustListPanel::_selectList()
{
    cmn::StoppableList* list = getList();
    const QString name = _getAdjustName();
    int index = name.isEmpty() ? 0 : cmn::ListModelUtil::getIndexOfIgnoreCase(list->model(), name);
    if (!_isInstalled() || index < 0)
        index = 0;
    list->setSelectedIndex(index);
}

void AbColorAdjustListPanel::_processSelectionChanged()
{
    cmn::StoppableList* list = getList();
    const int row = list->getSelectedIndex();
    if (row < 0)
        return;
    QString name = list->item(row)->text();
    if (name.compare(i_sStandard, Qt::CaseInsensitive) == 0)
        name = QString("");
    _setAdjustName(name);
    // The set already held under this name stays with its unsaved edits (a re-display of the
    // same job or of another job naming the same set).
    if (i_propAdj && !name.isEmpty() && name.compare(i_sLastProp, Qt::CaseInsensitive) == 0 &&
        _profileName().compare(i_sLastProfile, Qt::CaseInsensitive) == 0) {
        _setEnabled();
        return;
    }
    if (i_propAdj && i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
    i_sLastProp = name;
    i_sLastProfile = _profileName();
    i_propAdj.reset();
    if (!name.isEmpty() && i_ctlrAdj != nullptr)
        i_propAdj = i_ctlrAdj->getProperty(_profile(), name);
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportPropertySelectionChanged(i_propAdj);
    _setEnabled();
}

void AbColorAdjustListPanel::_processAddActionPerformed()
{
    if (i_ctlrAdj == nullptr)
        return;
    QString name = static_cast<QLineEdit*>(i_mprCmp.getComponent(L(TXT_FILE)))->text();
    if (!i_ctlrAdj->checkPropertyCount()) {
        _advice(MsgLocalizer::getInstance().getString(L(MSG_MAX_OVER)));
        return;
    }
    // The name is checked before it is used to look for (and restore) a file.
    cmn::STRING message;
    if (!i_ctlrAdj->checkPropertyName(name, message)) {
        _advice(message.getString());
        return;
    }
    if (name.compare(i_sStandard, Qt::CaseInsensitive) == 0) {
        _advice(MsgLocalizer::getInstance().getString(L(MSG_CANT_USE)));
        return;
    }
    const QString profile = _profileName();
    // Names are one set whatever their case: a listed set keeps the spelling of its file.
    for (const QString& listed : i_ctlrAdj->getPropertyIterator(profile))
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            name = listed;
    const bool existed = i_ctlrAdj->isExistProperty(profile, name);
    if (existed) {
        const QString text = MsgIssue::concat(MsgLocalizer::getInstance().getFormatString(L(MSG_EXIST), name),
                                              MsgLocalizer::getInstance().getString(L(MSG_OVERWRITE)));
        if (MsgIssue::infoYesNo(this, text) != 0)
            return;
    }
    const std::shared_ptr<AbPropCurve> set = i_ctlrAdj->newProperty(name, _profile());
    if (!set)
        return;
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportNewPropertyCreated(set);
    if (!set->saveProperty()) {
        // Only a new set is taken back; an existing one keeps its file and backup, and its
        // loaded copy is forgotten so that the file is read again.
        if (existed)
            i_ctlrAdj->disposeProperty(set.get());
        else
            i_ctlrAdj->removeProperty(profile, name);
        return;
    }
    if (i_propAdj && i_propAdj != set)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
    i_sLastProp = name;
    i_sLastProfile = profile;
    i_propAdj = set;
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportPropertySelectionChanged(set);
    _setAdjustName(name);
    _initList();
    _selectList();
    _setEnabled();
}

void AbColorAdjustListPanel::_processRemoveActionPerformed()
{
    cmn::StoppableList* list = getList();
    const int row = list->getSelectedIndex();
    if (row < 0 || !i_propAdj || i_ctlrAdj == nullptr)
        return;
    const QString name = list->item(row)->text();
    if (!i_ctlrAdj->removeProperty(_profileName(), name))
        return;
    _setAdjustName(QString(""));
    i_propAdj.reset();
    i_sLastProp = QString();
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportPropertySelectionChanged(nullptr);
    _initList();
    _selectList();
    _setEnabled();
}

void AbColorAdjustListPanel::_setEnabled()
{
    const bool installed = _isInstalled();
    i_mprCmp.getComponent(L(BTN_DEL))->setEnabled(i_propAdj != nullptr);
    i_mprCmp.getComponent(L(BTN_ADD))->setEnabled(installed);
    i_mprCmp.getComponent(L(LST_ADJ))->setEnabled(installed);
}

// ------------------------------------------------------------------ the two families

QString ClColorAdjustListPanel::_getAdjustName() const
{
    return i_prmEdit ? i_prmEdit->getColorAdjustFile() : QString();
}

void ClColorAdjustListPanel::_setAdjustName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setColorAdjustFile(name);
}

QString SpColorAdjustListPanel::_getAdjustName() const
{
    return i_prmEdit ? i_prmEdit->getSeparationAdjustFile() : QString();
}

void SpColorAdjustListPanel::_setAdjustName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setSeparationAdjustFile(name);
}

} // namespace rip
