/*
 * Edits the four trims of one job through spinners and by mouse over a small view. Typed values
 * arrive in update, mouse events through the two adapters; both paths hand the change to
 * ImgTrimmingRule together with the minimums in i_dMin, then read the job's trims back into the
 * spinners. The job's XmlEdit thus holds the values, and the panel keeps no copy of them. The
 * viewer is given plain pointers to painters the panel owns, so they have to be taken out of it
 * before they are destroyed.
 */
#include "rip/editor/image/panel/ImgTrimmingPanel.h"

#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfImgMediator.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/PainterMediaSize.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace rip {

namespace {

// The paper size in mm, or a default DimDouble for a job without spool information.
cmn::DimDouble paperOf(const EditJobStructure& job)
{
    return job.getSpoolInfo() ? job.getSpoolInfo()->queryPaperSizeMm() : cmn::DimDouble();
}

} // namespace

ImgTrimmingPanel::ImgTrimmingPanel(IfImgMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrImg(mediator)
    , i_staImageEdit(state)
{
}

ImgTrimmingPanel::~ImgTrimmingPanel()
{
    // The view goes with the panel's children, after the painters: it may not paint them then.
    if (StrategicViewer* viewer = getViewer())
        viewer->clearPainter();
}

// Null until _createComponents has made the viewer panel, which is why the destructor tests the
// result.
StrategicViewer* ImgTrimmingPanel::getViewer() const
{
    return i_pnlViewer != nullptr ? i_pnlViewer->getViewer() : nullptr;
}

void ImgTrimmingPanel::_createComponents()
{
    i_pnlViewer = ViewerPanelFactory::getInstance().create(panelName(PNL_VIEWER), this);
    i_mprCmp.addComponent(i_pnlViewer);
    LabelFactory& labels = LabelFactory::getInstance();
    LengthSpinnerExPanelFactory& spinners = LengthSpinnerExPanelFactory::getInstance();
    // Makes a label and its spinner and enters both in i_mprCmp. The spinner is also returned for
    // its member, while the label is later found again by its name.
    const auto pair = [&](const char* label, const char* spinner) {
        i_mprCmp.addComponent(labels.create(panelName(label)));
        AbLengthSpinnerExPanel* made = spinners.create(panelName(spinner), this, SPIN_DECIMALS, SPIN_COLUMNS);
        i_mprCmp.addComponent(made);
        return made;
    };
    i_spnTop = pair(LBL_TOP, SPI_TOP);
    i_spnBottom = pair(LBL_BOTTOM, SPI_BOTTOM);
    i_spnLeft = pair(LBL_LEFT, SPI_LEFT);
    i_spnRight = pair(LBL_RIGHT, SPI_RIGHT);
    i_lsnrMouse = std::make_shared<TrimmingMouseAdapter>(this);
    i_lsnrMotion = std::make_shared<TrimmingMouseMotionAdapter>(this);
    // The adapters hold a plain pointer back to this panel, and pass the view's mouse events to
    // the processMouse methods.
    getViewer()->addMouseListener(i_lsnrMouse);
    getViewer()->addMouseMotionListener(i_lsnrMotion);
}

void ImgTrimmingPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_pnlViewer, 0, 0, 1, 4);
    // Looks up what _createComponents entered, so that method has to run first.
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(panelName(name)); };
    grid->addWidget(at(LBL_TOP), 1, 0);
    grid->addWidget(i_spnTop, 1, 1);
    grid->addWidget(at(LBL_BOTTOM), 1, 2);
    grid->addWidget(i_spnBottom, 1, 3);
    grid->addWidget(at(LBL_LEFT), 2, 0);
    grid->addWidget(i_spnLeft, 2, 1);
    grid->addWidget(at(LBL_RIGHT), 2, 2);
    grid->addWidget(i_spnRight, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void ImgTrimmingPanel::_stopListener()
{
    for (AbLengthSpinnerExPanel* spinner : {i_spnTop, i_spnBottom, i_spnLeft, i_spnRight})
        spinner->stopListener();
}

void ImgTrimmingPanel::_startListener()
{
    for (AbLengthSpinnerExPanel* spinner : {i_spnTop, i_spnBottom, i_spnLeft, i_spnRight})
        spinner->startListener();
}

void ImgTrimmingPanel::forceSetTarget(const image_panels::Print& print, const image_panels::Job& one)
{
    i_strctEditJob = one;
    StrategicViewer* viewer = getViewer();
    // The viewer lets go of the old painters before the resets below destroy them; the other way
    // round it would hold dangling pointers. With no new job it stays without painters.
    viewer->clearPainter();
    i_painterTrimmingJob.reset();
    i_painterTrimming.reset();
    if (!one)
        return;
    // The frame has a painter of its own, so that _paintFrame can draw it without the image.
    i_painterTrimmingJob = std::make_unique<TrimmingJobPainter>(print, one);
    i_painterTrimming = std::make_unique<PainterTrimming>(one);
    viewer->addPainter(i_painterTrimmingJob.get());
    viewer->addPainter(i_painterTrimming.get());
}

// Like the two setters below, this only stores the minimum. The job's trims are measured against
// it at the next correction, which forceDisp also makes, or at the next typed or dragged change.
void ImgTrimmingPanel::forceSetJobScanLimit(double minimum)
{
    i_dMin.jobScan = minimum;
}

void ImgTrimmingPanel::forceSetJobFeedLimit(double minimum)
{
    i_dMin.jobFeed = minimum;
}

void ImgTrimmingPanel::forceSetOrgSizeLimit(double minimum)
{
    i_dMin.orgSize = minimum;
}

void ImgTrimmingPanel::forceCrctTriming()
{
    if (i_strctEditJob)
        ImgTrimmingRule::correctAll(*i_strctEditJob->getEditParam(), i_dMin);
}

void ImgTrimmingPanel::_dispValues()
{
    // Keeps the values set here from returning to update as typed ones.
    _stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        i_spnTop->setLength(edit.getOrgTrimTop());
        i_spnBottom->setLength(edit.getOrgTrimBottom());
        i_spnLeft->setLength(edit.getOrgTrimLeft());
        i_spnRight->setLength(edit.getOrgTrimRight());
    } else {
        for (AbLengthSpinnerExPanel* spinner : {i_spnTop, i_spnBottom, i_spnLeft, i_spnRight})
            spinner->setValue(QVariant());
    }
    _startListener();
}

