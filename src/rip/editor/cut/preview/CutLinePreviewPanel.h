#pragma once

#include "rip/editor/EditJobLister.h"
#include "rip/editor/cut/preview/PainterCutLineJob.h"
#include "rip/ui/AbMappablePanel.h"

class QTimer;

namespace rip {

class CutLineGroup;
class ViewerSpnPanel;

// The preview of the cut-line page: the selected page of the job, zoomed in steps of 1.1
// between the fit level and 1.1 to the power 10, keeping the centre of the visible area; a
// chosen cut line blinks once a second between the page and the page with that line repainted.
class CutLinePreviewPanel final : public AbMappablePanel
{
public:
    static constexpr const char* PNL_PREVIEW = "pl_______";
    static constexpr const char* BTN_ZOOM_OUT = "bt402o018";
    static constexpr const char* BTN_ZOOM_IN = "bt403o017";
    static constexpr int FLICKER_MS = 1000;

    CutLinePreviewPanel(CutLineGroup* mediator, const QString& name);

    void forceSetEditJob(const EditJobLister::Job& job);
    void forceSetSelectedPage(int page);
    // A picture starts the blinking, none stops it.
    void forceSetCutLineJobImage(const QImage& image);
    void forceCutLineDataClear();

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    double getMagnification() const { return i_dMagnification; }
    double getFitMagnification() const;
    bool isFlickering() const;
    PainterCutLineJob& getPainter() { return i_painterCutLineJob; }
    ViewerSpnPanel* getViewerSpnPanel() const;
    void processZoomIn();
    void processZoomOut();

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    QSize _previewSize() const;
    void _processViewerSizeAdjust();
    void _setEnabled();
    void _setPageImage();
    void _flip();

    double i_dMagnification = -1.0;
    double i_dPreMagnification = -1.0;
    CutLineGroup* i_mdtrGrp;
    EditJobLister::Job i_strctJob;
    int i_iSelectedPage = 1;
    PainterCutLineJob i_painterCutLineJob;
    QTimer* i_tmrFlicker = nullptr;
    bool i_bFlicker = false;
    // The magnification is the fit level the job was shown at, not the operator's.
    bool i_bFitted = false;
};

} // namespace rip
