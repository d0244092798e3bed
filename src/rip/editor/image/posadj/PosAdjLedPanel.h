#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/posadj/PosAdjLedRule.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QPoint>

#include <memory>
#include <optional>

class QAbstractButton;
class QPushButton;

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbInfArea;
class AbLengthSpinnerExPanel;
class IfPosAdjLedMediator;
class ImageEditState;

// Flatbed: places the one selected job at a corner, an edge centre or the centre of the area
// the printer's LED pointer marks (or of the one point it marks), of a typed image-origin point
// or of the print area, and scales it to fill an area across, along or both.
class PosAdjLedPanel final : public AbMappablePanel, public IfImageEditColleague, public IfPosAdjLedPanel
{
public:
    using R = PosAdjLedRule;
    static constexpr int POS_ADJ_LED = R::POS_ADJ_LED;
    static constexpr int POS_ADJ_IMAGE_ORIGIN = R::POS_ADJ_IMAGE_ORIGIN;
    static constexpr int POS_ADJ_PRINT_AREA = R::POS_ADJ_PRINT_AREA;
    static constexpr int LED_STATE_NONE = R::LED_STATE_NONE;
    static constexpr int LED_STATE_ERR = R::LED_STATE_ERR;
    static constexpr int LED_STATE_AREA = R::LED_STATE_AREA;
    static constexpr int LED_STATE_ORG = R::LED_STATE_ORG;
    static constexpr int LED_STATE_IMG_ORG_PT = R::LED_STATE_IMG_ORG_PT;
    static constexpr int MOVE_LEFT = 0;
    static constexpr int MOVE_RIGHT = 1;
    static constexpr int MOVE_CENTER_SCAN = 2;
    static constexpr int MOVE_TOP = 3;
    static constexpr int MOVE_CENTER_FEED = 4;
    static constexpr int MOVE_BOTTOM = 5;

    static constexpr const char* NAME = "pl___e210pal";
    static constexpr const char* RDO_LAYOUT_LED = "rb400e501";
    static constexpr const char* RDO_LAYOUT_IMAGE_ORIGIN = "rb402e506";
    static constexpr const char* RDO_LAYOUT_PRINT_AREA = "rb401p500";
    static constexpr const char* BTN_GET_POSITION = "bt410o032";
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* BTN_LED_AREA_FIT_SCAN = "bt411____";
    static constexpr const char* BTN_LED_AREA_FIT_FEED = "bt412____";
    static constexpr const char* BTN_LED_AREA_FIT_BOTH = "bt413____";
    static constexpr const char* BTN_PRINT_AREA_FIT_SCAN = "bt432____";
    static constexpr const char* BTN_PRINT_AREA_FIT_FEED = "bt433____";
    static constexpr const char* BTN_PRINT_AREA_FIT_BOTH = "bt434____";
    // The nine positions of each group, in the order LT, CT, RT, LC, CC, RC, LB, CB, RB, then
    // the dummy that shows no choice.
    static constexpr const char* RDO_LED_AREA_LAYOUT[10] = {"bt414____", "bt415____", "bt416____", "bt417____", "bt418____",
                                                             "bt419____", "bt420____", "bt421____", "bt422____", "bt____dm1"};
    static constexpr const char* RDO_LED_ORG_LAYOUT[10] = {"bt431____", "bt430____", "bt429____", "bt428____", "bt427____",
                                                            "bt426____", "bt425____", "bt424____", "bt423____", "bt____dm2"};
    static constexpr const char* RDO_PRINT_AREA_LAYOUT[10] = {"bt435____", "bt436____", "bt437____", "bt438____", "bt439____",
                                                               "bt440____", "bt441____", "bt442____", "bt443____", "bt____dm3"};
    static constexpr int LAYOUT_LT = 0;
    static constexpr int LAYOUT_CC = 4;
    static constexpr int LAYOUT_RB = 8;
    static constexpr int LAYOUT_DUMMY = 9;
    static constexpr const char* MSG_WRONG = "EJ0_EDT101_LAYOUT_WRONG";
    static constexpr const char* MSG_GOTTEN = "IJ0_EDT102_LED_GOTTEN";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    PosAdjLedPanel(IfPosAdjLedMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    virtual void _startListener();
    virtual void _stopListener();
    void forceDisp() override;
    void forceSetImageOriginLimit(double scanMinimum, double scanMaximum, double feedMinimum, double feedMaximum) override;
    void forceSetTarget(const image_panels::Job& one, const image_panels::Area& area) override;
    void fourceClearBtnSelected() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    int getPosAdjTarget() const { return i_iPosAdjTarget; }
    int getLedState() const { return i_iLedState; }
    QAbstractButton* getTargetRadio(int target) const;
    QPushButton* getReadButton() const { return i_btnGet; }
    AbLengthSpinnerExPanel* getScanSpinner() const { return i_spnScan; }
    AbLengthSpinnerExPanel* getFeedSpinner() const { return i_spnFeed; }
    // The fit buttons (scan, feed, both) and the nine positions plus dummy of a group.
    enum GroupId { LED_AREA_FIT, LED_AREA_LAYOUT, LED_ORG_LAYOUT, PRINT_AREA_FIT, PRINT_AREA_LAYOUT };
    QWidget* getGroup(GroupId group) const;
    QAbstractButton* getButton(GroupId group, int index) const;
    // The position button selected in the group, or -1 for none (the dummy).
    int getSelected(GroupId group) const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    struct Buttons
    {
        QWidget* panel = nullptr;
        QList<QAbstractButton*> buttons;
    };

    void _readLed();
    void _setTarget(int target);
    void _fit(PosAdjLedRule::Fit how);
    void _updateMoveArea(PosAdjLedRule::Side scan, PosAdjLedRule::Side feed, bool always);
    void _updateMovePoint(PosAdjLedRule::Side scan, PosAdjLedRule::Side feed);
    void _apply(const PosAdjLedRule::Reference& reference, PosAdjLedRule::Side scan, PosAdjLedRule::Side feed, bool always);
    void _setEnabled();
    void _clearBtnSelected();
    void _select(const Buttons& group, int index);
    void _reportState();
    bool _isEnabledState() const;
    // The area a position or fit of the current target refers to, none without one.
    std::optional<PosAdjLedRule::Reference> _areaReference() const;

    IfPosAdjLedMediator* i_mdtrPosAdjLed;
    const ImageEditState& i_staImageEdit;
    image_panels::Job i_strctEditJob;
    image_panels::Area i_prmArea;
    std::shared_ptr<AbInfArea> i_infArea;
    bool i_bLedPointer;
    int i_iPosAdjTarget;
    int i_iLedState;
    std::optional<QPoint> i_ptP1mm;
    std::optional<QPoint> i_ptP2mm;
    // Position and fit buttons tell nothing while the panel selects one itself.
    bool i_bListenButtons = true;

    QList<cmn::StoppableRadioButton*> i_rdoTarget;
    QPushButton* i_btnGet = nullptr;
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
    Buttons i_pnlLedAreaFit;
    Buttons i_pnlLedAreaLayout;
    Buttons i_pnlLedOrgLayout;
    Buttons i_pnlPrintAreaFit;
    Buttons i_pnlPrintAreaLayout;
};

} // namespace rip
