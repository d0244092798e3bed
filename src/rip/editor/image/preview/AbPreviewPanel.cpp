/*
 * Turns a millimetre range and a magnification into a scrollable view in pixels, and keeps the
 * scroll position, zoom limits and button states in step with it. Button and resize events enter
 * through update() and change the magnification; _redisplay() then applies it as dpi, view size
 * and repaint, and reports the viewport to the mediator. The two subclasses differ in the width
 * they fit, the loaded media or the table, and in when buttons are enabled. The widgets have to be
 * created before the other operations run, since they are looked up by name.
 */
#include "rip/editor/image/preview/AbPreviewPanel.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/LayPrevAdapters.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"
#include "rip/viewer/StrategicViewer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// A scroll bar's whole extent: what the view measures along it.
int totalOf(const QScrollBar* bar)
{
    // A viewport of 200 pixels on a view of 1000 gives a maximum of 800 and a page step of 200,
    // which adds up to 1000.
    return bar->maximum() + bar->pageStep();
}

} // namespace

AbPreviewPanel::AbPreviewPanel(AbLayoutPreviewPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrLayout(mediator)
{
}

// ----- arithmetic

double AbPreviewPanel::zoomIn(double magnification, double maximum)
{
    const double m = magnification * ZOOM_MAGNIFICATION;
    // With a maximum of 10 the threshold is (10 + 8) / 2 = 9: from 7.5 the step gives 9.375 and
    // becomes 10, so no tiny last step remains. Returning the maximum itself also lets
    // _setZoomEnabled() compare exactly.
    return m > (maximum + maximum / ZOOM_MAGNIFICATION) / 2.0 ? maximum : m;
}

double AbPreviewPanel::zoomOut(double magnification, double minimum)
{
    const double m = magnification / ZOOM_MAGNIFICATION;
    return m < (minimum + minimum * ZOOM_MAGNIFICATION) / 2.0 ? minimum : m;
}

double AbPreviewPanel::fitMagnification(int extentWidth, double widthMm)
{
    // One pixel is held back because wantedSize() adds one: 721 pixels for 254 mm give 720 / 254 *
    // 25.4 / 72 = 1.0, and 254 mm at 1.0 want 721 again. A width of zero or less yields -1, which
    // _followFit() takes as no fit.
    return widthMm > 0.0 ? (extentWidth - 1) / widthMm * 25.4 / BASE_DPI : -1.0;
}

double AbPreviewPanel::minimumOf(double fit)
{
    // 1.25 to the power 10 is about 9.31, so a fit of 1.0 allows roughly 0.107 to 9.31.
    return fit / std::pow(ZOOM_MAGNIFICATION, ZOOM_LEVEL);
}

double AbPreviewPanel::maximumOf(double fit)
{
    return fit * std::pow(ZOOM_MAGNIFICATION, ZOOM_LEVEL);
}

QSize AbPreviewPanel::wantedSize(double magnification, const cmn::DimDouble& range)
{
    // An unset magnification of -1 makes the dpi negative; _processViewerSizeAdjust() then lets
    // the viewport's size win.
    const double dpi = magnification * BASE_DPI;
    return QSize(cmn::NumUtil::roundInt(dpi * range.getWidth() / 25.4 + 1.0),
                 cmn::NumUtil::roundInt(dpi * range.getHeight() / 25.4 + 1.0));
}

int AbPreviewPanel::anchoredValue(int value, double anchor, int extent, int oldSize, int newSize)
{
    if (oldSize <= 0)
        return value;
    // A value of 100 with anchor 0.5 and extent 200 marks point 200 of 1000; at 1250 that point
    // lies at 250, so the value becomes 150. A negative result is cut off by the scroll bar's own
    // range.
    return cmn::NumUtil::roundInt((value + anchor * extent) / double(oldSize) * newSize - anchor * extent);
}

// ----- widgets

void AbPreviewPanel::_createComponents()
{
    ScaleViewerSpnPanel* panel = ScaleViewerSpnPanelFactory::getInstance().create(L(PNL_PREVIEW), this);
    i_mprCmp.addComponent(panel);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_OUT), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ZOOM_IN), this));
    QPalette palette = panel->getViewer()->palette();
    palette.setColor(QPalette::Window, ColorLiteral::COLOR_AREA_OUTSIDE);
    panel->getViewer()->setPalette(palette);
}

void AbPreviewPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(_getViewerSpnPanel(), 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setVerticalSpacing(5);
}

QPushButton* AbPreviewPanel::_button(const char* name) const
{
    return i_mprCmp.get<QPushButton>(L(name));
}

ScaleViewerSpnPanel* AbPreviewPanel::_getViewerSpnPanel() const
{
    // Looks the panel up by name, so _createComponents() has to have registered it before one of
    // the viewer accessors is called.
    return dynamic_cast<ScaleViewerSpnPanel*>(i_mprCmp.getComponent(L(PNL_PREVIEW)));
}

StrategicViewer* AbPreviewPanel::_getViewer() const
{
    return _getViewerSpnPanel()->getViewer();
}

StrategicViewer* AbPreviewPanel::_getScaleH() const
{
    return _getViewerSpnPanel()->getScaleH();
}

StrategicViewer* AbPreviewPanel::_getScaleV() const
{
    return _getViewerSpnPanel()->getScaleV();
}

// ----- operations of the mediator

void AbPreviewPanel::forceSetViewerPainter(const QList<AbStrategicViewerPainter*>& painters)
{
    _getViewer()->addPainter(painters);
}

void AbPreviewPanel::forceSetScaleHPainter(const QList<AbStrategicViewerPainter*>& painters)
{
    _getScaleH()->addPainter(painters);
}

void AbPreviewPanel::forceSetScaleVPainter(const QList<AbStrategicViewerPainter*>& painters)
{
    _getScaleV()->addPainter(painters);
}

void AbPreviewPanel::forceClearViewerPainter()
{
    _getViewer()->clearPainter();
}

void AbPreviewPanel::forceClearScaleHPainter()
{
    _getScaleH()->clearPainter();
}

void AbPreviewPanel::forceClearScaleVPainter()
{
    _getScaleV()->clearPainter();
}

void AbPreviewPanel::forceSetViewerListener(const cmn::EventListenerPtr& listener)
{
    AbPreviewAdapter::addTo(_getViewer(), listener, true);
}

void AbPreviewPanel::forceSetScaleHListener(const cmn::EventListenerPtr& listener)
{
    AbPreviewAdapter::addTo(_getScaleH(), listener, false);
}

void AbPreviewPanel::forceSetScaleVListener(const cmn::EventListenerPtr& listener)
{
    AbPreviewAdapter::addTo(_getScaleV(), listener, false);
}

void AbPreviewPanel::forceSetViewerSpnPanelListener(const cmn::EventListenerPtr& listener)
{
    // Key wins over focus: a mask of 20 is added as key listener alone, while the removal
    // counterpart tries both.
    const int kinds = AbPreviewAdapter::kindsOf(listener);
    if (kinds & AbPreviewAdapter::KIND_KEY)
        _getViewerSpnPanel()->addKeyListener(listener);
    else if (kinds & AbPreviewAdapter::KIND_FOCUS)
        _getViewerSpnPanel()->addFocusListener(listener);
}

void AbPreviewPanel::forceRemoveViewerListener(const cmn::EventListenerPtr& listener)
{
    AbPreviewAdapter::removeFrom(_getViewer(), listener);
}

void AbPreviewPanel::forceRemoveScaleHListener(const cmn::EventListenerPtr& listener)
{
    AbPreviewAdapter::removeFrom(_getScaleH(), listener);
}

void AbPreviewPanel::forceRemoveScaleVListener(const cmn::EventListenerPtr& listener)
{
    AbPreviewAdapter::removeFrom(_getScaleV(), listener);
}

