/*
 * Shows the selected page of a job, reports the pixel under the mouse and blinks a highlighted
 * copy of the page. The working area pushes job, page and copy in through the forceSet methods,
 * and the panel answers through i_mdtrGrp. The magnification is shared by three parties: the
 * viewer's size, the painter's scale and the mapping of mouse points to pixels, so a change has to
 * reach them all. Button, checkbox and viewport events arrive in update(), while the flicker timer
 * drives run().
 */
#include "rip/editor/color/replace/preview/ReplacePreviewPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/color/replace/IfReplaceGroupReport.h"
#include "rip/editor/color/replace/preview/PainterReplaceJob.h"
#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"
#include "rip/editor/color/replace/preview/ReplaceViewerMouseMotionAdapter.h"
#include "rip/editor/color/replace/preview/ReplaceViewerMouseWheelListener.h"
#include "rip/editor/cut/preview/CutZoom.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace rip {

namespace {

// Component names are plain char constants, but the component map is asked with QString.
QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

ReplacePreviewPanel::ReplacePreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab)
    : AbReplacePreviewPanel(group, name, parentTab)
{
    build();
    auto painter = std::make_unique<PainterReplaceJob>();
    // Taken before the move, since ownership passes to the base class and later calls still need
    // the concrete type.
    i_painterReplaceJob = painter.get();
    _setUpViewer(std::move(painter));
    StrategicViewer* viewer = _getViewer();
    // Without tracking, Qt delivers moves only while a button is held, and hovering would report
    // no pixel.
    viewer->setMouseTracking(true);
    viewer->installEventFilter(new ReplaceViewerMouseMotionAdapter(this, this));
    // The turn reaches the viewer under the mouse first and the pane's viewport where the viewer
    // does not cover it.
    auto* wheel = new ReplaceViewerMouseWheelListener(this, this);
    viewer->installEventFilter(wheel);
    _getScrollPane()->viewport()->installEventFilter(wheel);
    i_tmrFlicker = new QTimer(this);
    i_tmrFlicker->setInterval(FLICKER_MSEC);
    QObject::connect(i_tmrFlicker, &QTimer::timeout, this, [this] { run(); });
    _setEnabled();
}

ReplacePreviewPanel::~ReplacePreviewPanel()
{
    // The timer is a child of the panel and is deleted after the base class has freed the painter,
    // so it is stopped first.
    if (i_tmrFlicker != nullptr)
        i_tmrFlicker->stop();
}

void ReplacePreviewPanel::_createComponents()
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_REVERSAL), this));
    i_mprCmp.addComponent(ViewerSpnPanelFactory::getInstance().create(L(PNL_PREVIEW), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_UPDATE), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_OUT), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_IN), this));
}

void ReplacePreviewPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(i_mprCmp.getComponent(L(CHK_REVERSAL)), 0, 0, Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(L(PNL_PREVIEW)), 1, 0);
    grid->setRowStretch(1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->setSpacing(1);
    buttons->addStretch(1);
    for (const char* name : {BTN_UPDATE, BTN_ZOOM_OUT, BTN_ZOOM_IN})
        buttons->addWidget(i_mprCmp.getComponent(L(name)));
    buttons->addStretch(1);
    grid->addLayout(buttons, 2, 0);
}

QSize ReplacePreviewPanel::getImageSize() const
{
    // Without a job or its spool the result is the default QSize of -1 x -1, in which pixelAt()
    // finds no pixel.
    const std::shared_ptr<XmlSpool> spool = i_strctJob ? i_strctJob->getSpoolInfo() : nullptr;
    if (!spool)
        return {};
    return {spool->queryPreviewScan(), spool->queryPreviewFeed()};
}

double ReplacePreviewPanel::_getInitMagnification() const
{
    // Uses the viewport's present size, so the fit changes when the panel is resized and is worked
    // out anew on each call.
    return ReplacePreviewGeometry::fitMagnification(_getViewerSpnPanel()->getViewport()->size(), getImageSize());
}

// ------------------------------------------------------------------ mouse

