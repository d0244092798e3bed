#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <QObject>

#include <memory>

class QPushButton;

namespace rip {

class AbLengthSpinnerExPanel;
class EditJobStructure;
class IfTileMediator;

// The individual division ("pl___e422"): the width of one column and the height of one row at
// a time, stepped through with the arrow buttons; a typed size is applied at once.
class TileDivIndividualPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* BTN_LEFT = "bt___e113";
    static constexpr const char* BTN_RIGHT = "bt___e114";
    static constexpr const char* BTN_TOP = "bt___e111";
    static constexpr const char* BTN_BOTTOM = "bt___e112";

    static constexpr int IDX_LEFT = 0;
    static constexpr int IDX_RIGHT = 1;
    static constexpr int IDX_TOP = 2;
    static constexpr int IDX_BOTTOM = 3;

    // Enter released in a spinner's field after a typed key sends the focus to the button of
    // the last direction, so that size, Enter, button, size ... walks the grid by keyboard.
    class TileDivKeyAdapter final : public QObject
    {
    public:
        explicit TileDivKeyAdapter(TileDivIndividualPanel* panel) : QObject(panel), i_pnlThis(panel) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        TileDivIndividualPanel* i_pnlThis;
        bool i_bTyped = false;
    };

    TileDivIndividualPanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceSetTileSizeLimit(double mm) { i_mmMinTile = mm; }
    void forceDisp() override;
    void forceSetScanDivIndex(int index);
    void forceSetFeedDivIndex(int index);

    int getScanIndex() const { return i_iScanIndex; }
    int getFeedIndex() const { return i_iFeedIndex; }

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _changeSize(bool scan);
    void _step(bool scan, int delta, int direction);
    void _showSize(bool scan);
    void _setEnabled();
    void _setButtonsEnabled(bool scan);
    int _count(bool scan) const;
    // Enter released after typing in the spinner of that direction.
    void _enterReleased(bool scan);

    IfTileMediator* i_mdtrTile;
    double i_mmMinTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    int i_iScanIndex = 0;
    int i_iFeedIndex = 0;
    int i_iScanDirection = IDX_LEFT;
    int i_iFeedDirection = IDX_TOP;
    TileDivKeyAdapter* i_lsnrKey = nullptr;
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
    QPushButton* i_btnLeft = nullptr;
    QPushButton* i_btnRight = nullptr;
    QPushButton* i_btnTop = nullptr;
    QPushButton* i_btnBottom = nullptr;
};

} // namespace rip
