/*
 * Shows one page of a job in a scrollable viewer and keeps the magnification, the viewer's size,
 * the painter and the zoom buttons in step. A new job or a zoom step first settles
 * i_dMagnification, then _processViewerSizeAdjust sizes the viewer and refreshes the buttons, and
 * the painter gets the same value. Page and cut-line pictures go to the painter, which a timer
 * flips between them through _flip. Button presses and viewport events come in through update.
 */
#include "rip/editor/cut/preview/CutLinePreviewPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/cut/preview/CutZoom.h"
#include "rip/editor/cut/preview/ZoomedViewer.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>


namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

CutLinePreviewPanel::CutLinePreviewPanel(CutLineGroup* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrGrp(mediator)
{
    // The components must exist before the next line: getViewerSpnPanel finds the viewer panel
    // among those _createComponents registers.
    build();
    StrategicViewer* viewer = getViewerSpnPanel()->getViewer();
    viewer->addPainter(&i_painterCutLineJob);
    QPalette palette = viewer->palette();
    palette.setColor(QPalette::Window, ColorLiteral::COLOR_AREA_OUTSIDE);
    viewer->setPalette(palette);
    viewer->setUseClip(false);
    i_tmrFlicker = new QTimer(this);
    i_tmrFlicker->setInterval(FLICKER_MS);
    QObject::connect(i_tmrFlicker, &QTimer::timeout, this, [this] { _flip(); });
    _setEnabled();
}

void CutLinePreviewPanel::_createComponents()
{
    i_mprCmp.addComponent(ViewerSpnPanelFactory::getInstance().create(L(PNL_PREVIEW), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_OUT), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_IN), this));
}

void CutLinePreviewPanel::_layoutComponents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(i_mprCmp.getComponent(L(PNL_PREVIEW)), 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_ZOOM_OUT)));
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_ZOOM_IN)));
    buttons->addStretch(1);
    column->addLayout(buttons);
}

ViewerSpnPanel* CutLinePreviewPanel::getViewerSpnPanel() const
{
    return dynamic_cast<ViewerSpnPanel*>(i_mprCmp.getComponent(L(PNL_PREVIEW)));
}

QSize CutLinePreviewPanel::_previewSize() const
{
    const std::shared_ptr<XmlSpool> spool = i_strctJob ? i_strctJob->getSpoolInfo() : nullptr;
    if (!spool)
        return {};
    return {spool->queryPreviewScan(), spool->queryPreviewFeed()};
}

double CutLinePreviewPanel::getFitMagnification() const
{
    const QSize extent = getViewerSpnPanel()->getViewport()->size();
    const QSize picture = _previewSize();
    return CutZoom::getFitMagnification(extent.width(), extent.height(), picture.width(), picture.height());
}

void CutLinePreviewPanel::forceSetEditJob(const EditJobLister::Job& job)
{
    // Setting the same job again leaves the operator's zoom and scroll position alone.
    if (job == i_strctJob)
        return;
    i_strctJob = job;
    // The magnification has to be set before the sizing below, which reads it. With no job it is
    // -1.0, and the sizing step then only switches both buttons off.
    i_dMagnification = job ? getFitMagnification() : -1.0;
    i_bFitted = job != nullptr;
    _processViewerSizeAdjust();
    i_painterCutLineJob.setJobMagnification(i_dMagnification);
    _setPageImage();
}

void CutLinePreviewPanel::forceSetSelectedPage(int page)
{
    if (page == i_iSelectedPage)
        return;
    i_iSelectedPage = page;
    _setPageImage();
}

void CutLinePreviewPanel::_setPageImage()
{
    const EditJobStructure::Images images = i_strctJob ? i_strctJob->getJobImages() : nullptr;
    // Pages count from 1, the images from 0: page 1 takes image 0. A page outside the list gives a
    // null image, so no page picture is drawn.
    const int index = i_iSelectedPage - 1;
    i_painterCutLineJob.setJobImage(images && index >= 0 && index < images->size() ? images->at(index) : QImage());
    getViewerSpnPanel()->getViewer()->update();
}

