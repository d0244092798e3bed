/*
 * Runs the tile editing tab: it builds the setting panels and two previews, binds them to one job,
 * and turns each change an operator makes into corrections of the tile data followed by a
 * redisplay. Panels and previews report to this class instead of to each other. A report passes
 * through _correct, which runs the delegator's and panels' corrections in a fixed order, and then
 * _disp, which refreshes just the views named. Reports, binding and redisplay run inside _report,
 * so an exception ends that one action and goes to the common handler. Panels must be built before
 * limits, targets or selections are set.
 */
#include "rip/editor/image/AbTileEditPanel.h"

#include "cmn/widgets/DividerPlace.h"
#include "cmn/widgets/WholeWidth.h"
#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/AbTilePlacePanel.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/TileCancelPanel.h"
#include "rip/editor/image/TileCornerPanel.h"
#include "rip/editor/image/TileDelegator.h"
#include "rip/editor/image/TileDivIndividualPanel.h"
#include "rip/editor/image/TileDividePanel.h"
#include "rip/editor/image/TileEdgePanel.h"
#include "rip/editor/image/TileEditActions.h"
#include "rip/editor/image/TileEditMenus.h"
#include "rip/editor/image/TileInitPanel.h"
#include "rip/editor/image/TileMovePanel.h"
#include "rip/editor/image/TileOptionPanel.h"
#include "rip/editor/image/TileOverPanel.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/editor/image/TilePlaceParam.h"
#include "rip/editor/image/TilePrintPanel.h"
#include "rip/editor/image/TileRotatePanel.h"
#include "rip/editor/image/TileSizeInfoPanel.h"
#include "rip/editor/image/TileWorkPanel.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMutex>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace rip {

using K = TilePanelKit;

namespace {

// Guards the three factories below. It is held while a factory runs, and it is not recursive, so a
// factory must not call one of the setters: that would deadlock.
QMutex c_lockFactories;
AbTileEditPanel::TilePreviewFactory c_fctTilePreview;
AbTileEditPanel::LayoutPreviewFactory c_fctLayoutPreview;
AbTileEditPanel::DelegatorFactory c_fctDelegator;

// The tile preview of the setup page.
class DivisionPreview final : public AbTileEditPanel::TilePreviewPort
{
public:
    // Holds the preview without owning it. Once placed in the page, the widget belongs to its Qt
    // parent, and the QPointer turns null when that parent deletes it, so the calls below then do
    // nothing.
    explicit DivisionPreview(TilePreviewPanel* preview) : i_pnlPreview(preview) {}
    QWidget* widget() override { return i_pnlPreview; }
    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetTarget(job);
    }
    void forceDisp() override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceDisp();
    }
    void forceSetScanDivIndex(int index) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetScanDivIndex(index);
    }
    void forceSetFeedDivIndex(int index) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetFeedDivIndex(index);
    }

private:
    QPointer<TilePreviewPanel> i_pnlPreview;
};

std::unique_ptr<AbTileEditPanel::TilePreviewPort> defaultTilePreview(AbTileEditPanel* tab)
{
    return std::make_unique<DivisionPreview>(
        new TilePreviewPanel(static_cast<IfTileMediator*>(tab), K::L(AbTileEditPanel::PNL_TILE_PREVIEW)));
}

// The tile layout preview the model's factory makes (none on a flatbed model).
class FactoryLayoutPreview final : public AbTileEditPanel::LayoutPreviewPort
{
public:
    // Sorts out the kind of preview once, by two casts. The calls that exist only on the tile
    // layout previews go to whichever cast succeeded; a preview of neither kind simply ignores
    // them.
    explicit FactoryLayoutPreview(AbLayoutPreviewPanel* preview)
        : i_pnlPreview(preview), i_pnlRoll(dynamic_cast<AbVrTileLayPrevPanel*>(preview)),
          i_pnlFlat(dynamic_cast<AbFlTileLayPrevPanel*>(preview))
    {}
    QWidget* widget() override { return i_pnlPreview; }
    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                        const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetTarget(area, layout, print, jobs);
    }
    void forceDisp() override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceDisp();
    }
    void forceSetFreeLocation(bool on) override
    {
        // The QPointer has to be tested first. The two raw pointers below do not turn null when
        // the widget is destroyed, so testing them alone could reach a deleted preview.
        if (!i_pnlPreview)
            return;
        if (i_pnlRoll != nullptr)
            i_pnlRoll->forceSetFreeLocation(on);
        else if (i_pnlFlat != nullptr)
            i_pnlFlat->forceSetFreeLocation(on);
    }
    void forceSetSelectedTile(const std::optional<QPoint>& tile) override
    {
        if (!i_pnlPreview)
            return;
        if (i_pnlRoll != nullptr)
            i_pnlRoll->forceSetSelectedTile(tile);
        else if (i_pnlFlat != nullptr)
            i_pnlFlat->forceSetSelectedTile(tile);
    }
    void forceSetMoveScanLimit(double min, double max) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetMoveScanLimit(min, max);
    }
    void forceSetMoveFeedLimit(double min, double max) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetMoveFeedLimit(min, max);
    }

private:
    QPointer<AbLayoutPreviewPanel> i_pnlPreview;
    AbVrTileLayPrevPanel* i_pnlRoll;
    AbFlTileLayPrevPanel* i_pnlFlat;
};

std::unique_ptr<AbTileEditPanel::LayoutPreviewPort> defaultLayoutPreview(AbTileEditPanel* tab)
{
    AbLayoutPreviewPanel* preview =
        LayoutPreviewFactory::getInstance().create(static_cast<IfTileLayoutMediator*>(tab), K::L(AbTileEditPanel::PNL_LAYOUT_PREVIEW));
    // Without a preview no port is made, which leaves i_prvLayout null. That is why every use of
    // it in this class is preceded by a test.
    if (preview == nullptr)
        return nullptr;
    return std::make_unique<FactoryLayoutPreview>(preview);
}

