#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/editor/color/replace/preview/AbReplacePreviewPanel.h"

#include <QSize>
#include <QStringList>

#include <optional>

namespace rip {

class PainterScannerImage;
class ScannerImage;

// The scanner preview of the colour-replacement tab: a scanner list, the start button, the
// scanned sheet fitted into the view (magnification 1.0) and zoomed in steps of 1.1; a left
// press on the sheet asks the working area to measure the colour there (mm from the sheet's
// right and bottom edges).
class ScannerPreviewPanel final : public AbReplacePreviewPanel
{
public:
    static constexpr const char* BTN_START = "bt___o049";
    static constexpr const char* CMB_SCANNER = "mx504____";

    // Built at once.
    ScannerPreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab);

    // --- IfReplacePreviewObserver (only presses count)
    void changeMousePoint(const QPoint& point, StrategicViewer* viewer) override;
    void changeSelected(const QPoint& point, int modifiers, StrategicViewer* viewer) override;
    void mouseExited() override;
    void mouseWheelMoved() override;

    // --- from the working area
    // The longer edge of the fitted sheet at the magnification; 0 without a sheet.
    int forceGetLongerEdge() const;
    // No trimming: always none.
    std::optional<cmn::RectDouble> forceGetTrimSize() const;
    void forceReplaceDataClear();
    // The sheet's size in mm (none: no sheet); the magnification goes back to 1.0.
    void forceSetManuscriptSize(const std::optional<cmn::DimDouble>& size);
    // The image is taken over and the holder emptied (null: no image).
    void forceSetScannerImage(ScannerImage* image);
    // The scanners to choose from (empty or none: the list and the buttons are disabled).
    void forceSetScannerName(const std::optional<QStringList>& names);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // --- state (tests)
    std::optional<QSize> getMinImageSize() const { return i_dimMinImegeSize; }
    std::optional<QSize> getImageSize() const { return i_dimImegeSize; }
    PainterScannerImage* getPainter() const { return i_painterScannerImage; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initScannerComboBox();
    void _processScanStart();
    void _processViewerSizeAdjust();
    void _processZoomIn();
    void _processZoomOut();
    void _setEnabled();
    void _setMinImageSize();

    PainterScannerImage* i_painterScannerImage = nullptr;   // the viewer's painter
    std::optional<QStringList> i_sScannerName_a;
    std::optional<cmn::DimDouble> i_dimSize;
    std::optional<QSize> i_dimMinImegeSize;
    std::optional<QSize> i_dimImegeSize;
};

} // namespace rip
