/*
 * Hosts one scale-viewer panel and passes the owner's requests on to its viewer, two rulers and
 * two indicators. The panel is created once, registered under PNL_PREVIEW and looked up by that
 * name on every access, so the components must exist before any force method is called. The size
 * in mm comes in through forceSetViewerSize and is kept, because update() needs it to fit the
 * drawing again when the panel reports an event. After such a refit the owner is told, so that it
 * can react to the new viewer size.
 */
#include "rip/editor/image/preview/TileJobPrevPanel.h"

#include "rip/editor/image/preview/AbPreviewAdapter.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/StrategicViewer.h"

#include <QGridLayout>

namespace rip {

// The owner is kept as a plain pointer and is not deleted here; update() accepts a null one and
// then only refits.
TileJobPrevPanel::TileJobPrevPanel(TilePreviewPanel* owner, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrTilePrev(owner)
{
}

void TileJobPrevPanel::_createComponents()
{
    i_mprCmp.addComponent(ScaleViewerPanelFactory::getInstance().create(QString::fromLatin1(PNL_PREVIEW), this));
}

void TileJobPrevPanel::_layoutComponents()
{
    // Passing this to the constructor installs the grid as the panel's layout. The lookup below
    // requires _createComponents() to have run.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    ScaleViewerPanel* panel = _getViewerPanel();
    // The fitted drawing never holds the panel at its size: it shrinks, and the fit follows.
    panel->setMinimumSize(1, 1);
    grid->addWidget(panel, 0, 0);
    // The single cell takes all the stretch, so the scale-viewer panel follows every change in the
    // size of this panel.
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    // The drawing keeps to the top-left corner when it is smaller than the space.
    if (panel->layout() != nullptr)
        panel->layout()->setAlignment(panel->getPanel(), Qt::AlignTop | Qt::AlignLeft);
}

// Reacts only to events of the scale-viewer panel, recognised by its object name; a null source
// has no name to compare and is dropped.
void TileJobPrevPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || source->objectName() != QLatin1String(PNL_PREVIEW))
        return;
    // The refit comes before the report, so the owner is not told of a change while the old fit
    // still stands.
    _processViewerSizeAdjust();
    if (i_mdtrTilePrev != nullptr)
        i_mdtrTilePrev->reportChangeViewerSize();
}

// Both extents must be positive; with a size such as 500 x 0 the back panel keeps the size it had.
void TileJobPrevPanel::_processViewerSizeAdjust()
{
    // Nothing to fit before a job is set.
    if (i_dmViewerSizeMm.getWidth() > 0.0 && i_dmViewerSizeMm.getHeight() > 0.0)
        _getViewerPanel()->setBackPanelSize(i_dmViewerSizeMm);
}

// The size is stored even when it cannot be fitted, so a zero size also stops later panel events
// from refitting to the previous job's size.
void TileJobPrevPanel::forceSetViewerSize(const cmn::DimDouble& mm)
{
    i_dmViewerSizeMm = mm;
    _processViewerSizeAdjust();
}

// The static_cast checks nothing at run time: whatever is registered under PNL_PREVIEW must be a
// ScaleViewerPanel. The surface accessors below dereference the result directly.
ScaleViewerPanel* TileJobPrevPanel::_getViewerPanel() const
{
    return static_cast<ScaleViewerPanel*>(i_mprCmp.getComponent(QString::fromLatin1(PNL_PREVIEW)));
}

StrategicViewer* TileJobPrevPanel::_getViewer() const
{
    return _getViewerPanel()->getViewer();
}

StrategicViewer* TileJobPrevPanel::_getScaleV() const
{
    return _getViewerPanel()->getScaleV();
}

StrategicViewer* TileJobPrevPanel::_getScaleH() const
{
    return _getViewerPanel()->getScaleH();
}

StrategicViewer* TileJobPrevPanel::_getIndicatorV() const
{
    return _getViewerPanel()->getIndicatorV();
}

StrategicViewer* TileJobPrevPanel::_getIndicatorH() const
{
    return _getViewerPanel()->getIndicatorH();
}

QWidget* TileJobPrevPanel::_getPanel() const
{
    return _getViewerPanel()->getPanel();
}

// ----- the five surfaces

void TileJobPrevPanel::forceClearViewer() { _getViewer()->clear(); }
void TileJobPrevPanel::forceClearScaleV() { _getScaleV()->clear(); }
void TileJobPrevPanel::forceClearScaleH() { _getScaleH()->clear(); }
void TileJobPrevPanel::forceClearIndicatorV() { _getIndicatorV()->clear(); }
void TileJobPrevPanel::forceClearIndicatorH() { _getIndicatorH()->clear(); }

