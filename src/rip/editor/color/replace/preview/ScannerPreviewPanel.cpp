/*
 * Lets the operator choose a scanner, asks the working area to scan and shows the resulting sheet.
 * Zooming does not scale the picture at hand: the buttons change the magnification and request a
 * picture, which is handed in through forceSetScannerImage(), and forceGetLongerEdge() tells how
 * long its longer side should be. The sheet size in mm should be set before the picture, because
 * the viewer's size and the zoom buttons depend on the fit worked out from it.
 */
#include "rip/editor/color/replace/preview/ScannerPreviewPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/color/replace/IfReplaceGroupReport.h"
#include "rip/editor/color/replace/preview/PainterScannerImage.h"
#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/scanner/ScannerImage.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

ScannerPreviewPanel::ScannerPreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab)
    : AbReplacePreviewPanel(group, name, parentTab)
{
    build();
    auto painter = std::make_unique<PainterScannerImage>();
    i_painterScannerImage = painter.get();
    _setUpViewer(std::move(painter));
    _setEnabled();
}

void ScannerPreviewPanel::_createComponents()
{
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_SCANNER), this, 30));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_START), this));
    i_mprCmp.addComponent(ViewerSpnPanelFactory::getInstance().create(L(PNL_PREVIEW), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_OUT), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_IN), this));
}

void ScannerPreviewPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(i_mprCmp.getComponent(L(CMB_SCANNER)), 0, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_START)), 0, 1);
    grid->setColumnStretch(0, 1);
    // Spans both columns, under the scanner list and the start button.
    grid->addWidget(i_mprCmp.getComponent(L(PNL_PREVIEW)), 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(1);
    buttons->addStretch(1);
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_ZOOM_OUT)));
    buttons->addWidget(i_mprCmp.getComponent(L(BTN_ZOOM_IN)));
    buttons->addStretch(1);
    grid->addLayout(buttons, 2, 0, 1, 2);
}

// ------------------------------------------------------------------ mouse

void ScannerPreviewPanel::changeMousePoint(const QPoint&, StrategicViewer*) {}

void ScannerPreviewPanel::changeSelected(const QPoint& point, int modifiers, StrategicViewer*)
{
    // Both are tested because forceReplaceDataClear() drops the picture but leaves its size.
    if (!i_dimImegeSize || i_painterScannerImage->getScannerImage().isNull())
        return;
    std::optional<cmn::PtDouble> mm;
    // With no sheet size mm stays empty, and a left press is still reported, without a position.
    if (i_dimSize)
        mm = ReplacePreviewGeometry::sheetPoint(point, *i_dimImegeSize, *i_dimSize);
    if ((modifiers & BUTTON1_MASK) && i_mdtrGrp != nullptr)
        i_mdtrGrp->reportLabPixelPoint(mm);
}

void ScannerPreviewPanel::mouseExited() {}

void ScannerPreviewPanel::mouseWheelMoved() {}

// ------------------------------------------------------------------ from the working area

int ScannerPreviewPanel::forceGetLongerEdge() const
{
    // No sheet size has been set, or it could not be fitted, so there is no length to ask for.
    if (!i_dimMinImegeSize)
        return 0;
    // A fit of 300 x 400 at magnification 1.1 gives 440.
    return ReplacePreviewGeometry::nearest(std::max(i_dimMinImegeSize->width(), i_dimMinImegeSize->height())
                                           * i_dMagnification);
}

std::optional<cmn::RectDouble> ScannerPreviewPanel::forceGetTrimSize() const
{
    return std::nullopt;
}

void ScannerPreviewPanel::forceReplaceDataClear()
{
    i_painterScannerImage->clearImage();
    _getViewer()->update();
}

void ScannerPreviewPanel::forceSetManuscriptSize(const std::optional<cmn::DimDouble>& size)
{
    i_dimSize = size;
    // At 1.0 the sheet just fits the view, so a new sheet size starts unzoomed, whatever the zoom
    // was before.
    i_dMagnification = 1.0;
    _setMinImageSize();
}

void ScannerPreviewPanel::_setMinImageSize()
{
    // Measured against the viewport at this moment; a later resize adjusts the viewer but does not
    // compute this fit again.
    i_dimMinImegeSize = ReplacePreviewGeometry::fitSheet(_getViewerSpnPanel()->getViewport()->size(), i_dimSize);
}

