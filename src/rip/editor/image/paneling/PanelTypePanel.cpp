/*
 * Lets the user choose the paneling type of one edited job with a row of radio buttons.
 * forceSetTarget() only stores the job, and forceDisp() then checks the button of its type and
 * enables or disables the row. A click reaches update(), which finds the type from the button's
 * place in i_rdoType, has PanelingRule change the job and tells the mediator.
 */
#include "rip/editor/image/paneling/PanelTypePanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/IfPanelMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/paneling/PanelingRule.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/editor/image/paneling/PanelSupport.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Seals are a roll-media layout.
bool rollModel()
{
    // Without a model property the answer is false, so the seal button stays hidden.
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    return model && model->isVertical();
}

} // namespace

PanelTypePanel::PanelTypePanel(IfPanelMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPanel(mediator)
    , i_staImageEdit(state)
{
}

void PanelTypePanel::_createComponents()
{
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(
        {latin(RDO_DUMMY), latin(RDO_OFF), latin(RDO_A), latin(RDO_B), latin(RDO_C), latin(RDO_SEAL)}, this,
        {QIcon(), resourceIcon(ResourceLiteral::IMG_PANEL_OFF), resourceIcon(ResourceLiteral::IMG_PANEL_A),
         resourceIcon(ResourceLiteral::IMG_PANEL_B), resourceIcon(ResourceLiteral::IMG_PANEL_C), QIcon()});
    i_rdoDummy = dynamic_cast<cmn::StoppableRadioButton*>(group->button(0));
    i_mprCmp.addComponent(i_rdoDummy);
    // Starts at 1 because button 0 is the dummy, so group button i lands at i - 1 and its index in
    // i_rdoType is the type itself: button 1 is type 0, off.
    for (int i = 1; i < group->buttons().size(); ++i) {
        auto* button = dynamic_cast<cmn::StoppableRadioButton*>(group->button(i));
        i_rdoType.append(button);
        i_mprCmp.addComponent(button);
    }
}

void PanelTypePanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    for (int type = 0; type < i_rdoType.size(); ++type) {
        // The seal button is only hidden and stays in the list, so the indexes of the types hold
        // on all models.
        if (type == XmlEdit::IDX_PANEL_SEAL && !rollModel()) {
            i_rdoType[type]->hide();
            continue;
        }
        row->addWidget(i_rdoType[type]);
    }
    row->addStretch(1);
    // The hidden button lets the group show no type.
    i_rdoDummy->hide();
}

void PanelTypePanel::forceSetTarget(const image_panels::Print& print, const image_panels::Job& one)
{
    i_prmPrint = print;
    i_strctEditJob = one;
}

void PanelTypePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_strctEditJob)
        return;
    int type = -1;
    for (int i = 0; i < i_rdoType.size(); ++i)
        if (i_rdoType[i]->objectName() == source->objectName())
            type = i;
    if (type < 0)
        return;
    const PanelingRule::TypeChange change = PanelingRule::setType(*i_strctEditJob, type);
    if (!change.changed || i_mdtrPanel == nullptr)
        return;
    // Going from off to A sends both reports, this one first; going from A to B or back to off
    // sends only the second.
    if (change.wasOff)
        i_mdtrPanel->reportChangePanelTypeOn();
    i_mdtrPanel->reportChangePanelType();
}

void PanelTypePanel::forceDisp()
{
    // A job without a stored type gives -1, which lies outside the list, so value() falls back to
    // the hidden button.
    const int type = i_strctEditJob ? i_strctEditJob->getEditParam()->getPanelType().value_or(-1) : -1;
    cmn::StoppableRadioButton* shown = i_rdoType.value(type, i_rdoDummy);
    // The listener is paused so that showing the type is not taken for a click.
    shown->stopListener();
    shown->setChecked(true);
    shown->startListener();
    const int mode = i_staImageEdit.i_iEditMode;
    const bool on = i_strctEditJob && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE
        && (mode == ImageEditState::EDIT_NORMAL || mode == ImageEditState::EDIT_PANEL);
    for (cmn::StoppableRadioButton* button : i_rdoType)
        button->setEnabled(on);
}

} // namespace rip
