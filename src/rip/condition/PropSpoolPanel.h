#pragma once

#include "rip/condition/AbPropAppliablePanel.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rip {

// The spool tab of the condition window (only with a RIP core other than Kiv): how files from
// Mac OS X applications are treated, illustration or photo applications ("rb___v034", type 0)
// or others ("rb___v035", type 1); the update button stores the choice in the condition's
// spool information.
class PropSpoolPanel final : public AbPropAppliablePanel
{
public:
    static constexpr const char* LBL_OSX = "lb200a141";
    static constexpr const char* RDO_GRAPHIC = "rb___v034";
    static constexpr const char* RDO_OTHER = "rb___v035";
    static constexpr const char* BTN_UPDATE = "bt217o021";
    static constexpr const char* MSG_UPDATED = "IJ1_CND049_UPDATE_SPOOL";

    using AbPropAppliablePanel::AbPropAppliablePanel;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QRadioButton* getGraphicButton() const { return i_rdoGraphic; }
    QRadioButton* getOtherButton() const { return i_rdoOther; }
    QPushButton* getUpdateButton() const { return i_btnUpdate; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    void _processUpdate();

    QLabel* i_lblOsx = nullptr;
    QButtonGroup* i_grpOsx = nullptr;
    QRadioButton* i_rdoGraphic = nullptr;
    QRadioButton* i_rdoOther = nullptr;
    QPushButton* i_btnUpdate = nullptr;
};

} // namespace rip