void ReplacePreviewPanel::changeMousePoint(const QPoint& point, StrategicViewer*)
{
    if (!i_strctJob || i_mdtrGrp == nullptr)
        return;
    // A point off the page is reported as nullopt rather than dropped, so the working area learns
    // that the mouse has left the picture.
    i_mdtrGrp->reportPixelPoint(ReplacePreviewGeometry::pixelAt(point, i_dMagnification, getImageSize()));
}

void ReplacePreviewPanel::changeSelected(const QPoint& point, int modifiers, StrategicViewer*)
{
    if (!i_strctJob || i_mdtrGrp == nullptr)
        return;
    const std::optional<QPoint> pixel = ReplacePreviewGeometry::pixelAt(point, i_dMagnification, getImageSize());
    // The right button's bit alone decides for a cancel; a press without it is reported as a pick,
    // with nullopt when it falls beside the page.
    if (modifiers & BUTTON3_MASK)
        i_mdtrGrp->reportCancelSetup(pixel);
    else
        i_mdtrGrp->reportReplacePixelPoint(pixel);
}

void ReplacePreviewPanel::mouseExited()
{
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportPixelPoint(std::nullopt);
}

void ReplacePreviewPanel::mouseWheelMoved()
{
    // The turn scrolls the page under a resting pointer, so the pixel reported last no longer
    // holds; the next mouse move reports a new one.
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportPixelPoint(std::nullopt);
}

// ------------------------------------------------------------------ from the working area

bool ReplacePreviewPanel::forceGetReversal() const
{
    auto* box = dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_REVERSAL)));
    // A missing box counts as not ticked.
    return box != nullptr && box->isChecked();
}

void ReplacePreviewPanel::forceReplaceDataClear()
{
    i_tmrFlicker->stop();
    // Drops the page picture as well as the copy, though the job stays set; the page comes back
    // when _showPageImage() runs for a different page or job.
    i_painterReplaceJob->clearImage();
    _getViewer()->update();
}

void ReplacePreviewPanel::forceSetEditJob(const std::shared_ptr<EditJobStructure>& job)
{
    // Setting the same job again keeps the operator's zoom and the pictures.
    if (job == i_strctJob)
        return;
    i_strctJob = job;
    if (!job) {
        // Marks that there is no magnification; pixelAt() returns nothing for it.
        i_dMagnification = -1.0;
        i_tmrFlicker->stop();
        i_painterReplaceJob->clearImage();
        _getViewer()->update();
        _setEnabled();
        return;
    }
    // The magnification comes first because the viewer's size, the zoom buttons and the painter's
    // scale below are all derived from it.
    i_dMagnification = _getInitMagnification();
    i_bFitted = true;
    _processViewerSizeAdjust();
    i_painterReplaceJob->setJobMagnification(i_dMagnification);
    _showPageImage();
}

void ReplacePreviewPanel::forceSetSelectedPage(int page)
{
    if (page == i_iSelectedPage)
        return;
    const EditJobStructure::Images images = i_strctJob ? i_strctJob->getJobImages() : nullptr;
    // Without a job the page number is stored unchecked, and _showPageImage() tests it against the
    // pages once a job arrives.
    if (i_strctJob && (!images || page < 1 || page > images->size()))
        return;
    i_iSelectedPage = page;
    _showPageImage();
}

void ReplacePreviewPanel::_showPageImage()
{
    const EditJobStructure::Images images = i_strctJob ? i_strctJob->getJobImages() : nullptr;
    // Pages count from 1, so page 1 is index 0. A page kept from an earlier job may not exist in
    // this one and then gives a null image.
    const int index = i_iSelectedPage - 1;
    i_painterReplaceJob->setJobImage(images && index >= 0 && index < images->size() ? images->at(index) : QImage());
    _getViewer()->update();
}

void ReplacePreviewPanel::forceSetReplaceJobImage(const QImage& image)
{
    i_painterReplaceJob->setReplaceJobImage(image);
    // A running timer is left alone, because start() would begin its interval again and delay the
    // next swap.
    if (image.isNull())
        i_tmrFlicker->stop();
    else if (!i_tmrFlicker->isActive())
        i_tmrFlicker->start();
    _getViewer()->update();
}