void AbPreviewPanel::forceRemoveViewerSpnPanelListener(const cmn::EventListenerPtr& listener)
{
    const int kinds = AbPreviewAdapter::kindsOf(listener);
    if (kinds & AbPreviewAdapter::KIND_KEY)
        _getViewerSpnPanel()->removeKeyListener(listener);
    if (kinds & AbPreviewAdapter::KIND_FOCUS)
        _getViewerSpnPanel()->removeFocusListener(listener);
}

void AbPreviewPanel::forceClearViewerListener()
{
    AbPreviewAdapter::clearFrom(_getViewer());
}

void AbPreviewPanel::forceClearScaleHListener()
{
    AbPreviewAdapter::clearFrom(_getScaleH());
}

void AbPreviewPanel::forceClearScaleVListener()
{
    AbPreviewAdapter::clearFrom(_getScaleV());
}

cmn::DimDouble AbPreviewPanel::forceGetDpi() const
{
    const std::shared_ptr<cmn::DimDouble> dpi = _getViewerSpnPanel()->getDpi();
    return dpi ? *dpi : cmn::DimDouble(BASE_DPI, BASE_DPI);
}

void AbPreviewPanel::forceSetFocusDisp(bool focus)
{
    _getViewerSpnPanel()->setFocusDisp(focus);
}

void AbPreviewPanel::forceSetFocusable(bool focusable)
{
    // The panel can be reached by Tab and by click, the viewer by click alone, so it adds no
    // second Tab stop.
    _getViewerSpnPanel()->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    _getViewer()->setFocusPolicy(focusable ? Qt::ClickFocus : Qt::NoFocus);
}

void AbPreviewPanel::forceRequestFocus()
{
    // setFocus() works regardless of the focus policy, so this test is what keeps a panel made
    // unfocusable from taking the focus.
    if (_getViewerSpnPanel()->focusPolicy() != Qt::NoFocus)
        _getViewerSpnPanel()->setFocus(Qt::MouseFocusReason);
}

void AbPreviewPanel::forceViewerSizeAdjust()
{
    _processViewerSizeAdjust();
    // The viewport hears no change of the view's size: the report is made here in every case.
    _reportViewportSize();
}

// ----- zoom

void AbPreviewPanel::_setDpi()
{
    const double dpi = i_dMagnification == -1.0 ? BASE_DPI : i_dMagnification * BASE_DPI;
    _getViewerSpnPanel()->setDpi(std::make_shared<cmn::DimDouble>(dpi, dpi));
}

bool AbPreviewPanel::_processViewerSizeAdjust()
{
    ScaleViewerSpnPanel* panel = _getViewerSpnPanel();
    StrategicViewer* viewer = panel->getViewer();
    // The size and scroll changes below happen between stopListener() and startListener(); an
    // early return added in between would leave the panel stopped.
    panel->stopListener();
    const QSize extent = panel->getViewport()->size();
    const QSize preferred = viewer->sizeHint();
    QScrollBar* h = panel->getHorizontalScrollBar();
    QScrollBar* v = panel->getVerticalScrollBar();
    // The old extents and positions have to be read before the resize, because the bars change
    // their ranges with it.
    const int hMax = totalOf(h);
    const int hValue = h->value();
    const int vMax = totalOf(v);
    const int vValue = v->value();
    const QSize wanted = wantedSize(i_dMagnification, i_dmViewerDispRange);
    // The view fills at least the viewport: 721 x 400 wanted in an 800 x 600 viewport gives 800 x
    // 600.
    const QSize size(std::max(wanted.width(), extent.width()), std::max(wanted.height(), extent.height()));
    const bool changed = size != preferred;
    viewer->setPreferredSize(size);
    // The scroll area takes the new size at once.
    panel->getScrollPane()->setWidgetResizable(true);
    // An unchanged extent leaves the scroll position alone. Otherwise both bars are re-anchored
    // around i_ptDispOrg, used as fractions of the viewport.
    if (hMax != size.width() || vMax != size.height()) {
        h->setValue(anchoredValue(hValue, i_ptDispOrg.getX(), extent.width(), hMax, size.width()));
        v->setValue(anchoredValue(vValue, i_ptDispOrg.getY(), extent.height(), vMax, size.height()));
    }
    panel->startListener();
    _setEnabled();
    return changed;
}

