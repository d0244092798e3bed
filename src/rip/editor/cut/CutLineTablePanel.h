#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/ui/AbMappablePanel.h"

#include <optional>

namespace rip {

class CutLineGroup;
class CutLineTableModel;

// The cut-line table with its two display modes: the page's cut-line colours (rows selectable)
// and the cut set's entries for colours the page lacks. The selected row is the colour the
// setup box edits.
class CutLineTablePanel final : public AbMappablePanel, public cmn::IfTableOwner
{
public:
    static constexpr int DSP_IMAGE_USED = 1;
    static constexpr int DSP_IMAGE_NOT_USED = 2;
    static constexpr const char* RDO_IMAGE_USED = "rb___p704";
    static constexpr const char* RDO_IMAGE_NOT_USED = "rb___p705";
    static constexpr const char* TBL_CUT = "tl_______";

    CutLineTablePanel(CutLineGroup* mediator, const QString& name);

    QTableView* getTable() override;
    // Selects the row of the selected colour again.
    void forceDisp();
    // Drops the selection (the group hears of it).
    void forceClearSelection();
    std::optional<qint32> getSelectedSpot() const { return i_idxSpot; }
    int getDisplayMode() const { return i_iMode; }

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    CutLineTableModel* _model() const;
    void _selectRow();
    void _rowSelected();
    void _changeDisplayMode(int mode);
    void _sort(const cmn::ComponentEvent& event);

    CutLineGroup* i_mdtrCut;
    std::optional<qint32> i_idxSpot;
    int i_iMode = DSP_IMAGE_USED;
};

} // namespace rip