// A panel titled by the literal of its border key.
QWidget* titled(QWidget* panel, const char* key)
{
    return K::titled(panel->objectName(), key, panel);
}

} // namespace

// Takes effect for tabs set up afterwards, since the factories are read while a tab is being
// initialized and its components made. Passing an empty function brings back the default preview.
// The other two setters work the same way.
void AbTileEditPanel::setTilePreviewFactory(TilePreviewFactory factory)
{
    QMutexLocker lock(&c_lockFactories);
    c_fctTilePreview = std::move(factory);
}

void AbTileEditPanel::setLayoutPreviewFactory(LayoutPreviewFactory factory)
{
    QMutexLocker lock(&c_lockFactories);
    c_fctLayoutPreview = std::move(factory);
}

void AbTileEditPanel::setDelegatorFactory(DelegatorFactory factory)
{
    QMutexLocker lock(&c_lockFactories);
    c_fctDelegator = std::move(factory);
}

AbTileEditPanel::AbTileEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32)
    : AbTabablePanel(name, pane), i_edtrJob(editor)
{}

AbTileEditPanel::~AbTileEditPanel() = default;

// The order matters here. The delegator and the actions come first because the menus need the
// action mapper, build() then makes the panels, and only after that can the limits be handed out
// and the selection cleared, as both reach into those panels.
void AbTileEditPanel::_initialize()
{
    i_iScanIndex = 0;
    i_iFeedIndex = 0;
    const PropEditorWindow& window = PropEditorWindow::getInstance();
    // One placement parameter object is kept for the life of the tab. It is given to the delegator
    // with each target, and loadProperty changes its values instead of replacing the object.
    i_prmTilePlace = std::make_shared<TilePlaceParam>(
        window.getInteger(K::L(PropEditorWindow::TILE_PLACE_ALIGNMENT)),
        cmn::DimDouble(window.getDouble(K::L(PropEditorWindow::TILE_PLACE_MARGIN_SCAN)),
                       window.getDouble(K::L(PropEditorWindow::TILE_PLACE_MARGIN_FEED))));
    {
        // The lock ends with this block, before build() runs, because _createComponents takes the
        // same mutex for the previews.
        QMutexLocker lock(&c_lockFactories);
        i_dlgtTile = c_fctDelegator ? c_fctDelegator(this) : nullptr;
    }
    // Covers both a missing factory and one that returned nothing, so the rest of the class may
    // use i_dlgtTile without testing it.
    if (!i_dlgtTile)
        i_dlgtTile = std::make_unique<TileDelegator>(this);
    i_actTile = std::make_unique<TileEditActions>(this, this);
    i_mnuTile = std::make_unique<TileEditMenus>(i_actTile->getActionMapper(), this);
    build();
    i_actTile->setEnabler();
    // The limits of the panels and of the division rules.
    i_dlgtTile->setTileSizeLimit(LimitLiteral::MIN_TILE_SIZE);
    i_pnlDivide->forceSetTileSizeLimit(LimitLiteral::MIN_TILE_SIZE);
    i_pnlIndividual->forceSetTileSizeLimit(LimitLiteral::MIN_TILE_SIZE);
    i_pnlOver->forceSetTileOverlapLimit(LimitLiteral::MIN_OVERLAP, LimitLiteral::MAX_OVERLAP);
    i_pnlCorner->forceSetCornerLimit(LimitLiteral::MIN_CORNER, LimitLiteral::MAX_CORNER);
    // The placement panel depends on the model. The cast gives null both when there is no panel
    // and when it is of another kind, and either way the margin limits are skipped.
    if (auto* place = dynamic_cast<AbTilePlacePanel*>(i_pnlPlace)) {
        place->forceSetMarginScanLimit(LimitLiteral::MIN_TILE_MARGIN_SCAN, LimitLiteral::MAX_TILE_MARGIN_SCAN);
        place->forceSetMarginFeedLimit(LimitLiteral::MIN_TILE_MARGIN_FEED, LimitLiteral::MAX_TILE_MARGIN_FEED);
    }
    i_pnlMove->forceSetMoveScanLimit(LimitLiteral::MIN_TILE_MOVE_SCAN, LimitLiteral::MAX_TILE_MOVE_SCAN);
    i_pnlMove->forceSetMoveFeedLimit(LimitLiteral::MIN_TILE_MOVE_FEED, LimitLiteral::MAX_TILE_MOVE_FEED);
    // The preview gets the same limits as the move panel, so that a tile moved in one cannot be
    // given a range the other refuses.
    if (i_prvLayout) {
        i_prvLayout->forceSetMoveScanLimit(LimitLiteral::MIN_TILE_MOVE_SCAN, LimitLiteral::MAX_TILE_MOVE_SCAN);
        i_prvLayout->forceSetMoveFeedLimit(LimitLiteral::MIN_TILE_MOVE_FEED, LimitLiteral::MAX_TILE_MOVE_FEED);
    }
    _deselect();
}

