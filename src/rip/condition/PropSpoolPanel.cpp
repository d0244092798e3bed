/*
 * Shows the condition's application type as two radio buttons and saves the choice when the update
 * button is pressed. Choosing a radio button alone stores nothing. _dispProperty() turns the
 * stored type into a checked button, and _processUpdate() turns the checked button back into a
 * type, so the two mappings must stay in step.
 */
#include "rip/condition/PropSpoolPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

void PropSpoolPanel::_createComponents()
{
    // The base step runs first, since the inherited information grid is filled below.
    AbPropAppliablePanel::_createComponents();
    i_lblOsx = LabelFactory::getInstance().create(L(LBL_OSX));
    i_grpOsx = RadioButtonGroupFactory::getInstance().create({L(RDO_GRAPHIC), L(RDO_OTHER)}, this);
    // The buttons are told apart by their place in the name list above: swapping the names would
    // swap the stored types.
    i_rdoGraphic = qobject_cast<QRadioButton*>(i_grpOsx->buttons().value(0));
    i_rdoOther = qobject_cast<QRadioButton*>(i_grpOsx->buttons().value(1));
    i_btnUpdate = ButtonFactory::getInstance().create(L(BTN_UPDATE), this);
    for (QWidget* w : std::initializer_list<QWidget*>{i_lblOsx, i_rdoGraphic, i_rdoOther, i_btnUpdate})
        i_mprCmp.addComponent(w);
    // In the information area, in this order.
    i_grdInfo->addWidget(i_lblOsx, 0, 0);
    i_grdInfo->addWidget(i_rdoGraphic, 1, 0);
    i_grdInfo->addWidget(i_rdoOther, 2, 0);
    i_grdInfo->addWidget(i_btnUpdate, 3, 0, Qt::AlignLeft);
}

void PropSpoolPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_scpInfo, 0, 0);
}

void PropSpoolPanel::_dispProperty()
{
    AbPropAppliablePanel::_dispProperty();
    const std::shared_ptr<XmlSpool> spool = i_propCnd ? i_propCnd->getSpoolInfo() : nullptr;
    // Without a condition or spool information the radio buttons keep their last state.
    if (!spool)
        return;
    // Type 0 checks the first button; every other value, 1 or an unknown 2 alike, checks the
    // second.
    if (spool->queryOsxAppType() == 0)
        i_rdoGraphic->setChecked(true);
    else
        i_rdoOther->setChecked(true);
}

void PropSpoolPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != i_btnUpdate || event.getType() != cmn::ComponentEvent::ActionPerformed)
        return;
    try {
        _processUpdate();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void PropSpoolPanel::_processUpdate()
{
    if (!i_propCnd)
        return;
    // Saved as a copy first: a failed save leaves the condition as saved.
    const std::shared_ptr<XmlSpool> fresh = _fresh(i_propCnd->getSpoolInfo());
    // No copy to work on means nothing is saved or reported.
    if (!fresh)
        return;
    fresh->setOsxAppType(i_rdoGraphic->isChecked() ? 0 : 1);
    // The group and the user hear of the change only after a successful save.
    if (!_putSpoolInfo(fresh))
        return;
    // Read before the report, so the message names the saved condition whatever the report sets
    // off.
    const QString name = i_propCnd->getName();
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportParamChanged();
    if (i_ctlrCnd != nullptr)
        i_ctlrCnd->showQuietInfo(MsgLocalizer::getInstance().getFormatString(L(MSG_UPDATED), QVariant(name)));
}

} // namespace rip
