/*
 * Shows whether the held set is in mono replacement mode and switches it to that mode, leaving the
 * source and ink choices to an inner setup panel. The set is handed to both panels, so a mode
 * written here is the one the inner panel reads when it enables its controls. New inks or a new
 * set change nothing on the check box until forceDisp runs.
 */
#include "rip/editor/color/replace/MonoColorReplacePanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/color/replace/MonoColorSetupPanel.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>

namespace rip {

namespace {

using T = ReplaceTexts;

} // namespace

MonoColorReplacePanel::MonoColorReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs)
    : AbTabablePanel(name, tabs), i_mdtrGrp(group)
{
}

void MonoColorReplacePanel::_createComponents()
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(T::L(CHK_VALID), this));
    i_pnlSetup = new MonoColorSetupPanel(this, T::L(PNL_SETUP));
    i_pnlSetup->build();
    i_mprCmp.addComponent(i_pnlSetup);
}

void MonoColorReplacePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(T::L(CHK_VALID)), 0, 0, Qt::AlignLeft);
    grid->addWidget(i_pnlSetup, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
}

void MonoColorReplacePanel::forceSetTarget(const QList<qint32>& inks)
{
    i_pnlSetup->forceSetTarget(inks);
}

void MonoColorReplacePanel::forceSetInkName(const QList<qint32>& inks)
{
    i_pnlSetup->forceSetInkName(inks);
}

void MonoColorReplacePanel::forceSetProperty(const std::shared_ptr<PropColorReplace>& set)
{
    i_propRep = set;
    i_pnlSetup->forceSetProperty(set);
}

void MonoColorReplacePanel::forceDisp()
{
    _disp();
    _setEnabled();
}

void MonoColorReplacePanel::_disp()
{
    auto* check = T::get<cmn::StoppableCheckBox>(i_mprCmp, T::L(CHK_VALID));
    // Listening pauses while the tick is set from the data. Otherwise unticking the box for a
    // multi-colour set could come back through update and turn that set to mono.
    check->stopListener();
    check->setChecked(T::replaceMode(i_propRep) == PropColorReplace::IDX_COLOR_REPLACE_MONO);
    i_pnlSetup->forceDisp();
    check->startListener();
}

void MonoColorReplacePanel::_setEnabled()
{
    // Without a set there is no mode to switch; the inner panel decides separately about its own
    // controls.
    i_mprCmp.getComponent(T::L(CHK_VALID))->setEnabled(i_propRep != nullptr);
}

void MonoColorReplacePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == T::L(CHK_VALID))
        _updateColorReplaceMode();
}

void MonoColorReplacePanel::_updateColorReplaceMode()
{
    if (!i_propRep)
        return;
    // The box's own state is not read: a click means "make it mono". If the set is mono already,
    // the click has just unticked the box, and _disp ticks it again from the stored mode. With a
    // group the refresh is left to its handling of the report; without one the panel redraws
    // itself.
    if (T::replaceMode(i_propRep) != PropColorReplace::IDX_COLOR_REPLACE_MONO) {
        i_propRep->set(T::L(PropColorReplace::REPLACE_MODE), PropColorReplace::IDX_COLOR_REPLACE_MONO);
        if (i_mdtrGrp != nullptr)
            i_mdtrGrp->reportChangeColorReplaceMode();
        else
            forceDisp();
    } else {
        // Mono replacement is left only by switching the other kind on.
        _disp();
    }
}

} // namespace rip