// Makes every panel and preview, but places none of them. The area information and placement
// panels come from methods of their own and may be null, which the layout code allows for; the
// others always exist afterwards.
void AbTileEditPanel::_createComponents()
{
    const auto made = [this](auto* panel) {
        panel->build();
        return panel;
    };
    i_pnlSizeInfo = made(new TileSizeInfoPanel(this, K::L(PNL_SIZE_INFO)));
    i_pnlAreaInfo = _createAreaInfoPanel();
    i_pnlInit = made(new TileInitPanel(this, K::L(PNL_INIT)));
    i_pnlCancel = made(new TileCancelPanel(this, K::L(PNL_CANCEL)));
    i_pnlWork = made(new TileWorkPanel(this, K::L(PNL_WORK)));
    i_pnlDivide = made(new TileDividePanel(this, K::L(PNL_DIVIDE)));
    i_pnlIndividual = made(new TileDivIndividualPanel(this, K::L(PNL_INDIVIDUAL)));
    i_pnlOver = made(new TileOverPanel(this, K::L(PNL_OVER)));
    i_pnlCorner = made(new TileCornerPanel(this, K::L(PNL_CORNER)));
    i_pnlOption = made(new TileOptionPanel(this, K::L(PNL_OPTION)));
    i_pnlPrint = made(new TilePrintPanel(this, K::L(PNL_PRINT)));
    i_pnlPlace = _createPlacePanel();
    i_pnlMove = made(new TileMovePanel(this, K::L(PNL_MOVE)));
    i_pnlRotate = made(new TileRotatePanel(this, K::L(PNL_ROTATE)));
    i_pnlEdge = made(new TileEdgePanel(this, K::L(PNL_EDGE)));
    {
        // Previews are made under the lock, so a factory cannot be exchanged between the test and
        // the call. Either port may end up null.
        QMutexLocker lock(&c_lockFactories);
        i_prvTile = c_fctTilePreview ? c_fctTilePreview(this) : defaultTilePreview(this);
        i_prvLayout = c_fctLayoutPreview ? c_fctLayoutPreview(this) : defaultLayoutPreview(this);
    }
    i_coll_l.clear();
    // Collects the panels that forceDisp refreshes. A null panel, or one that is not a colleague,
    // fails the cast and is left out. The init and cancel panels are not listed, so a full
    // redisplay passes them by. The list is cleared first so that no panel can be entered twice.
    for (QWidget* w : std::initializer_list<QWidget*>{i_pnlSizeInfo, i_pnlAreaInfo, i_pnlWork, i_pnlDivide,
                                                      i_pnlIndividual, i_pnlOver, i_pnlCorner, i_pnlOption, i_pnlPrint,
                                                      i_pnlPlace, i_pnlMove, i_pnlRotate, i_pnlEdge})
        if (auto* colleague = dynamic_cast<IfImageEditColleague*>(w))
            i_coll_l.append(colleague);

    // The pages.
    i_pnlSetupPage = new QWidget();
    i_pnlSetupPage->setObjectName(K::L(PNL_SETUP));
    i_pnlLayoutPage = new QWidget();
    i_pnlLayoutPage->setObjectName(K::L(PNL_LAYOUT));
    i_mprCmp.addComponent(i_pnlSetupPage);
    i_mprCmp.addComponent(i_pnlLayoutPage);
}

// Puts the information row on top and the two pages below it in tabs. It relies on
// _createComponents having run, since it only arranges what that made and adds plain containers
// around it.
void AbTileEditPanel::_layoutComponents()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    auto* info = new QWidget();
    info->setObjectName(K::L(PNL_INFO));
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    infoRow->addWidget(i_pnlSizeInfo);
    if (i_pnlAreaInfo != nullptr)
        infoRow->addWidget(i_pnlAreaInfo);
    page->addWidget(info);

    // Setup page: the setting panels beside the tile preview.
    auto* setupItems = new QWidget();
    setupItems->setObjectName(K::L(PNL_SETUP_ITEMS));
    auto* column = new QVBoxLayout(setupItems);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(i_pnlInit);
    buttons->addWidget(i_pnlCancel);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addWidget(titled(i_pnlWork, "c826"));
    auto* division = new QWidget();
    division->setObjectName(K::L(PNL_DIVISION));
    auto* divisionColumn = new QVBoxLayout(division);
    divisionColumn->setContentsMargins(0, 0, 0, 0);
    divisionColumn->addWidget(titled(i_pnlDivide, "e421"));
    divisionColumn->addWidget(titled(i_pnlIndividual, "e422"));
    column->addWidget(K::titled(division->objectName(), "e420", division));
    column->addWidget(titled(i_pnlOver, "e430"));
    column->addWidget(titled(i_pnlCorner, "e440"));
    column->addWidget(titled(i_pnlOption, "c813"));
    column->addWidget(titled(i_pnlPrint, "e470"));
    column->addStretch(1);
    // A page: its items scrolled beside a preview (an empty stand-in where
    // there is none).
    auto scrolledPage = [this](QWidget *pageWidget, QWidget *items,
                               const char *scrollName, QWidget *preview,
                               const char *previewName, const char *splitName) {
      QScrollArea *scroll = ScrollPaneFactory::getInstance().create(
          K::L(scrollName), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED,
          ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
      scroll->setWidgetResizable(true);
      scroll->setWidget(items);
      // The items are never cut: their widest row sets the least width of the pane.
      cmn::WholeWidth::keep(scroll);
      if (preview == nullptr) {
        preview = new QWidget();
        preview->setObjectName(K::L(previewName));
      }
      auto *split = SplitPaneFactory::getInstance().create(
          K::L(splitName), this, Qt::Horizontal, scroll, preview);
      // A wider window widens the preview.
      split->setStretchFactor(0, 0);
      split->setStretchFactor(1, 1);
      // Neither pane can be dragged down to nothing, so the items and the preview both stay
      // reachable.
      split->setChildrenCollapsible(false);
      auto *box = new QHBoxLayout(pageWidget);
      box->setContentsMargins(0, 0, 0, 0);
      box->addWidget(split);
      return split;
    };
    // The splitter is kept because loadProperty and updateProperty restore and save its divider.
    i_splSetup = scrolledPage(i_pnlSetupPage, setupItems, SCR_SETUP,
                              i_prvTile ? i_prvTile->widget() : nullptr,
                              PNL_TILE_PREVIEW, SPL_SETUP);

    // Layout page: the placement panels beside the layout preview.
    auto *layoutItems = new QWidget();
    layoutItems->setObjectName(K::L(PNL_LAYOUT_ITEMS));
    auto *layoutColumn = new QVBoxLayout(layoutItems);
    if (i_pnlPlace != nullptr)
      layoutColumn->addWidget(titled(i_pnlPlace, "e200"));
    layoutColumn->addWidget(titled(i_pnlMove, "e040"));
    layoutColumn->addStretch(1);
    i_splLayout = scrolledPage(i_pnlLayoutPage, layoutItems, SCR_LAYOUT,
                               i_prvLayout ? i_prvLayout->widget() : nullptr,
                               PNL_LAYOUT_PREVIEW, SPL_LAYOUT);

    // The two pages; the rotation and edge panels are kept, not shown.
    i_tabTile = TabbedPaneFactory::getInstance().create(K::L(TAB_TILE), this, {i_pnlSetupPage, i_pnlLayoutPage}, 0);
    page->addWidget(i_tabTile, 1);
    // Giving them the tab as parent makes Qt delete them with it, and hiding them keeps them from
    // floating over the page. They still receive targets, selections and redisplays like the
    // visible panels.
    for (QWidget* kept : std::initializer_list<QWidget*>{i_pnlRotate, i_pnlEdge}) {
        kept->setParent(this);
        kept->hide();
    }
    i_mprCmp.localize();
}

