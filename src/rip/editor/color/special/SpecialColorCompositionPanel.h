/*
 * Declares a tab that works as a live view on two parameter objects shared with the rest of the
 * editor. The expected order is creation and layout, then forceSetTarget, then forceDisp; after
 * that update runs on each user change.
 */
#pragma once

#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/special/IfSpecialColorAdjustColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>

class QGridLayout;

namespace cmn {
class StoppableCheckBox;
class StoppableRadioButton;
}

namespace rip {

class AbPropModel;
class NumberSpinnerEx;
class SpecialColorAdjustPanel;

// The composition tab of the special colours: over-print with the colours (order, quality and
// the inks over-printed, in the layout's print parameters) and the automatic special-colour and
// clear plates of the shown job (area and density per ink, in its edit parameters). Values are
// written at once.
class SpecialColorCompositionPanel final : public AbTabablePanel,
                                           public IfSpecialColorAdjustColleague,
                                           public IfSpecialColorsetRelatedColleague {
public:
    // These strings serve as object names and as lookup keys in the mapper, so each must be unique
    // within the panel.
    static constexpr const char* CHK_OVER = "cb___p621";
    static constexpr const char* PNL_OVER = "pl_______o";
    static constexpr const char* LBL_ORDER = "lb___e620";
    static constexpr const char* RDO_ORDER_SPECIAL_COLOR = "rb___p610";
    static constexpr const char* RDO_ORDER_COLOR_SPECIAL = "rb___p611";
    static constexpr const char* LBL_QUALITY = "lb___p613";
    static constexpr const char* RDO_QUALITY_FAST = "rb___p614";
    static constexpr const char* RDO_QUALITY_NORMAL = "rb___p615";
    static constexpr const char* RDO_QUALITY_FINE = "rb___p616";
    static constexpr const char* LBL_OVER_PRINT_COLOR = "lb___p622";
    static constexpr const char* PNL_OVER_PRINT_COLOR = "pl____opc";
    static constexpr const char* CHK_COMPOSITION = "cb___p608";
    static constexpr const char* PNL_COMPOSITION = "pl_______c";
    static constexpr const char* LBL_AREA = "lb___p609";
    static constexpr const char* RDO_AREA_WHOLE = "rb___e612";
    static constexpr const char* RDO_AREA_VALID = "rb___e613";
    static constexpr const char* LBL_DENSITY = "lb___p612";
    static constexpr const char* PNL_INK = "pl____ink";
    static constexpr const char* CHK_CLEAR = "cb___p618";
    static constexpr const char* PNL_CLEAR = "pl_______cl";
    static constexpr const char* LBL_CLEAR_AREA = "lb___p619";
    // The trailing letter keeps the clear section's names apart from those of the special-colour
    // section, as both sit in one mapper.
    static constexpr const char* RDO_CLEAR_AREA_WHOLE = "rb___e612c";
    static constexpr const char* RDO_CLEAR_AREA_VALID = "rb___e613c";
    static constexpr const char* LBL_CLEAR_DENSITY = "lb___p612c";
    static constexpr const char* PNL_CLEAR_INK = "pl____inkc";
    // Only a prefix: ink code and position are added for each box. update tests for it with
    // startsWith, so a fixed name must not begin with it.
    static constexpr const char* CHK_INK = "cb__i";

    // The model decides which over-print rows exist (none: the editor's model).
    SpecialColorCompositionPanel(SpecialColorAdjustPanel* mediator, const QString& name, QTabWidget* pane,
                                 std::shared_ptr<AbPropModel> model);

    void forceDisp() override;
    // Takes effect at the next _setEnabled; the buttons are not touched here.
    void forceSetSpecialColorOrderEnabled(bool enabled) { i_bOrderEnabled = enabled; }
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    // Does nothing, since the ink rows are rebuilt by forceSetTarget alone.
    void forceSpecialColorsetChanged() override {}
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    bool isOrderEnabled() const { return i_bOrderEnabled; }
    // Returns the codes in row order, clear inks included; the list is empty before the first
    // target.
    QList<qint32> getShownInks() const { return i_cdInk_a; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    using Buttons = QList<cmn::StoppableRadioButton*>;

    void _setupInkPanel();
    void _setEnabled();
    void _stopListener(bool stop);
    bool _isContainClear() const;
    bool _isOnlyClear() const;
    bool _modelFlag(const char* key) const;
    cmn::StoppableCheckBox* _check(const QString& name) const;
    NumberSpinnerEx* _spinner(const QString& name) const;
    QString _checkName(int position) const;

    SpecialColorAdjustPanel* i_mdtrAdj;
    std::shared_ptr<AbPropModel> i_propModel;
    // Shared with the caller and changed in place, so an edit is visible to other holders at once.
    // Both are null until forceSetTarget, and forceDisp and update then return early.
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    // Codes used in the names of the current rows; replaced only after those rows are removed.
    QList<qint32> i_cdInk_a;
    // Codes of the ink set itself, at the same positions, used for the clear test.
    QList<qint32> i_cdSet_a;
    // Combined by "or" with the job's over-print setting when the order and quality buttons are
    // enabled.
    bool i_bOrderEnabled = false;
    Buttons i_rdoOrder;
    Buttons i_rdoQuality;
    Buttons i_rdoArea;
    Buttons i_rdoClearArea;
    // The three grids belong to their panels and are not owned here; they are null until
    // _layoutComponents has run.
    QGridLayout* i_layInk = nullptr;
    QGridLayout* i_layClearInk = nullptr;
    QGridLayout* i_layOverPrint = nullptr;
};

} // namespace rip