bool ReplacePreviewPanel::isFlicker() const
{
    return i_tmrFlicker->isActive();
}

void ReplacePreviewPanel::run()
{
    // The copy may have been cleared since the last tick; the timer then ends itself instead of
    // swapping to nothing.
    if (i_painterReplaceJob->getReplaceJobImage().isNull()) {
        i_tmrFlicker->stop();
        return;
    }
    i_painterReplaceJob->chengeDrawTarget();
    _getViewer()->update();
}

// ------------------------------------------------------------------ zoom

void ReplacePreviewPanel::_processZoomIn()
{
    if (!i_strctJob)
        return;
    // From here on the operator's zoom holds: update() stops refitting to the viewport until
    // another job is set.
    i_bFitted = false;
    i_dMagnification = ReplacePreviewGeometry::zoomIn(i_dMagnification);
    _processViewerSizeAdjust();
    // The painter must get the same value as the viewer's size, or the pixel reported for a mouse
    // point would differ from the one drawn there.
    i_painterReplaceJob->setJobMagnification(i_dMagnification);
    _getViewer()->update();
}

void ReplacePreviewPanel::_processZoomOut()
{
    if (!i_strctJob)
        return;
    i_bFitted = false;
    // The floor is the fit for the viewport as it is now, not the one the job was first shown at.
    i_dMagnification = ReplacePreviewGeometry::zoomOut(i_dMagnification, _getInitMagnification());
    _processViewerSizeAdjust();
    i_painterReplaceJob->setJobMagnification(i_dMagnification);
    _getViewer()->update();
}

void ReplacePreviewPanel::_processViewerSizeAdjust()
{
    // Without a job the viewer keeps its size and just the controls are refreshed.
    if (i_strctJob)
        _adjustViewerSize(getImageSize());
    _setEnabled();
}

void ReplacePreviewPanel::_setEnabled()
{
    const bool job = i_strctJob != nullptr;
    i_mprCmp.getComponent(L(CHK_REVERSAL))->setEnabled(job);
    // The update button serves the highlight, so it needs the reversal box ticked as well as a
    // job.
    i_mprCmp.getComponent(L(BTN_UPDATE))->setEnabled(job && forceGetReversal());
    // Without a job there is no picture to fit, so 1.0 stands in for the fit.
    const CutZoom::Buttons b = CutZoom::getButtons(job, i_dMagnification, job ? _getInitMagnification() : 1.0);
    i_mprCmp.getComponent(L(BTN_ZOOM_OUT))->setEnabled(b.zoomOut);
    i_mprCmp.getComponent(L(BTN_ZOOM_IN))->setEnabled(b.zoomIn);
}

void ReplacePreviewPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // Exceptions from the handlers go to the exception handler here and do not reach the caller.
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (name == QLatin1String(CHK_REVERSAL)) {
            // The box also switches the update button. Ticking and unticking both ask for a
            // preview update, and the working area can read the new state with forceGetReversal().
            _setEnabled();
            if (i_mdtrGrp != nullptr)
                i_mdtrGrp->reportPressPreviewUpdate();
        } else if (name == QLatin1String(BTN_UPDATE)) {
            if (i_mdtrGrp != nullptr)
                i_mdtrGrp->reportPressPreviewUpdate();
        } else if (name == QLatin1String(BTN_ZOOM_OUT)) {
            _processZoomOut();
        } else if (name == QLatin1String(BTN_ZOOM_IN)) {
            _processZoomIn();
        } else if (name.startsWith(QLatin1String(PNL_PREVIEW))) {
            // Until the operator zooms, the page follows the fit of the viewport (the first one
            // comes before the viewport has its size).
            if (i_bFitted && i_strctJob) {
                i_dMagnification = _getInitMagnification();
                i_painterReplaceJob->setJobMagnification(i_dMagnification);
            }
            // Also needed after an operator's zoom, as the viewer has to stay at least as large as
            // the resized view.
            _processViewerSizeAdjust();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