// The layout preview is refreshed only while this is true. The null test covers calls made before
// the tabs exist.
bool AbTileEditPanel::isLayoutPageShowing() const
{
    return i_tabTile != nullptr && i_tabTile->currentWidget() == i_pnlLayoutPage;
}

// Free means the tiles lie where the operator put them, so their positions must not be worked out
// again without need. No job, or an option that was never set, counts as not free.
bool AbTileEditPanel::_isFreeLocation() const
{
    return i_strctEditJob && i_strctEditJob->getEditParam()->getTileFreeLocation().value_or(false);
}

// Runs the steps and passes whatever they throw to the common handler, from within the catch block
// where the exception is still current. Nothing is rolled back: steps done before the exception
// keep their effect, and those after it are skipped, including any redisplay.
void AbTileEditPanel::_report(const char* what, const std::function<void()>& steps)
{
    try {
        steps();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    Q_UNUSED(what);
}

// ----- binding and redisplay

void AbTileEditPanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                     const std::shared_ptr<XmlPrint>& print, const EditJobLister::Job& job)
{
    // Binds in three stages: the job's work area is made usable, then every panel, preview and the
    // delegator get the target, and only then are the tile data corrected, since the corrections
    // work through those same panels and the delegator. Nothing is redrawn here; that is left to
    // forceDisp. A null job is allowed and clears the target.
    _report("forceSetTarget", [&] {
        i_prmArea = area;
        i_prmLayout = layout;
        i_prmPrint = print;
        i_strctEditJob = job;
        const std::shared_ptr<XmlEdit> edit = job ? job->getEditParam() : nullptr;
        if (edit) {
            // A job without a work area is given an empty one, which the next test then widens to
            // the image. The panels bound below thus find a work area present.
            XmlEdit::RectRef work = edit->getTileWorkSize();
            if (!work) {
                work = std::make_shared<cmn::RectDouble>();
                edit->setTileWorkSize(work);
            }
            // A work area of exactly 0 x 0 becomes the whole scaled image.
            if (work->getWidth() == 0.0 && work->getHeight() == 0.0) {
                // For an image scaled to 300 by 200 the work area becomes 0, 0, 300, 200. Without
                // a scale it stays at 0 by 0. An area with only one side at zero is not touched.
                const XmlEdit::DimRef scale = edit->getScale();
                work->setX(0.0);
                work->setY(0.0);
                work->setWidth(scale ? scale->getWidth() : 0.0);
                work->setHeight(scale ? scale->getHeight() : 0.0);
            }
        }
        i_pnlSizeInfo->forceSetTarget(print, area, job);
        i_pnlInit->forceSetTarget(job);
        i_pnlCancel->forceSetTarget(job);
        i_pnlWork->forceSetTarget(job);
        i_pnlDivide->forceSetTarget(area, job);
        i_pnlIndividual->forceSetTarget(job);
        i_pnlOver->forceSetTarget(area, job);
        i_pnlCorner->forceSetTarget(job);
        i_pnlOption->forceSetTarget(job);
        i_pnlEdge->forceSetTarget(job);
        i_pnlPrint->forceSetTarget(job);
        i_pnlRotate->forceSetTarget(job);
        i_pnlMove->forceSetTarget(job);
        if (i_prvTile)
            i_prvTile->forceSetTarget(job);
        if (i_prvLayout)
            i_prvLayout->forceSetTarget(area, layout, print, job ? EditJobLister::Jobs{job} : EditJobLister::Jobs{});
        _setFamilyTarget();
        // The delegator must know the job before the corrections below, all of which act on the
        // target set here.
        i_dlgtTile->setTarget(print, area, job, i_prmTilePlace);
        if (edit) {
            // Both counts must be above zero: 3 across with 0 along is not a division, and a count
            // that was never set reads as 0.
            const bool divided = edit->getTileScanDivision().value_or(0) > 0 && edit->getTileFeedDivision().value_or(0) > 0;
            if (divided && job->getPositionJob().queryTileCounts() == 0) {
                // Divisions without a tile placed (a damaged or foreign file): taken up afresh,
                // and the operator told what the job had.
                const QString across = QString::number(edit->getTileScanDivision().value_or(0));
                const QString along = QString::number(edit->getTileFeedDivision().value_or(0));
                // The two counts were turned into text beforehand, because the message has to show
                // what the job held before this reset. Tiling is switched on again afterwards so
                // that the job remains a tiled one.
                edit->initTiling();
                edit->setTiling(true);
                reportShowAdvice(MsgLocalizer::getInstance().getFormatString(K::L(MSG_TILING_CLEARED), job->getInputFileName(),
                                                                             across, along));
            }
            // When crctWorkSize returns true, everything that follows from the work area is worked
            // out again in order: intervals, overlaps, division lines, selection, rotations and
            // finally the positions. This is done for freely placed tiles too.
            if (i_dlgtTile->crctWorkSize()) {
                _crctIntervals();
                _crctOverlap();
                i_dlgtTile->crctScanPosition();
                i_dlgtTile->crctFeedPosition();
                i_dlgtTile->crctSelection();
                i_dlgtTile->updateTileRotates();
                i_dlgtTile->createPositionTile();
            }
            // With an unchanged work area, a free placement read from the job survives being
            // bound, while an automatic one is always rebuilt to suit the current area and print
            // settings.
            if (!_isFreeLocation())
                i_dlgtTile->createPositionTile();
        }
        // The panel and the preview are given the same column and row, so that both show the same
        // tile size.
        i_pnlIndividual->forceSetScanDivIndex(i_iScanIndex);
        i_pnlIndividual->forceSetFeedDivIndex(i_iFeedIndex);
        if (i_prvTile) {
            i_prvTile->forceSetScanDivIndex(i_iScanIndex);
            i_prvTile->forceSetFeedDivIndex(i_iFeedIndex);
        }
        _setPrevFreeLocation();
    });
}