void ImgTrimmingPanel::_dispViewer()
{
    if (!i_strctEditJob)
        return;
    i_pnlViewer->setViewerSize(paperOf(*i_strctEditJob));
    getViewer()->update();
}

// The trims are corrected first, so that the spinners and the view show the corrected values. This
// correction is not reported to the mediator.
void ImgTrimmingPanel::forceDisp()
{
    forceCrctTriming();
    _dispValues();
    i_pnlViewer->setVisible(i_strctEditJob != nullptr);
    _dispViewer();
    const bool job = i_strctEditJob != nullptr;
    i_pnlViewer->setEnabled(job);
    for (AbLengthSpinnerExPanel* spinner : {i_spnTop, i_spnBottom, i_spnLeft, i_spnRight})
        spinner->setEnabled(job);
    for (const char* label : {LBL_TOP, LBL_BOTTOM, LBL_LEFT, LBL_RIGHT})
        i_mprCmp.getComponent(panelName(label))->setEnabled(job);
}

void ImgTrimmingPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == panelName(PNL_VIEWER)) {
        // The viewer panel was resized (or shown): the view is fitted again.
        _dispViewer();
        return;
    }
    if (!i_strctEditJob)
        return;
    struct Entry
    {
        const char* name;
        AbLengthSpinnerExPanel* spinner;
        XmlEdit::Side side;
    };
    // Finds the spinner by the name of the event's source. At most one entry applies, and a name
    // that matches none changes nothing.
    for (const Entry& e : {Entry{SPI_TOP, i_spnTop, XmlEdit::TOP}, Entry{SPI_BOTTOM, i_spnBottom, XmlEdit::BOTTOM},
                           Entry{SPI_LEFT, i_spnLeft, XmlEdit::LEFT}, Entry{SPI_RIGHT, i_spnRight, XmlEdit::RIGHT}}) {
        if (name != panelName(e.name))
            continue;
        // False ends the matter here, without a report or a repaint.
        if (!ImgTrimmingRule::setOrgTrim(*i_strctEditJob->getEditParam(), e.side, e.spinner->getLength(), i_dMin))
            return;
        if (i_mdtrImg != nullptr)
            i_mdtrImg->reportChangeTriming();
        // Read back from the job, since the rule works with the minimums and the stored trim need
        // not be the typed one.
        _dispValues();
        getViewer()->update();
        return;
    }
}