void AbPreviewPanel::_redisplay()
{
    _setDpi();
    _processViewerSizeAdjust();
    _reportViewportSize();
    // The two-argument update() of this class hides QWidget's, so the call has to be qualified.
    QWidget::update();
    _getViewer()->update();
    _getScaleH()->update();
    _getScaleV()->update();
}

void AbPreviewPanel::_processZoomIn()
{
    // Stepping away from the fit stops the view from following it: a fit of 1.0 becomes 1.25,
    // which _followFit() no longer finds equal to the fit.
    i_dMagnification = zoomIn(i_dMagnification, i_dMaxMagnification);
    _redisplay();
}

void AbPreviewPanel::_processZoomOut()
{
    i_dMagnification = zoomOut(i_dMagnification, i_dMinMagnification);
    _redisplay();
}

void AbPreviewPanel::_reportViewportSize()
{
    ScaleViewerSpnPanel* panel = _getViewerSpnPanel();
    i_mdtrLayout->reportViewportSize(QPoint(panel->getHorizontalScrollBar()->value(), panel->getVerticalScrollBar()->value()),
                                     panel->getViewer()->size());
}

void AbPreviewPanel::_setZoomEnabled()
{
    QPushButton* in = _button(BTN_ZOOM_IN);
    QPushButton* out = _button(BTN_ZOOM_OUT);
    // Equality is reached because a step lands on the limit itself; >= also covers a magnification
    // kept while a new fit moved the limits below it.
    if (i_dMagnification >= i_dMaxMagnification) {
        in->setEnabled(false);
        out->setEnabled(true);
    } else if (i_dMagnification <= i_dMinMagnification) {
        out->setEnabled(false);
        in->setEnabled(true);
    } else {
        in->setEnabled(true);
        out->setEnabled(true);
    }
}

bool AbPreviewPanel::_followFit(bool force)
{
    const double fit = _fitMagnification();
    if (fit <= 0.0)
        return false;
    // Has to be decided before the old fit is overwritten. Exact comparison works since the
    // magnification was copied from the fit; after a zoom the chosen value stays, even if it lies
    // outside the new limits.
    const bool atFit = force || i_dMagnification < 0.0 || i_dMagnification == i_dFitMagnification;
    i_dFitMagnification = fit;
    i_dMinMagnification = minimumOf(fit);
    i_dMaxMagnification = maximumOf(fit);
    if (atFit)
        i_dMagnification = fit;
    return true;
}

void AbPreviewPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == L(PNL_PREVIEW)) {
        if (event.getType() == cmn::ComponentEvent::ComponentResized) {
            _processViewerSizeAdjust();
            _reportViewportSize();
            // The viewport takes its new size after this event: the fit follows it then.
            QTimer::singleShot(0, this, [this] {
                const double before = i_dMagnification;
                // A view without a magnification is left alone until forceDisp() gives it one.
                // _followFit() has to run before the comparison, as it may change the value; a
                // resize of a zoomed view then causes no second redisplay.
                if (i_dMagnification > 0.0 && _followFit(false) && i_dMagnification != before)
                    _redisplay();
            });
        }
    } else if (name == L(PNL_PREVIEW) + QStringLiteral("VP")) {
        _reportViewportSize();
        _getScaleH()->update();
        _getScaleV()->update();
    } else if (name == L(BTN_ZOOM_OUT)) {
        _processZoomOut();
    } else if (name == L(BTN_ZOOM_IN)) {
        _processZoomIn();
    }
}