// Refreshes everything, unlike _disp, which is given a choice. The layout preview is left out
// while its page is hidden; update() makes up for that when the operator turns to the page.
void AbTileEditPanel::forceDisp()
{
    _report("forceDisp", [this] {
        for (IfImageEditColleague* colleague : i_coll_l)
            colleague->forceDisp();
        _dispFamily();
        if (i_prvTile)
            i_prvTile->forceDisp();
        if (i_prvLayout && isLayoutPageShowing())
            i_prvLayout->forceDisp();
    });
}

// Tells an observer, if one is set, which correction or redisplay is about to run. It has no
// effect on the tile data.
void AbTileEditPanel::_trace(const QString& what) const
{
    if (i_fnTrace)
        i_fnTrace(what);
}

// Refreshes the panels whose flags are set, in the order of the table and not of the flag values:
// D_MOVE | D_SIZE shows the size information first and the move panel after it. A new flag needs
// an entry in this table, or it is silently ignored.
void AbTileEditPanel::_disp(unsigned panels)
{
    // The previews have no widget here because they are reached through their ports, and the loop
    // picks them out by flag before it looks at the widget.
    const QList<QPair<unsigned, QWidget*>> order{
        {D_SIZE, i_pnlSizeInfo},   {D_DIVIDE, i_pnlDivide}, {D_INDIVIDUAL, i_pnlIndividual},
        {D_CORNER, i_pnlCorner},   {D_OPTION, i_pnlOption}, {D_TILE_PREVIEW, nullptr},
        {D_ROTATE, i_pnlRotate},   {D_MOVE, i_pnlMove},     {D_WORK, i_pnlWork},
        {D_LAYOUT, nullptr},
    };
    for (const auto& [flag, panel] : order) {
        if (!(panels & flag))
            continue;
        if (flag == D_TILE_PREVIEW) {
            if (i_prvTile) {
                _trace(K::L(PNL_TILE_PREVIEW));
                i_prvTile->forceDisp();
            }
        } else if (flag == D_LAYOUT) {
            if (i_prvLayout && isLayoutPageShowing()) {
                _trace(K::L(PNL_LAYOUT_PREVIEW));
                i_prvLayout->forceDisp();
            }
        } else if (auto* colleague = dynamic_cast<IfImageEditColleague*>(panel)) {
            _trace(panel->objectName());
            colleague->forceDisp();
        }
    }
}

// Clears the selection and passes the empty value to all who keep a copy of it: both tile panels
// and the layout preview. It does not redraw, so a caller has to redisplay those views itself.
void AbTileEditPanel::_deselect()
{
    i_ptSelected.reset();
    i_pnlRotate->forceSetSelectedTile(i_ptSelected);
    i_pnlMove->forceSetSelectedTile(i_ptSelected);
    if (i_prvLayout)
        i_prvLayout->forceSetSelectedTile(i_ptSelected);
}

// Intervals are corrected by the divide panel and overlaps by the overlap panel, not by the
// delegator. These two wrappers add the trace that shows when it happens.
void AbTileEditPanel::_crctIntervals()
{
    _trace(QStringLiteral("forceCrctInterval"));
    i_pnlDivide->forceCrctInterval();
}

void AbTileEditPanel::_crctOverlap()
{
    _trace(QStringLiteral("forceCrctOverlap"));
    i_pnlOver->forceCrctOverlap();
}

// Keeps the shown column and row, both counted from 0, inside the division after it has shrunk.
// With 3 columns an index of 4 becomes 2; with no columns it becomes 0. The individual panel and
// the preview are told only when the index was too high.
void AbTileEditPanel::_checkIndexes()
{
    if (!i_strctEditJob)
        return;
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    const int columns = edit.getTileScanDivision().value_or(0);
    const int rows = edit.getTileFeedDivision().value_or(0);
    if (i_iScanIndex > columns - 1) {
        i_iScanIndex = std::max(columns - 1, 0);
        i_pnlIndividual->forceSetScanDivIndex(i_iScanIndex);
        if (i_prvTile)
            i_prvTile->forceSetScanDivIndex(i_iScanIndex);
    }
    if (i_iFeedIndex > rows - 1) {
        i_iFeedIndex = std::max(rows - 1, 0);
        i_pnlIndividual->forceSetFeedDivIndex(i_iFeedIndex);
        if (i_prvTile)
            i_prvTile->forceSetFeedDivIndex(i_iFeedIndex);
    }
}