void ImgTrimmingPanel::_paintFrame()
{
    StrategicViewer* viewer = getViewer();
    // Drawing needs a visible view with a known resolution; otherwise the call does nothing.
    if (i_painterTrimming && viewer->isVisible() && viewer->getDpi())
        viewer->paintPainter(i_painterTrimming.get());
}

// Only remembers where the button went down. Whether this becomes a drag or a click is decided by
// i_bDragged at the release.
void ImgTrimmingPanel::processMousePressed(const QPoint& point, StrategicViewer*)
{
    if (!i_strctEditJob)
        return;
    i_ptAnchor = point;
    i_bDragged = false;
}

void ImgTrimmingPanel::processMouseDragged(const QPoint& point, StrategicViewer* viewer)
{
    if (!i_strctEditJob || viewer == nullptr || !viewer->getDpi())
        return;
    i_bDragged = true;
    const cmn::DimDouble dpi = *viewer->getDpi();
    // Turns view dots into mm with the resolution of the same axis. At 100 dpi, a press at x = 50
    // dragged to x = 150 gives an anchor of 12.7 mm and a delta of 25.4 mm. The delta runs from
    // the press point, not from the previous move.
    const auto mm = [&](int dots, double perInch) { return cmn::SizeCalc::mm(double(dots), perInch); };
    const cmn::PtDouble anchor(mm(i_ptAnchor.x(), dpi.getWidth()), mm(i_ptAnchor.y(), dpi.getHeight()));
    const cmn::PtDouble delta(mm(point.x() - i_ptAnchor.x(), dpi.getWidth()), mm(point.y() - i_ptAnchor.y(), dpi.getHeight()));
    // Takes away the frame at the old trims, so it must come before drag changes them; the call at
    // the end draws the frame at the new ones. Leaving out either call would upset the pairing for
    // the next move.
    _paintFrame();
    ImgTrimmingRule::drag(*i_strctEditJob->getEditParam(), paperOf(*i_strctEditJob), anchor, delta, i_dMin);
    _dispValues();
    _paintFrame();
}

void ImgTrimmingPanel::processMouseReleased()
{
    if (!i_strctEditJob)
        return;
    // No move came between press and release, so this was a click: the trims are cleared and the
    // view is repainted as a whole.
    if (!i_bDragged) {
        ImgTrimmingRule::clear(*i_strctEditJob->getEditParam());
        _dispValues();
        getViewer()->update();
    }
    i_bDragged = false;
    // A drag is reported here once, not at each move, so the mediator hears of it only when the
    // button is released.
    if (i_mdtrImg != nullptr)
        i_mdtrImg->reportChangeTriming();
}

void TrimmingMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    const QEvent* e = event.getEvent();
    auto* viewer = dynamic_cast<StrategicViewer*>(event.getSource());
    // Events without a QEvent, or from a source that is not a StrategicViewer, are dropped.
    if (e == nullptr || viewer == nullptr)
        return;
    if (e->type() == QEvent::MouseButtonPress)
        i_obsvTrimming->processMousePressed(event.getPoint(), viewer);
    else if (e->type() == QEvent::MouseButtonRelease)
        i_obsvTrimming->processMouseReleased();
}

void TrimmingMouseMotionAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    const QEvent* e = event.getEvent();
    auto* viewer = dynamic_cast<StrategicViewer*>(event.getSource());
    // A move with no button held is no drag; passed on, it would set i_bDragged and change the
    // trims from an old anchor.
    if (e == nullptr || viewer == nullptr || e->type() != QEvent::MouseMove || event.getButtons() == Qt::NoButton)
        return;
    i_obsvTrimming->processMouseDragged(event.getPoint(), viewer);
}

} // namespace rip