// Content, listeners and painters of a surface have separate clear calls; resetting a surface for
// another job means choosing each of them that applies.
void TileJobPrevPanel::forceClearViewerListener() { AbPreviewAdapter::clearFrom(_getViewer()); }
void TileJobPrevPanel::forceClearScaleVListener() { AbPreviewAdapter::clearFrom(_getScaleV()); }
void TileJobPrevPanel::forceClearScaleHListener() { AbPreviewAdapter::clearFrom(_getScaleH()); }
void TileJobPrevPanel::forceClearIndicatorVListener() { AbPreviewAdapter::clearFrom(_getIndicatorV()); }
void TileJobPrevPanel::forceClearIndicatorHListener() { AbPreviewAdapter::clearFrom(_getIndicatorH()); }

void TileJobPrevPanel::forceClearViewerPainter() { _getViewer()->clearPainter(); }
void TileJobPrevPanel::forceClearScaleVPainter() { _getScaleV()->clearPainter(); }
void TileJobPrevPanel::forceClearScaleHPainter() { _getScaleH()->clearPainter(); }
void TileJobPrevPanel::forceClearIndicatorVPainter() { _getIndicatorV()->clearPainter(); }
void TileJobPrevPanel::forceClearIndicatorHPainter() { _getIndicatorH()->clearPainter(); }

// Despite the name, the painters go in through addPainter with no clearing beforehand. To replace
// a surface's painters, call the matching clear method for painters first.
void TileJobPrevPanel::forceSetViewerPainter(const QList<AbStrategicViewerPainter*>& p) { _getViewer()->addPainter(p); }
void TileJobPrevPanel::forceSetScaleVPainter(const QList<AbStrategicViewerPainter*>& p) { _getScaleV()->addPainter(p); }
void TileJobPrevPanel::forceSetScaleHPainter(const QList<AbStrategicViewerPainter*>& p) { _getScaleH()->addPainter(p); }
void TileJobPrevPanel::forceSetIndicatorVPainter(const QList<AbStrategicViewerPainter*>& p) { _getIndicatorV()->addPainter(p); }
void TileJobPrevPanel::forceSetIndicatorHPainter(const QList<AbStrategicViewerPainter*>& p) { _getIndicatorH()->addPainter(p); }

void TileJobPrevPanel::forceDisp()
{
    // The qualified call is needed because this class's own two-argument update() hides the one
    // from QWidget. It schedules a repaint of the panel rather than painting immediately.
    QWidget::update();
    for (StrategicViewer* v : {_getViewer(), _getScaleV(), _getScaleH(), _getIndicatorV(), _getIndicatorH()})
        v->update();
}

void TileJobPrevPanel::forceDispViewer() { _getViewer()->update(); }
void TileJobPrevPanel::forceDispScaleV() { _getScaleV()->update(); }
void TileJobPrevPanel::forceDispScaleH() { _getScaleH()->update(); }
void TileJobPrevPanel::forceDispIndicatorV() { _getIndicatorV()->update(); }
void TileJobPrevPanel::forceDispIndicatorH() { _getIndicatorH()->update(); }

// For drawing over the present picture without a full repaint. With XOR painters, painting the
// same shape a second time over an unchanged picture takes it away again.
void TileJobPrevPanel::forcePaintViewer(AbStrategicViewerPainter* p) { _getViewer()->paintPainter(p); }
void TileJobPrevPanel::forcePaintViewer() { _getViewer()->paintPainter(); }
void TileJobPrevPanel::forcePaintScaleV(AbStrategicViewerPainter* p) { _getScaleV()->paintPainter(p); }
void TileJobPrevPanel::forcePaintScaleV() { _getScaleV()->paintPainter(); }
void TileJobPrevPanel::forcePaintScaleH(AbStrategicViewerPainter* p) { _getScaleH()->paintPainter(p); }
void TileJobPrevPanel::forcePaintScaleH() { _getScaleH()->paintPainter(); }
void TileJobPrevPanel::forcePaintIndicatorV(AbStrategicViewerPainter* p) { _getIndicatorV()->paintPainter(p); }
void TileJobPrevPanel::forcePaintIndicatorV() { _getIndicatorV()->paintPainter(); }
void TileJobPrevPanel::forcePaintIndicatorH(AbStrategicViewerPainter* p) { _getIndicatorH()->paintPainter(p); }
void TileJobPrevPanel::forcePaintIndicatorH() { _getIndicatorH()->paintPainter(); }