// Only passes the flag on. The preview is redrawn by whichever redisplay follows.
void AbTileEditPanel::_setPrevFreeLocation()
{
    if (i_prvLayout)
        i_prvLayout->forceSetFreeLocation(_isFreeLocation());
}

// Gives a list of one job, or an empty list when none is bound, never a list holding a null job.
EditJobLister::Jobs AbTileEditPanel::forceGetEditingJobs() const
{
    return i_strctEditJob ? EditJobLister::Jobs{i_strctEditJob} : EditJobLister::Jobs{};
}

// Automatic positions depend on the print margin and are made anew; freely placed tiles stay put.
// Nothing is redrawn here, so the caller must follow with a redisplay.
void AbTileEditPanel::forcePrintMarginChanged()
{
    _report("forcePrintMarginChanged", [this] {
        if (i_strctEditJob && !_isFreeLocation())
            i_dlgtTile->createPositionTile();
    });
}

// Clears the listener's objects before adding the preview, so that objects registered earlier do
// not stay behind. On a model without a layout preview the listener is left with none.
void AbTileEditPanel::forceSetPrnStatListener(ImageEditPrnStatListener* listener)
{
    if (listener == nullptr)
        return;
    listener->clearPrnStatRelatedObjects();
    if (i_prvLayout && i_prvLayout->widget() != nullptr)
        listener->addPrnStatRelatedObject(i_prvLayout->widget());
}

void AbTileEditPanel::loadProperty()
{
    const PropEditorWindow& window = PropEditorWindow::getInstance();
    const int setup = window.getInteger(K::L(PropEditorWindow::TILE_SPLIT_SETUP));
    const int layout = window.getInteger(K::L(PropEditorWindow::TILE_SPLIT_LAYOUT));
    cmn::DividerPlace::place(i_splSetup, setup);
    cmn::DividerPlace::place(i_splLayout, layout);
    if (i_prmTilePlace) {
        // The values are changed inside the shared object, because the delegator was handed this
        // same pointer when the job was bound.
        i_prmTilePlace->setAlignPolicy(window.getInteger(K::L(PropEditorWindow::TILE_PLACE_ALIGNMENT)));
        i_prmTilePlace->setMargin(cmn::DimDouble(window.getDouble(K::L(PropEditorWindow::TILE_PLACE_MARGIN_SCAN)),
                                                 window.getDouble(K::L(PropEditorWindow::TILE_PLACE_MARGIN_FEED))));
    }
    AbTabablePanel::loadProperty();
}

void AbTileEditPanel::updateProperty()
{
    PropEditorWindow& window = PropEditorWindow::getInstance();
    // The first size is the width of the items pane, the same value loadProperty uses to place the
    // divider. The test for an empty list is needed because first() may not be called on one.
    if (i_splSetup != nullptr && !i_splSetup->sizes().isEmpty())
        window.set(K::L(PropEditorWindow::TILE_SPLIT_SETUP), qint32(i_splSetup->sizes().first()));
    if (i_splLayout != nullptr && !i_splLayout->sizes().isEmpty())
        window.set(K::L(PropEditorWindow::TILE_SPLIT_LAYOUT), qint32(i_splLayout->sizes().first()));
    if (i_prmTilePlace) {
        window.set(K::L(PropEditorWindow::TILE_PLACE_ALIGNMENT), qint32(i_prmTilePlace->getAlignPolicy()));
        window.set(K::L(PropEditorWindow::TILE_PLACE_MARGIN_SCAN), i_prmTilePlace->getMargin().getWidth());
        window.set(K::L(PropEditorWindow::TILE_PLACE_MARGIN_FEED), i_prmTilePlace->getMargin().getHeight());
    }
    AbTabablePanel::updateProperty();
}

void AbTileEditPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    _report("update", [&] {
        // A change of tab is recognized by its source alone. The redraws skipped while the layout
        // page was hidden are caught up on here; events from any other component go to the base
        // class.
        if (source != nullptr && source == i_tabTile) {
            if (i_prvLayout && isLayoutPageShowing())
                i_prvLayout->forceDisp();
            return;
        }
        AbTabablePanel::update(source, event);
    });
}

// ----- reports

namespace {

// The corrections a report may ask for; they run in this order.
enum Correction : unsigned {
    // Each correction has a bit of its own so that a report can combine several. A new one also
    // needs a step in _correct; without it the bit has no effect.
    CLEAR_POSITIONS = 1u << 0,        // the print list emptied
    DESELECT = 1u << 1,               // no tile selected
    INTERVALS = 1u << 2,              // the divide panel's intervals
    OVERLAP = 1u << 3,                // the overlap panel's overlaps
    INIT_DIV_INTERVALS = 1u << 4,     // the work area divided evenly
    SCAN_DIV_INTERVAL = 1u << 5,      // after the width of one column was typed
    FEED_DIV_INTERVAL = 1u << 6,      // after the height of one row was typed
    SCAN_POSITION = 1u << 7,          // the division lines across, after the work area, the
    FEED_POSITION = 1u << 8,          //   overlaps or a line changed; and along the feed
    SELECTION = 1u << 9,              // the print list by the print order, or the operator's own
    CREATE_ROTATES = 1u << 10,        // the tile rotations made anew
    UPDATE_ROTATES = 1u << 11,        // the tile rotations brought up to date
    CREATE_POSITIONS = 1u << 12,      // the print list made anew
    // Reports that alter the division itself use CREATE_POSITIONS, even for freely placed tiles,
    // as the old positions no longer fit the new tiles. The cutline, number and corner reports use
    // this one instead, so that the operator's placement is kept.
    POSITIONS_UNLESS_FREE = 1u << 13, // the same, unless the tiles lie where the operator put them
    CHECK_INDEXES = 1u << 14,         // the shown column and row kept within the division
};

} // namespace