void CutLinePreviewPanel::forceSetCutLineJobImage(const QImage& image)
{
    i_bFlicker = !image.isNull();
    if (i_bFlicker) {
        // A running timer is left alone, since start() would begin its interval anew; choosing
        // another line keeps the rhythm.
        if (!i_tmrFlicker->isActive())
            i_tmrFlicker->start();
    } else {
        i_tmrFlicker->stop();
    }
    i_painterCutLineJob.setCutLineJobImage(image);
    getViewerSpnPanel()->getViewer()->update();
}

void CutLinePreviewPanel::forceCutLineDataClear()
{
    i_bFlicker = false;
    i_tmrFlicker->stop();
    i_painterCutLineJob.clearImage();
    getViewerSpnPanel()->getViewer()->update();
}

bool CutLinePreviewPanel::isFlickering() const
{
    return i_tmrFlicker->isActive();
}

void CutLinePreviewPanel::_flip()
{
    if (!i_bFlicker) {
        i_tmrFlicker->stop();
        return;
    }
    i_painterCutLineJob.chengeDrawTarget();
    getViewerSpnPanel()->getViewer()->update();
}

void CutLinePreviewPanel::processZoomIn()
{
    if (!i_strctJob)
        return;
    // From here on viewport changes no longer refit the picture; only forceSetEditJob with another
    // job sets the flag again.
    i_bFitted = false;
    i_dMagnification = CutZoom::zoomIn(i_dMagnification);
    _processViewerSizeAdjust();
    i_painterCutLineJob.setJobMagnification(i_dMagnification);
    update();
}

void CutLinePreviewPanel::processZoomOut()
{
    if (!i_strctJob)
        return;
    i_bFitted = false;
    // The fit level is worked out for the present viewport, as a step below 1.0 lands on it. Even
    // then the picture does not go back to following the viewport.
    i_dMagnification = CutZoom::zoomOut(i_dMagnification, getFitMagnification());
    _processViewerSizeAdjust();
    i_painterCutLineJob.setJobMagnification(i_dMagnification);
    update();
}

void CutLinePreviewPanel::_processViewerSizeAdjust()
{
    if (i_strctJob)
        ZoomedViewer::adjust(*getViewerSpnPanel(), _previewSize(), i_dMagnification, i_dPreMagnification);
    _setEnabled();
}

void CutLinePreviewPanel::_setEnabled()
{
    // The 1.0 only fills the argument when there is no job: getButtons returns both off before
    // reading it.
    const CutZoom::Buttons b =
        CutZoom::getButtons(i_strctJob != nullptr, i_dMagnification, i_strctJob ? getFitMagnification() : 1.0);
    i_mprCmp.getComponent(L(BTN_ZOOM_OUT))->setEnabled(b.zoomOut);
    i_mprCmp.getComponent(L(BTN_ZOOM_IN))->setEnabled(b.zoomIn);
}

void CutLinePreviewPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (source == nullptr)
            return;
        // The zoom buttons match by full name, the preview by prefix, so any source whose name
        // starts with PNL_PREVIEW takes the sizing branch.
        const QString name = source->objectName();
        if (name == QLatin1String(BTN_ZOOM_OUT))
            processZoomOut();
        else if (name == QLatin1String(BTN_ZOOM_IN))
            processZoomIn();
        else if (name.startsWith(QLatin1String(PNL_PREVIEW))) {
            // Until the operator zooms, the picture follows the fit level of the viewport (the
            // first one comes before the viewport has its size).
            if (i_bFitted && i_strctJob) {
                i_dMagnification = getFitMagnification();
                i_painterCutLineJob.setJobMagnification(i_dMagnification);
            }
            // Runs after an operator's zoom too: the magnification stays, but the viewer must
            // still fill a grown viewport.
            _processViewerSizeAdjust();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