// The surface listener methods leave sorting a listener by kind to AbPreviewAdapter, while the
// panel listener methods further down test the kinds themselves.
void TileJobPrevPanel::forceSetViewerListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::addTo(_getViewer(), l, false); }
void TileJobPrevPanel::forceSetScaleVListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::addTo(_getScaleV(), l, false); }
void TileJobPrevPanel::forceSetScaleHListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::addTo(_getScaleH(), l, false); }
void TileJobPrevPanel::forceSetIndicatorVListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::addTo(_getIndicatorV(), l, false); }
void TileJobPrevPanel::forceSetIndicatorHListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::addTo(_getIndicatorH(), l, false); }

void TileJobPrevPanel::forceRemoveViewerListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::removeFrom(_getViewer(), l); }
void TileJobPrevPanel::forceRemoveScaleVListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::removeFrom(_getScaleV(), l); }
void TileJobPrevPanel::forceRemoveScaleHListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::removeFrom(_getScaleH(), l); }
void TileJobPrevPanel::forceRemoveIndicatorVListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::removeFrom(_getIndicatorV(), l); }
void TileJobPrevPanel::forceRemoveIndicatorHListener(const cmn::EventListenerPtr& l) { AbPreviewAdapter::removeFrom(_getIndicatorH(), l); }

void TileJobPrevPanel::forceSetPanelListener(const cmn::EventListenerPtr& listener)
{
    // The kinds are bit flags, so a listener that is also of another kind still passes. One
    // without the mouse kind is ignored without notice, and the remove method applies the same
    // test.
    if (AbPreviewAdapter::kindsOf(listener) & AbPreviewAdapter::KIND_MOUSE)
        _getViewerPanel()->getPanel()->addMouseListener(listener);
}

void TileJobPrevPanel::forceRemovePanelListener(const cmn::EventListenerPtr& listener)
{
    if (AbPreviewAdapter::kindsOf(listener) & AbPreviewAdapter::KIND_MOUSE)
        _getViewerPanel()->getPanel()->removeMouseListener(listener);
}

void TileJobPrevPanel::forceSetViewerPanelListener(const cmn::EventListenerPtr& listener)
{
    // The key kind wins: a listener that is both key and focus listener is added for keys only and
    // gets no focus events from this panel.
    const int kinds = AbPreviewAdapter::kindsOf(listener);
    if (kinds & AbPreviewAdapter::KIND_KEY)
        _getViewerPanel()->addKeyListener(listener);
    else if (kinds & AbPreviewAdapter::KIND_FOCUS)
        _getViewerPanel()->addFocusListener(listener);
}

void TileJobPrevPanel::forceRemoveViewerPanelListener(const cmn::EventListenerPtr& listener)
{
    // Unlike the set method, the two kinds are tested independently, so a listener of both kinds
    // is taken off as both.
    const int kinds = AbPreviewAdapter::kindsOf(listener);
    if (kinds & AbPreviewAdapter::KIND_KEY)
        _getViewerPanel()->removeKeyListener(listener);
    if (kinds & AbPreviewAdapter::KIND_FOCUS)
        _getViewerPanel()->removeFocusListener(listener);
}

cmn::DimDouble TileJobPrevPanel::forceGetDpi() const
{
    const std::shared_ptr<cmn::DimDouble> dpi = _getViewerPanel()->getDpi();
    // The panel can have no resolution to give; callers then receive a default-constructed
    // DimDouble and should check it before dividing by it.
    return dpi ? *dpi : cmn::DimDouble();
}

// This is the viewer's current widget size, not the size in mm that getViewerSizeMm() returns.
QSize TileJobPrevPanel::forceGetViewerSize() const
{
    return _getViewer()->size();
}

void TileJobPrevPanel::forceRequestFocus()
{
    // The focus event carries the mouse reason, as if the operator had clicked the panel.
    _getViewerPanel()->setFocus(Qt::MouseFocusReason);
}

// Changes only how the panel shows focus; the keyboard focus itself is moved by
// forceRequestFocus().
void TileJobPrevPanel::forceSetFocusDisp(bool focus)
{
    _getViewerPanel()->setFocusImage(focus);
}

void TileJobPrevPanel::forceSetFocusable(bool focusable)
{
    // StrongFocus lets the panel take focus by Tab and by click; NoFocus rules out both.
    _getViewerPanel()->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace rip