// Each report of the tab's panels: the corrections it runs and the panels it then redisplays.
#define TOVRA_TILE_REPORTS(ROW) \
    ROW(reportPressDivideAppllied, \
        DESELECT | INTERVALS | OVERLAP | INIT_DIV_INTERVALS | SCAN_POSITION | FEED_POSITION | SELECTION | \
        CREATE_ROTATES | CREATE_POSITIONS | CHECK_INDEXES, \
        D_SIZE | D_DIVIDE | D_INDIVIDUAL | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeOverlap, \
        DESELECT | INTERVALS | OVERLAP | SCAN_POSITION | FEED_POSITION | SELECTION | UPDATE_ROTATES | \
        CREATE_POSITIONS | CHECK_INDEXES, \
        D_SIZE | D_INDIVIDUAL | D_CORNER | D_OPTION | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeOverlapLength, \
        DESELECT | INTERVALS | SCAN_POSITION | FEED_POSITION | SELECTION | UPDATE_ROTATES | \
        CREATE_POSITIONS | CHECK_INDEXES, \
        D_SIZE | D_INDIVIDUAL | D_CORNER | D_OPTION | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeWorkSize, \
        DESELECT | INTERVALS | OVERLAP | SCAN_POSITION | FEED_POSITION | SELECTION | UPDATE_ROTATES | \
        CREATE_POSITIONS | CHECK_INDEXES, \
        D_SIZE | D_INDIVIDUAL | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeScanDivInterval, \
        DESELECT | INTERVALS | OVERLAP | SCAN_DIV_INTERVAL | SELECTION | UPDATE_ROTATES | \
        CREATE_POSITIONS, \
        D_SIZE | D_INDIVIDUAL | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeFeedDivInterval, \
        DESELECT | FEED_DIV_INTERVAL | SELECTION | UPDATE_ROTATES | CREATE_POSITIONS, \
        D_SIZE | D_INDIVIDUAL | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeTilePrevWorkSize, \
        DESELECT | SELECTION | UPDATE_ROTATES | CREATE_POSITIONS | CHECK_INDEXES, \
        D_SIZE | D_WORK | D_INDIVIDUAL | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangeTilePrevDivInterval, \
        DESELECT | CREATE_ROTATES | CREATE_POSITIONS, \
        D_SIZE | D_INDIVIDUAL | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportCrctScanPosition, SCAN_POSITION, 0) \
    ROW(reportCrctFeedPosition, FEED_POSITION, 0) \
    ROW(reportCrctSelection, SELECTION, 0) \
    ROW(reportPressPrintOrderClear, \
        CLEAR_POSITIONS | DESELECT, \
        D_SIZE | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT) \
    ROW(reportChangePrintCutline, POSITIONS_UNLESS_FREE, D_SIZE | D_LAYOUT) \
    ROW(reportChangePrintNumber, POSITIONS_UNLESS_FREE, D_SIZE | D_LAYOUT) \
    ROW(reportChangeCorner, POSITIONS_UNLESS_FREE, D_SIZE | D_LAYOUT) \
    ROW(reportChangePrintParting, 0, D_LAYOUT) \
    ROW(reportEndPrevMotion, 0, D_LAYOUT) \
    ROW(reportChangeWorkOffset, 0, D_TILE_PREVIEW | D_LAYOUT) \
    ROW(reportChangeTilePrevWorkOffset, 0, D_WORK | D_LAYOUT) \
    ROW(reportChangeTileMove, 0, D_SIZE | D_LAYOUT) \
    ROW(reportChangeTileRotate, 0, D_SIZE | D_LAYOUT) \
    ROW(reportChangePrevMove, 0, D_SIZE | D_MOVE)

