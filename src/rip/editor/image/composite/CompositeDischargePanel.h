#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbDeviceProfileControler;
class IfCompositeDischargeMediator;
class ImageEditState;

// Automatic discharge of the one selected job: off, whole area or printed area only. Not
// offered on the inks that cannot be discharged.
class CompositeDischargePanel final : public AbMappablePanel,
                                      public IfImageEditColleague,
                                      public IfDeviceProfileRelatedColleague,
                                      public IfCompositeDischargePanel
{
public:
    static constexpr const char* NAME = "pl___e640";
    static constexpr const char* LBL_AUTO_DISCHARGE = "lb___e641";
    static constexpr const char* RDO_AUTO_DISCHARGE_DUMMY = "rb_____ad";
    static constexpr const char* RDO_AUTO_DISCHARGE_OFF = "rb___v003";
    static constexpr const char* RDO_AUTO_DISCHARGE_WHOLE = "rb___e612";
    static constexpr const char* RDO_AUTO_DISCHARGE_VALID = "rb___e613";
    // The ink types without discharge.
    static constexpr int INK_TYPE_NO_DISCHARGE_1 = 16;
    static constexpr int INK_TYPE_NO_DISCHARGE_2 = 20;

    // The profile controller is the editor's, of its printer and method.
    CompositeDischargePanel(IfCompositeDischargeMediator* mediator, const ImageEditState& state,
                            const QString& name = QString::fromLatin1(NAME));
    CompositeDischargePanel(IfCompositeDischargeMediator* mediator, const ImageEditState& state,
                            AbDeviceProfileControler* profiles, const QString& name = QString::fromLatin1(NAME));

    // True when the named profile's ink cannot be discharged; a profile not found, or one
    // without an ink type, can.
    static bool isNoDischargeProfile(const AbDeviceProfileControler* profiles, const QString& profileName);

    bool forceCheckDischargeProfile(const image_panels::Print& print) override;
    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Composition 0, 1, 2.
    cmn::StoppableRadioButton* getCompositionButton(int value) const { return i_rdoDischarge.value(value + 1); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfCompositeDischargeMediator* i_mdtrCompositeDischarge;
    const ImageEditState& i_staImageEdit;
    image_panels::Print i_prmPrint;
    image_panels::Job i_strctEditJob;
    AbDeviceProfileControler* i_ctlrProf;
    QList<cmn::StoppableRadioButton*> i_rdoDischarge;
};

} // namespace rip
