#include "rip/editor/color/replace/preview/ReplacePreviewPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/color/replace/preview/PainterReplaceJob.h"
#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"

#include <QTimer>

namespace rip {

ReplacePreviewPanel::ReplacePreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab)
    : AbTabablePanel(name, parentTab)
    , i_mdtrGrp(group)
    , i_dMaxMagnification(ReplacePreviewGeometry::maxMagnification())
    , i_painterReplaceJob(std::make_unique<PainterReplaceJob>())
{
}

ReplacePreviewPanel::~ReplacePreviewPanel() = default;

void ReplacePreviewPanel::_createComponents() {}
void ReplacePreviewPanel::_layoutComponents() {}
void ReplacePreviewPanel::changeMousePoint(const QPoint&, StrategicViewer*) {}
void ReplacePreviewPanel::changeSelected(const QPoint&, int, StrategicViewer*) {}
void ReplacePreviewPanel::mouseExited() {}
void ReplacePreviewPanel::mouseWheelMoved() {}
bool ReplacePreviewPanel::forceGetReversal() const { return false; }
void ReplacePreviewPanel::forceReplaceDataClear() {}
void ReplacePreviewPanel::forceSetEditJob(const std::shared_ptr<EditJobStructure>& job) { i_strctJob = job; }
void ReplacePreviewPanel::forceSetReplaceJobImage(const QImage&) {}
void ReplacePreviewPanel::forceSetSelectedPage(int page) { i_iSelectedPage = page; }
void ReplacePreviewPanel::update(QObject*, const cmn::ComponentEvent&) {}
bool ReplacePreviewPanel::isFlicker() const { return false; }
QSize ReplacePreviewPanel::getImageSize() const { return QSize(); }
void ReplacePreviewPanel::run() {}

} // namespace rip
