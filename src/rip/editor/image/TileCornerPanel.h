#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <QObject>

#include <memory>

namespace rip {

class AbLengthSpinnerExPanel;
class EditJobStructure;
class IfTileMediator;

// The corner marks ("pl___e440"): the lengths of the marks printed at the tile corners, beside a
// diagram that shows in red which part of the marks the focused field sets.
class TileCornerPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* SPI_FEED_OUT = "sn_____vo";
    static constexpr const char* SPI_SCAN_OUT = "sn_____ho";
    static constexpr const char* SPI_FEED_IN = "sn_____vi";
    static constexpr const char* SPI_SCAN_IN = "sn_____hi";
    static constexpr const char* PNL_IMAGE = "pl_____ci";

    static constexpr int FOCUS_NONE = 0;
    static constexpr int FOCUS_FEED_OUT = 1;
    static constexpr int FOCUS_SCAN_OUT = 2;
    static constexpr int FOCUS_FEED_IN = 3;
    static constexpr int FOCUS_SCAN_IN = 4;

    // The diagram: a tile with its four corner marks.
    class CornerImagePanel final : public QWidget
    {
    public:
        static constexpr int SIZE = 70;
        explicit CornerImagePanel(TileCornerPanel* panel);
        QSize sizeHint() const override { return {SIZE, SIZE}; }
        QSize minimumSizeHint() const override { return sizeHint(); }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        TileCornerPanel* i_pnlThis;
    };

    // Follows the focus of the four fields.
    class CornerFocusListener final : public QObject
    {
    public:
        explicit CornerFocusListener(TileCornerPanel* panel) : QObject(panel), i_pnlThis(panel) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        TileCornerPanel* i_pnlThis;
    };

    TileCornerPanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceSetCornerLimit(double min, double max);
    void forceDisp() override;
    int getFocusField() const { return i_iFocus; }

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setFocusField(int field);

    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    CornerImagePanel* i_pnlImage = nullptr;
    int i_iFocus = FOCUS_NONE;
    CornerFocusListener* i_lsnrFocus = nullptr;
    AbLengthSpinnerExPanel* i_spn[4] = {};
};

} // namespace rip