void ScannerPreviewPanel::forceSetScannerImage(ScannerImage* image)
{
    // Fetched before initScannerImage() is called on the source below; a null source and a source
    // without a picture are treated alike.
    const QImage picture = image != nullptr ? image->getScannerImage() : QImage();
    // An absent size turns off the zoom buttons and makes changeSelected() ignore presses.
    if (picture.isNull())
        i_dimImegeSize.reset();
    else
        i_dimImegeSize = picture.size();
    i_painterScannerImage->setScannerImage(picture);
    if (image != nullptr)
        image->initScannerImage();
    _processViewerSizeAdjust();
    _getViewer()->update();
    // Runs for a null picture too, since it gives back the scanner list and start button that
    // _processScanStart() switched off.
    _setEnabled();
}

void ScannerPreviewPanel::forceSetScannerName(const std::optional<QStringList>& names)
{
    i_sScannerName_a = names;
    _initScannerComboBox();
    _setEnabled();
}

void ScannerPreviewPanel::_initScannerComboBox()
{
    auto* list = dynamic_cast<cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_SCANNER)));
    // The listener is paused so that emptying and refilling the list is not taken for a choice by
    // the operator.
    list->stopListener();
    list->clear();
    // Without names the list stays empty, and _setEnabled() then disables it.
    if (i_sScannerName_a)
        list->addItems(*i_sScannerName_a);
    list->startListener();
}

void ScannerPreviewPanel::_processScanStart()
{
    // Blocks a second scan or a zoom while one is requested. The controls stay off until the next
    // _setEnabled(), for example from forceSetScannerImage().
    for (const char* name : {CMB_SCANNER, BTN_START, BTN_ZOOM_OUT, BTN_ZOOM_IN})
        i_mprCmp.getComponent(L(name))->setEnabled(false);
    auto* list = dynamic_cast<cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_SCANNER)));
    // The scanner is passed as its position in the list, which has the order of the names given to
    // forceSetScannerName().
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportScanStart(list->currentIndex());
}

// ------------------------------------------------------------------ zoom

void ScannerPreviewPanel::_processZoomIn()
{
    // Viewer and buttons are left as they are here; they follow the new magnification when
    // forceSetScannerImage() brings the picture.
    i_dMagnification = ReplacePreviewGeometry::zoomIn(i_dMagnification);
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportGetScannerImage();
}

void ScannerPreviewPanel::_processZoomOut()
{
    // The floor is the fixed minimum of 1.0, because magnification is counted from the fitted
    // sheet here and not from the picture's pixels.
    i_dMagnification = ReplacePreviewGeometry::zoomOut(i_dMagnification, i_dMinMagnification);
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportGetScannerImage();
}

void ScannerPreviewPanel::_processViewerSizeAdjust()
{
    // Without a sheet the viewer fills the view.
    _adjustViewerSize(i_dimMinImegeSize.value_or(QSize(0, 0)));
}

void ScannerPreviewPanel::_setEnabled()
{
    const bool names = i_sScannerName_a && !i_sScannerName_a->isEmpty();
    i_mprCmp.getComponent(L(CMB_SCANNER))->setEnabled(names);
    i_mprCmp.getComponent(L(BTN_START))->setEnabled(names);
    // Zooming needs a scanner to fetch from, a fitted sheet to measure by and a picture already
    // shown.
    const bool image = names && i_dimMinImegeSize && i_dimImegeSize;
    // Each button goes off at its own limit, so at 1.0 just zooming in is offered.
    i_mprCmp.getComponent(L(BTN_ZOOM_IN))->setEnabled(image && i_dMagnification < i_dMaxMagnification);
    i_mprCmp.getComponent(L(BTN_ZOOM_OUT))->setEnabled(image && i_dMagnification > i_dMinMagnification);
}

void ScannerPreviewPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (name == QLatin1String(BTN_START)) {
            _processScanStart();
        } else if (name == QLatin1String(BTN_ZOOM_OUT)) {
            _processZoomOut();
        } else if (name == QLatin1String(BTN_ZOOM_IN)) {
            _processZoomIn();
        } else if (name.startsWith(QLatin1String(PNL_PREVIEW))) {
            // Keeps the viewer in step with the resized view; the magnification and the picture
            // stay the same.
            _processViewerSizeAdjust();
            _setEnabled();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
