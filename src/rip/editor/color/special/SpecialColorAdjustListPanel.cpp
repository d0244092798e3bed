#include "rip/editor/color/special/SpecialColorAdjustListPanel.h"

#include "cmn/lang/STRING.h"
#include "cmn/widgets/ListModelUtil.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/TextField.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/special/SpecialColorAdjustGroup.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropSpecialColorAdjust.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ButtonFactory.h"
#include "rip/ui/ListPaneFactory.h"
#include "rip/ui/TextFieldFactory.h"

#include <QGridLayout>
#include <QPushButton>
#include <QLineEdit>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

void advice(const char* key)
{
    EditorControler::getInstance().showAdvice(MsgLocalizer::getInstance().getString(L(key)));
}

} // namespace

SpecialColorAdjustListPanel::SpecialColorAdjustListPanel(SpecialColorAdjustGroup* group, const QString& name,
                                                         SpecialColorAdjustControler* store,
                                                         AbDeviceProfileControler* profiles)
    : AbMappablePanel(name), i_mdtrGrp(group), i_ctlrAdj(store), i_ctlrProf(profiles),
      i_sStandard(LiteralLocalizer::getInstance().getString(L(STANDARD)))
{
}

void SpecialColorAdjustListPanel::_createComponents()
{
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_ADJ), this, 6));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
    i_mprCmp.addComponent(TextFieldFactory::getInstance().create(L(TXT_FILE), 12));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ADD), this));
}

void SpecialColorAdjustListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    grid->addWidget(at(LST_ADJ), 0, 0, 1, 2);
    grid->addWidget(at(BTN_DEL), 1, 1);
    grid->addWidget(at(TXT_FILE), 2, 0);
    grid->addWidget(at(BTN_ADD), 2, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

cmn::StoppableList* SpecialColorAdjustListPanel::getList() const
{
    auto* pane = dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_ADJ)));
    return pane != nullptr ? pane->getList() : nullptr;
}

QString SpecialColorAdjustListPanel::_getAdjustName() const
{
    return i_prmEdit ? i_prmEdit->getSpecialColorAdjustFile() : QString("");
}

void SpecialColorAdjustListPanel::_setAdjustName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setSpecialColorAdjustFile(name);
}

qint32 SpecialColorAdjustListPanel::_inkset() const
{
    return i_prmPrint ? i_prmPrint->getSpecialColorset().value_or(0) : 0;
}

void SpecialColorAdjustListPanel::_dropHeld()
{
    if (i_propAdj && i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
    i_propAdj.reset();
}

void SpecialColorAdjustListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_prmEdit = edit;
    i_prmPrint = print;
    _initList();
}

void SpecialColorAdjustListPanel::forceDisp()
{
    _selectList();
}

void SpecialColorAdjustListPanel::forcePropertyUpdate()
{
    if (i_propAdj)
        i_propAdj->saveProperty();
}

void SpecialColorAdjustListPanel::forcePropertyDispose()
{
    if (i_propAdj && i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
}

void SpecialColorAdjustListPanel::forceSpecialColorsetChanged()
{
    _initList();
    _selectList();
    _setEnabled();
}

void SpecialColorAdjustListPanel::update(QObject* source, const cmn::ComponentEvent&)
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

void SpecialColorAdjustListPanel::_initList()
{
    cmn::StoppableList* list = getList();
    list->stopListener();
    list->clear();
    list->addItem(i_sStandard);
    if (i_ctlrAdj != nullptr && i_prmPrint)
        list->addItems(i_ctlrAdj->getPropertyIterator(*i_prmPrint));
    list->startListener();
}

void SpecialColorAdjustListPanel::_selectList()
{
    cmn::StoppableList* list = getList();
    const QString name = _getAdjustName();
    int index = name.isEmpty() ? 0 : cmn::ListModelUtil::getIndexOfIgnoreCase(list->model(), name);
    if (name.isEmpty() || index < 0) {
        index = 0;
        _dropHeld();
    }
    list->setSelectedIndex(index);
}

void SpecialColorAdjustListPanel::_processSelectionChanged()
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
    // same job, or of another job naming the same set).
    if (i_propAdj && !name.isEmpty() && name.compare(i_sLastProp, Qt::CaseInsensitive) == 0 &&
        i_iLastInkset == _inkset()) {
        _setEnabled();
        return;
    }
    _dropHeld();
    i_sLastProp = name;
    i_iLastInkset = _inkset();
    if (!name.isEmpty() && i_ctlrAdj != nullptr && i_prmPrint)
        i_propAdj = i_ctlrAdj->getProperty(*i_prmPrint, name);
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportPropertySelectionChanged(i_propAdj);
    _setEnabled();
}