// Turns one row of the table into the member function of that name. The method must also be
// declared in the class. A 0 for the corrections makes a report that only redisplays, and a 0 for
// the panels one that only corrects.
#define TOVRA_TILE_REPORT(report, corrections, panels) \
    void AbTileEditPanel::report() \
    { \
        _report(#report, [this] { _correct(corrections, panels); }); \
    }
// For example, reportChangePrintCutline becomes a method that makes the positions anew unless the
// tiles lie free, and then refreshes the size information and, if its page is showing, the layout
// preview.
TOVRA_TILE_REPORTS(TOVRA_TILE_REPORT)
#undef TOVRA_TILE_REPORT
#undef TOVRA_TILE_REPORTS

void AbTileEditPanel::_correct(unsigned corrections, unsigned panels)
{
    // Each correction with the step that makes it, in the order they run.
    const std::pair<unsigned, std::function<void()>> steps[] = {
        {CLEAR_POSITIONS, [this] { i_dlgtTile->clearPositionTile(); }},
        {DESELECT, [this] { _deselect(); }},
        {INTERVALS, [this] { _crctIntervals(); }},
        {OVERLAP, [this] { _crctOverlap(); }},
        {INIT_DIV_INTERVALS, [this] { i_dlgtTile->initDivIntvl(); }},
        {SCAN_DIV_INTERVAL, [this] { i_dlgtTile->crctScanDivInterval(); }},
        {FEED_DIV_INTERVAL, [this] { i_dlgtTile->crctFeedDivInterval(); }},
        {SCAN_POSITION, [this] { i_dlgtTile->crctScanPosition(); }},
        {FEED_POSITION, [this] { i_dlgtTile->crctFeedPosition(); }},
        {SELECTION, [this] { i_dlgtTile->crctSelection(); }},
        {CREATE_ROTATES, [this] { i_dlgtTile->createTileRotates(); }},
        {UPDATE_ROTATES, [this] { i_dlgtTile->updateTileRotates(); }},
        {CREATE_POSITIONS, [this] { i_dlgtTile->createPositionTile(); }},
        {POSITIONS_UNLESS_FREE, [this] {
             if (!_isFreeLocation())
                 i_dlgtTile->createPositionTile();
         }},
        {CHECK_INDEXES, [this] { _checkIndexes(); }},
    };
    // The table fixes the order, however a row combines its bits. For DESELECT | CREATE_POSITIONS
    // | SELECTION the selection is cleared, then the print list is corrected, and only then are
    // positions made from it. Moving an entry changes the result of every report that uses it.
    for (const auto& [correction, step] : steps) {
        if (corrections & correction)
            step();
    }
    // Redisplay comes last so that the views read corrected data. If a step throws, it is not
    // reached.
    if (panels != 0)
        _disp(panels);
}

// An index changed in the individual panel is passed on to the preview only; the panel already has
// it.
void AbTileEditPanel::reportChangeScanDivIndex(int index)
{
    _report("reportChangeScanDivIndex", [&] {
        i_iScanIndex = index;
        if (i_prvTile)
            i_prvTile->forceSetScanDivIndex(index);
    });
}

void AbTileEditPanel::reportChangeFeedDivIndex(int index)
{
    _report("reportChangeFeedDivIndex", [&] {
        i_iFeedIndex = index;
        if (i_prvTile)
            i_prvTile->forceSetFeedDivIndex(index);
    });
}

// The opposite direction: the index was picked in the preview, so only the individual panel is
// told. Together these four reports keep both views on one column and row without echoing a change
// to its sender.
void AbTileEditPanel::reportChangeTilePrevScanDivIndex(int index)
{
    _report("reportChangeTilePrevScanDivIndex", [&] {
        i_iScanIndex = index;
        i_pnlIndividual->forceSetScanDivIndex(index);
    });
}

void AbTileEditPanel::reportChangeTilePrevFeedDivIndex(int index)
{
    _report("reportChangeTilePrevFeedDivIndex", [&] {
        i_iFeedIndex = index;
        i_pnlIndividual->forceSetFeedDivIndex(index);
    });
}

// Adds to the print list instead of making it anew, so the tiles picked before keep their places.
// As with the other TilePrev reports, the tile preview is left out of the redisplay.
void AbTileEditPanel::reportChangeTilePrevPrintTileNo()
{
    _report("reportChangeTilePrevPrintTileNo", [this] {
        i_dlgtTile->addPositionTile();
        _disp(D_SIZE | D_LAYOUT);
    });
}

void AbTileEditPanel::reportChangePrintOrder()
{
    _report("reportChangePrintOrder", [this] {
        i_dlgtTile->crctSelection();
        const int order = i_strctEditJob ? i_strctEditJob->getEditParam()->getTilePrintOrder().value_or(0) : 0;
        // Under the order the operator specifies, the print list is built up tile by tile through
        // addPositionTile, so no automatic list is made here. For every other order the positions
        // follow at once from the corrected selection. An unset order counts as 0.
        if (order != TilePrintPanel::IDX_TILE_PRINT_SPECIFY)
            i_dlgtTile->createPositionTile();
        _deselect();
        _disp(D_SIZE | D_TILE_PREVIEW | D_ROTATE | D_MOVE | D_LAYOUT);
    });
}

// The counterpart of _deselect: the same three holders receive the tile, so all copies of the
// selection agree. Here the views are also redrawn, to show the new choice.
void AbTileEditPanel::reportChangePrevSelected(const QPoint& tile)
{
    _report("reportChangePrevSelected", [&] {
        i_ptSelected = tile;
        i_pnlRotate->forceSetSelectedTile(i_ptSelected);
        i_pnlMove->forceSetSelectedTile(i_ptSelected);
        if (i_prvLayout)
            i_prvLayout->forceSetSelectedTile(i_ptSelected);
        _disp(D_ROTATE | D_MOVE | D_LAYOUT);
    });
}

// Has its own _report, so when it is called while a job is being bound, a failure to show the
// message does not stop the binding. Without an editor the text is dropped.
void AbTileEditPanel::reportShowAdvice(const QString& text)
{
    _report("reportShowAdvice", [&] {
        if (i_edtrJob != nullptr)
            i_edtrJob->showAdvice(text);
    });
}

void AbTileEditPanel::reportChangeEdge() {}

// The angle goes to the rotation panel, which is not on show but still keeps the job and the
// selected tile. Only that panel is redisplayed here.
void AbTileEditPanel::reportChangeActionRotate(int angle)
{
    _report("reportChangeActionRotate", [&] {
        i_pnlRotate->forceSetRotate(angle);
        _disp(D_ROTATE);
    });
}

// Follows up a reset of the tiling: the print list and the selection are emptied and the shown
// column and row brought back into range before everything is redrawn. It uses the full forceDisp
// because a reset can affect any panel.
void AbTileEditPanel::reportPressInit()
{
    _report("reportPressInit", [this] {
        _setPrevFreeLocation();
        i_dlgtTile->clearPositionTile();
        _deselect();
        _checkIndexes();
        forceDisp();
    });
}

// Changes no tile data itself; it only tells the editor that the edit mode has changed and leaves
// the rest to it.
void AbTileEditPanel::reportCancelTile()
{
    _report("reportCancelTile", [this] {
        if (i_edtrJob != nullptr)
            i_edtrJob->reportEditModeChanged();
    });
}

} // namespace rip
