#pragma once

#include "rip/editor/color/replace/preview/AbReplacePreviewPanel.h"

#include <QImage>
#include <QSize>

#include <memory>

class QTimer;

namespace rip {

class EditJobStructure;
class PainterReplaceJob;

// The page preview of the colour-replacement tab: the job's preview image of the shown page at
// a magnification that starts at the fit (never enlarged) and follows the zoom buttons. The
// pixel under the mouse goes to the working area, a left press picks its colour, a right press
// cancels the pick. With the reversal box ticked the pixels of the picked colour blink: one
// 1000 ms timer on the GUI thread swaps the page and its highlighted copy.
class ReplacePreviewPanel final : public AbReplacePreviewPanel
{
public:
    static constexpr const char* BTN_UPDATE = "bt___o045";
    static constexpr const char* CHK_REVERSAL = "cb___r106";
    static constexpr int FLICKER_MSEC = 1000;

    // Built at once.
    ReplacePreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab);
    ~ReplacePreviewPanel() override;

    // --- IfReplacePreviewObserver
    void changeMousePoint(const QPoint& point, StrategicViewer* viewer) override;
    void changeSelected(const QPoint& point, int modifiers, StrategicViewer* viewer) override;
    void mouseExited() override;
    void mouseWheelMoved() override;

    // --- from the working area
    bool forceGetReversal() const;
    void forceReplaceDataClear();
    // Null forgets the job (magnification -1.0) and its pictures.
    void forceSetEditJob(const std::shared_ptr<EditJobStructure>& job);
    // A null image stops the blinking.
    void forceSetReplaceJobImage(const QImage& image);
    // A page outside the job's pages is ignored.
    void forceSetSelectedPage(int page);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // --- state (tests)
    double getMinMagnification() const { return i_dMinMagnification; }
    double getMaxMagnification() const { return i_dMaxMagnification; }
    int getSelectedPage() const { return i_iSelectedPage; }
    bool isFlicker() const;
    PainterReplaceJob* getPainter() const { return i_painterReplaceJob; }
    QTimer* getFlickerTimer() const { return i_tmrFlicker; }
    // The page preview's size in pixels (from the spool document).
    QSize getImageSize() const;
    // One blink step (what the timer runs).
    void run();

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    double _getInitMagnification() const;
    void _processViewerSizeAdjust();
    void _processZoomIn();
    void _processZoomOut();
    void _setEnabled();
    void _showPageImage();

    std::shared_ptr<EditJobStructure> i_strctJob;
    int i_iSelectedPage = 1;
    PainterReplaceJob* i_painterReplaceJob = nullptr;   // the viewer's painter
    QTimer* i_tmrFlicker = nullptr;
    // The magnification is the fit the job was shown at, not the operator's.
    bool i_bFitted = false;
};

} // namespace rip
