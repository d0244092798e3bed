#include "rip/editor/image/composite/CompositeDischargePanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecord.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/IfCompositeDischargeMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/composite/CompositeRadios.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

#include <exception>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

AbDeviceProfileControler* editorProfiles()
{
    const EditorControler& editor = EditorControler::getInstance();
    return ClassUtil::getDeviceProfileControlerInstance(editor.getPrinterNo(), editor.getMethod());
}

} // namespace

CompositeDischargePanel::CompositeDischargePanel(IfCompositeDischargeMediator* mediator, const ImageEditState& state,
                                                 const QString& name)
    : CompositeDischargePanel(mediator, state, editorProfiles(), name)
{
}

CompositeDischargePanel::CompositeDischargePanel(IfCompositeDischargeMediator* mediator, const ImageEditState& state,
                                                 AbDeviceProfileControler* profiles, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCompositeDischarge(mediator)
    , i_staImageEdit(state)
    , i_ctlrProf(profiles)
{
}

void CompositeDischargePanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(latin(LBL_AUTO_DISCHARGE)));
    i_rdoDischarge = composite_radios::create({latin(RDO_AUTO_DISCHARGE_DUMMY), latin(RDO_AUTO_DISCHARGE_OFF),
                                               latin(RDO_AUTO_DISCHARGE_WHOLE), latin(RDO_AUTO_DISCHARGE_VALID)},
                                              this, i_mprCmp);
}

void CompositeDischargePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    composite_radios::layout(grid, 0, i_mprCmp.getComponent(latin(LBL_AUTO_DISCHARGE)), i_rdoDischarge);
    grid->setColumnStretch(4, 1);
}

bool CompositeDischargePanel::isNoDischargeProfile(const AbDeviceProfileControler* profiles, const QString& profileName)
{
    if (profiles == nullptr)
        return false;
    const std::shared_ptr<DeviceProfile> profile = profiles->getProfileInfo(profileName);
    if (!profile)
        return false;
    try {
        const qint32 inkType = profile->getInteger(latin(DbRecord::INK_TYPE_CODE));
        return inkType == INK_TYPE_NO_DISCHARGE_1 || inkType == INK_TYPE_NO_DISCHARGE_2;
    } catch (const std::exception&) {
        return false;
    }
}

bool CompositeDischargePanel::forceCheckDischargeProfile(const image_panels::Print& print)
{
    if (!i_prmPrint)
        i_prmPrint = print;
    return i_prmPrint && isNoDischargeProfile(i_ctlrProf, i_prmPrint->getDeviceProfileName());
}

void CompositeDischargePanel::forceSetTarget(const image_panels::Print& print, const image_panels::Job& one)
{
    i_prmPrint = print;
    i_strctEditJob = one;
}

void CompositeDischargePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (!i_strctEditJob)
        return;
    const int value = composite_radios::valueOf(i_rdoDischarge, source);
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    if (value < 0 || edit.getAutoDischargeComposition() == value)
        return;
    edit.setAutoDischargeComposition(value);
    if (i_mdtrCompositeDischarge != nullptr)
        i_mdtrCompositeDischarge->reportChangeAutoDischarge();
}

void CompositeDischargePanel::forceDisp()
{
    composite_radios::show(i_rdoDischarge, i_strctEditJob ? i_strctEditJob->getEditParam()->getAutoDischargeComposition()
                                                          : std::nullopt);
    composite_radios::setEnabled(i_rdoDischarge, i_strctEditJob && !forceCheckDischargeProfile(i_prmPrint));
}

void CompositeDischargePanel::forceDeviceProfileChanged()
{
    forceDisp();
}

} // namespace rip