// ----- roll media

double VrPreviewPanel::_getValidScan()
{
    AbPrnStatControler* controler = EditorControler::getInstance().getPrnStatControler();
    return controler != nullptr ? controler->getValidScan() : 0.0;
}

double VrPreviewPanel::_getMediaMagnification() const
{
    return fitMagnification(_getViewerSpnPanel()->getViewport()->width(), _getValidScan());
}

void VrPreviewPanel::_createComponents()
{
    AbPreviewPanel::_createComponents();
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_MEDIA_WIDTH), this));
}

static void buttonRow(QGridLayout* grid, QPushButton* fit, QPushButton* out, QPushButton* in)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(5);
    row->addWidget(fit);
    row->addWidget(out);
    row->addWidget(in);
    grid->addLayout(row, 1, 0, Qt::AlignCenter);
}

void VrPreviewPanel::_layoutComponents()
{
    AbPreviewPanel::_layoutComponents();
    // The cast relies on the base having just installed a QGridLayout on this widget.
    buttonRow(static_cast<QGridLayout*>(layout()), _button(BTN_MEDIA_WIDTH), _button(BTN_ZOOM_OUT), _button(BTN_ZOOM_IN));
}

void VrPreviewPanel::_setEnabled()
{
    // Without a media width there is nothing to fit, so zooming is blocked along with the fit
    // button.
    if (_getValidScan() <= 0.0) {
        for (const char* name : {BTN_MEDIA_WIDTH, BTN_ZOOM_OUT, BTN_ZOOM_IN})
            _button(name)->setEnabled(false);
        return;
    }
    _button(BTN_MEDIA_WIDTH)->setEnabled(true);
    _setZoomEnabled();
}

void VrPreviewPanel::_processFitMediaWidth()
{
    // Forced, so the view returns to the fit and follows it again on later resizes.
    if (_followFit(true))
        _redisplay();
}

void VrPreviewPanel::forceDisp()
{
    if (_getValidScan() > 0.0) {
        _followFit(false);
    } else {
        // Resetting both values to -1 makes the next forceDisp() with media start at its fit,
        // because _followFit() treats a negative magnification as following.
        i_dMagnification = -1.0;
        i_dFitMagnification = -1.0;
    }
    _redisplay();
}

void VrPreviewPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == L(BTN_MEDIA_WIDTH))
        _processFitMediaWidth();
    else
        AbPreviewPanel::update(source, event);
}

// ----- flatbed tables

double FlPreviewPanel::_getTableMagnification() const
{
    // No area counts as width 0, so fitMagnification() returns -1 and _followFit() changes
    // nothing.
    const double width = i_infArea ? i_infArea->getTableSize().getWidth() : 0.0;
    return fitMagnification(_getViewerSpnPanel()->getViewport()->width(), width);
}

void FlPreviewPanel::_createComponents()
{
    AbPreviewPanel::_createComponents();
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_TABLE_WIDTH), this));
}

void FlPreviewPanel::_layoutComponents()
{
    AbPreviewPanel::_layoutComponents();
    buttonRow(static_cast<QGridLayout*>(layout()), _button(BTN_TABLE_WIDTH), _button(BTN_ZOOM_OUT), _button(BTN_ZOOM_IN));
}

void FlPreviewPanel::_setEnabled()
{
    _button(BTN_TABLE_WIDTH)->setEnabled(true);
    _setZoomEnabled();
}

void FlPreviewPanel::_processFitTableWidth()
{
    if (_followFit(true))
        _redisplay();
}

void FlPreviewPanel::forceDisp()
{
    // Without a fit the view is still redisplayed, at the magnification held so far; in contrast
    // to roll media it is not reset.
    _followFit(false);
    _redisplay();
}

void FlPreviewPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == L(BTN_TABLE_WIDTH))
        _processFitTableWidth();
    else
        AbPreviewPanel::update(source, event);
}

} // namespace rip
