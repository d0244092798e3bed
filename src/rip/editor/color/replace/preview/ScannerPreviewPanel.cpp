#include "rip/editor/color/replace/preview/ScannerPreviewPanel.h"

#include "rip/editor/color/replace/preview/PainterScannerImage.h"
#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"
#include "rip/scanner/ScannerImage.h"

namespace rip {

ScannerPreviewPanel::ScannerPreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab)
    : AbTabablePanel(name, parentTab)
    , i_mdtrGrp(group)
    , i_dMaxMagnification(ReplacePreviewGeometry::maxMagnification())
    , i_painterScannerImage(std::make_unique<PainterScannerImage>())
{
}

ScannerPreviewPanel::~ScannerPreviewPanel() = default;

void ScannerPreviewPanel::_createComponents() {}
void ScannerPreviewPanel::_layoutComponents() {}
void ScannerPreviewPanel::changeMousePoint(const QPoint&, StrategicViewer*) {}
void ScannerPreviewPanel::changeSelected(const QPoint&, int, StrategicViewer*) {}
void ScannerPreviewPanel::mouseExited() {}
void ScannerPreviewPanel::mouseWheelMoved() {}
int ScannerPreviewPanel::forceGetLongerEdge() const { return 0; }
std::optional<cmn::RectDouble> ScannerPreviewPanel::forceGetTrimSize() const { return std::nullopt; }
void ScannerPreviewPanel::forceReplaceDataClear() { i_painterScannerImage->clearImage(); }
void ScannerPreviewPanel::forceSetManuscriptSize(const std::optional<cmn::DimDouble>& size) { i_dimSize = size; }
void ScannerPreviewPanel::forceSetScannerImage(ScannerImage*) {}
void ScannerPreviewPanel::forceSetScannerName(const std::optional<QStringList>& names) { i_sScannerName_a = names; }
void ScannerPreviewPanel::update(QObject*, const cmn::ComponentEvent&) {}

} // namespace rip