void SpecialColorAdjustListPanel::_processAddActionPerformed()
{
    if (i_ctlrAdj == nullptr || !i_prmPrint)
        return;
    if (!i_ctlrAdj->checkPropertyCount()) {
        advice(MSG_MAX_OVER);
        return;
    }
    QString name = static_cast<QLineEdit*>(i_mprCmp.getComponent(L(TXT_FILE)))->text();
    // The name is checked before it is used to look for (and restore) a file.
    cmn::STRING message;
    if (!i_ctlrAdj->checkPropertyName(name, message)) {
        EditorControler::getInstance().showAdvice(message.getString());
        return;
    }
    if (name.compare(i_sStandard, Qt::CaseInsensitive) == 0) {
        advice(MSG_CANT_USE);
        return;
    }
    // Names are one set whatever their case: a listed set keeps the spelling of its file.
    for (const QString& listed : i_ctlrAdj->getPropertyIterator(*i_prmPrint))
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            name = listed;
    const bool existed = i_ctlrAdj->isExistProperty(*i_prmPrint, name);
    if (existed) {
        const QString text = MsgIssue::concat(MsgLocalizer::getInstance().getFormatString(L(MSG_EXIST), name),
                                              MsgLocalizer::getInstance().getString(L(MSG_OVERWRITE)));
        if (MsgIssue::infoYesNo(this, text) != 0)
            return;
    }
    const std::shared_ptr<PropSpecialColorAdjust> set = i_ctlrAdj->newProperty(*i_prmPrint, name);
    if (!set)
        return;
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportNewPropertyCreated(set);
    if (!set->saveProperty()) {
        // Only a new set is taken back; an existing one keeps its file and backup, and its
        // loaded copy is forgotten so that the file is read again.
        if (existed)
            i_ctlrAdj->disposeProperty(set.get());
        else
            i_ctlrAdj->removeProperty(*i_prmPrint, name);
        return;
    }
    if (i_propAdj && i_propAdj != set)
        i_ctlrAdj->disposeProperty(i_propAdj.get());
    i_propAdj.reset();
    i_sLastProp = QString();
    _setAdjustName(name);
    _initList();
    _selectList();
    _setEnabled();
}

void SpecialColorAdjustListPanel::_processRemoveActionPerformed()
{
    cmn::StoppableList* list = getList();
    const int row = list->getSelectedIndex();
    if (row < 0 || !i_propAdj || i_ctlrAdj == nullptr || !i_prmPrint)
        return;
    const QString name = list->item(row)->text();
    // A set that could not be removed stays chosen.
    if (!i_ctlrAdj->removeProperty(*i_prmPrint, name))
        return;
    i_propAdj.reset();
    _setAdjustName(i_ctlrAdj->getDefaultPropertyName());
    i_sLastProp = QString();
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportPropertySelectionChanged(nullptr);
    _initList();
    _selectList();
    _setEnabled();
}

void SpecialColorAdjustListPanel::_setEnabled()
{
    i_mprCmp.getComponent(L(BTN_DEL))->setEnabled(i_propAdj != nullptr);
}

} // namespace rip
