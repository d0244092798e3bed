#pragma once

#include "cmn/widgets/IfEventListener.h"
#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/ImgTrimmingRule.h"
#include "rip/ui/AbMappablePanel.h"

#include <QPoint>

#include <memory>

namespace rip {

class AbLengthSpinnerExPanel;
class AbStrategicViewerPainter;
class IfImgMediator;
class ImageEditState;
class StrategicViewer;
class ViewerPanel;

// The trimming of the layout tab's one selected job: four trims of the unturned image at 100 %,
// typed, or dragged as a rectangle over a small view of the image (a click without a drag
// removes every trim). The trims are kept so that enough of the image remains
// (ImgTrimmingRule); each change is reported once.
class ImgTrimmingPanel final : public AbMappablePanel, public IfImageEditColleague, public IfImgTrimmingPanel
{
public:
    static constexpr const char* NAME = "pl___e110";
    static constexpr const char* PNL_VIEWER = "pl______v";
    static constexpr const char* LBL_TOP = "lb___e111";
    static constexpr const char* SPI_TOP = "sn______t";
    static constexpr const char* LBL_BOTTOM = "lb___e112";
    static constexpr const char* SPI_BOTTOM = "sn______b";
    static constexpr const char* LBL_LEFT = "lb___e113";
    static constexpr const char* SPI_LEFT = "sn______l";
    static constexpr const char* LBL_RIGHT = "lb___e114";
    static constexpr const char* SPI_RIGHT = "sn______r";
    static constexpr int IDX_CHG_TOP = 0;
    static constexpr int IDX_CHG_BOTTOM = 1;
    static constexpr int IDX_CHG_LEFT = 2;
    static constexpr int IDX_CHG_RIGHT = 3;
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    ImgTrimmingPanel(IfImgMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));
    ~ImgTrimmingPanel() override;

    void forceCrctTriming() override;
    void forceDisp() override;
    void forceSetJobFeedLimit(double minimum) override;
    void forceSetJobScanLimit(double minimum) override;
    void forceSetOrgSizeLimit(double minimum) override;
    void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) override;
    void processMouseDragged(const QPoint& point, StrategicViewer* viewer);
    void processMousePressed(const QPoint& point, StrategicViewer* viewer);
    void processMouseReleased();

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    ViewerPanel* getViewerPanel() const { return i_pnlViewer; }
    StrategicViewer* getViewer() const;
    const ImgTrimmingRule::Minimums& getMinimums() const { return i_dMin; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _dispValues();
    // Fits the view to the job's paper size and repaints it.
    void _dispViewer();
    void _stopListener();
    void _startListener();
    // Draws the trimming frame at once (drawing it twice takes it away again).
    void _paintFrame();

    IfImgMediator* i_mdtrImg;
    image_panels::Job i_strctEditJob;
    const ImageEditState& i_staImageEdit;
    ImgTrimmingRule::Minimums i_dMin;
    std::unique_ptr<AbStrategicViewerPainter> i_painterTrimmingJob;
    std::unique_ptr<AbStrategicViewerPainter> i_painterTrimming;
    QPoint i_ptAnchor;
    bool i_bDragged = false;
    ViewerPanel* i_pnlViewer = nullptr;
    AbLengthSpinnerExPanel* i_spnTop = nullptr;
    AbLengthSpinnerExPanel* i_spnBottom = nullptr;
    AbLengthSpinnerExPanel* i_spnLeft = nullptr;
    AbLengthSpinnerExPanel* i_spnRight = nullptr;
    cmn::EventListenerPtr i_lsnrMouse;
    cmn::EventListenerPtr i_lsnrMotion;
};

// The trimming view's mouse: a press and a release go to the panel.
class TrimmingMouseAdapter final : public cmn::IfEventListener
{
public:
    explicit TrimmingMouseAdapter(ImgTrimmingPanel* panel) : i_obsvTrimming(panel) {}
    void handleEvent(const cmn::ComponentEvent& event) override;

private:
    ImgTrimmingPanel* i_obsvTrimming;
};

// The trimming view's mouse motion: a drag goes to the panel.
class TrimmingMouseMotionAdapter final : public cmn::IfEventListener
{
public:
    explicit TrimmingMouseMotionAdapter(ImgTrimmingPanel* panel) : i_obsvTrimming(panel) {}
    void handleEvent(const cmn::ComponentEvent& event) override;

private:
    ImgTrimmingPanel* i_obsvTrimming;
};

} // namespace rip
