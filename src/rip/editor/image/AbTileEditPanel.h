#pragma once

#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPrintMarginRelatedColleague.h"
#include "rip/editor/IfTileEditTab.h"
#include "rip/editor/image/IfTileEditActionsMediator.h"
#include "rip/editor/image/IfTileLayoutMediator.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QScrollArea;
class QSplitter;
class QTabWidget;

namespace rip {

class AbJobEditor;
class IfImageEditColleague;
class TileCancelPanel;
class TileCornerPanel;
class TileDelegator;
class TileDivIndividualPanel;
class TileDividePanel;
class TileEdgePanel;
class TileEditActions;
class TileEditMenus;
class TileInitPanel;
class TileMovePanel;
class TileOptionPanel;
class TileOverPanel;
class TilePlaceParam;
class TilePrintPanel;
class TileRotatePanel;
class TileSizeInfoPanel;
class TileWorkPanel;

// The tiling tab ("pl___t203"): the page on which the operator cuts one job into tiles. It
// builds its sub-panels, binds them to the edited job and is the mediator of their reports: for
// each report it runs the tile division's corrections in a fixed order and then redisplays the
// panels that show what changed (size info, divide, individual, corner, option, tile preview,
// rotation, move, work, layout preview; the layout preview only while its page shows). Every
// report hands a failure to the program-wide handler; what was written stays.
class AbTileEditPanel : public AbTabablePanel,
                        public IfJobEditorColleague,
                        public IfPrintMarginRelatedColleague,
                        public IfTileEditActionsMediator,
                        public IfTileMediator,
                        public IfTileLayoutMediator,
                        public IfTileEditTab
{
public:
    static constexpr const char* TAB_TILE = "tp____til";
    static constexpr const char* PNL_SETUP = "pl___t204";
    static constexpr const char* PNL_LAYOUT = "pl___t205";
    static constexpr const char* SPL_SETUP = "pp_____hs";
    static constexpr const char* SPL_LAYOUT = "pp_____hl";
    static constexpr const char* SCR_SETUP = "sp____set";
    static constexpr const char* SCR_LAYOUT = "sp____lay";
    static constexpr const char* PNL_SETUP_ITEMS = "pl____sit";
    static constexpr const char* PNL_LAYOUT_ITEMS = "pl____lit";
    static constexpr const char* PNL_INFO = "pl____inf";
    static constexpr const char* PNL_SIZE_INFO = "pl_____ti";
    static constexpr const char* PNL_INIT = "pl____ini";
    static constexpr const char* PNL_CANCEL = "pl____cnl";
    static constexpr const char* PNL_WORK = "pl___c826";
    static constexpr const char* PNL_DIVISION = "pl___e420";
    static constexpr const char* PNL_DIVIDE = "pl___e421";
    static constexpr const char* PNL_INDIVIDUAL = "pl___e422";
    static constexpr const char* PNL_OVER = "pl___e430";
    static constexpr const char* PNL_CORNER = "pl___e440";
    static constexpr const char* PNL_OPTION = "pl___c813";
    static constexpr const char* PNL_PRINT = "pl___e470";
    static constexpr const char* PNL_PLACE = "pl___e200";
    static constexpr const char* PNL_MOVE = "pl___e040";
    static constexpr const char* PNL_ROTATE = "pl___e020";
    static constexpr const char* PNL_EDGE = "pl___e120";
    static constexpr const char* PNL_TILE_PREVIEW = "pl_____tp";
    static constexpr const char* PNL_LAYOUT_PREVIEW = "pl_____lp";
    static constexpr const char* MSG_MEDIA_CHANGE = "AJ0_EDT034_TILE_MEDIA_CHANGE";
    // "AJ3_EDT072_TILING_CLEARED": {0} the job, {1} and {2} the tiles across and along it had.
    static constexpr const char* MSG_TILING_CLEARED = "AJ3_EDT072_TILING_CLEARED";

    // The previews are reached through these ports, so that the tab works with whichever
    // preview the model has, or none (a flatbed model has no tile layout preview).
    class TilePreviewPort
    {
    public:
        virtual ~TilePreviewPort() = default;
        // The widget placed beside the setup; owned by the tab once placed.
        virtual QWidget* widget() = 0;
        virtual void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) = 0;
        virtual void forceDisp() = 0;
        virtual void forceSetScanDivIndex(int index) = 0;
        virtual void forceSetFeedDivIndex(int index) = 0;
    };
    class LayoutPreviewPort
    {
    public:
        virtual ~LayoutPreviewPort() = default;
        virtual QWidget* widget() = 0;
        virtual void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                    const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) = 0;
        virtual void forceDisp() = 0;
        virtual void forceSetFreeLocation(bool on) = 0;
        virtual void forceSetSelectedTile(const std::optional<QPoint>& tile) = 0;
        virtual void forceSetMoveScanLimit(double min, double max) = 0;
        virtual void forceSetMoveFeedLimit(double min, double max) = 0;
    };
    using TilePreviewFactory = std::function<std::unique_ptr<TilePreviewPort>(AbTileEditPanel*)>;
    using LayoutPreviewFactory = std::function<std::unique_ptr<LayoutPreviewPort>(AbTileEditPanel*)>;
    using DelegatorFactory = std::function<std::unique_ptr<TileDelegator>(AbTileEditPanel*)>;
    // Where the previews and the division rules come from (an empty factory: the default).
    static void setTilePreviewFactory(TilePreviewFactory factory);
    static void setLayoutPreviewFactory(LayoutPreviewFactory factory);
    static void setDelegatorFactory(DelegatorFactory factory);

    ~AbTileEditPanel() override;

    // --- the job editor's calls
    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                        const std::shared_ptr<XmlPrint>& print, const EditJobLister::Job& job) override;
    void forceDisp() override;
    EditJobLister::Jobs forceGetEditingJobs() const override;
    void forcePrintMarginChanged() override;
    void forceSetPrnStatListener(ImageEditPrnStatListener* listener) override;
    void loadProperty() override;
    void updateProperty() override;
    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // --- IfTileMediator
    void reportCancelTile() override;
    void reportChangeCorner() override;
    void reportChangeEdge() override;
    void reportChangeFeedDivIndex(int index) override;
    void reportChangeFeedDivInterval() override;
    void reportChangeOverlap() override;
    void reportChangeOverlapLength() override;
    void reportChangePrintCutline() override;
    void reportChangePrintNumber() override;
    void reportChangePrintOrder() override;
    void reportChangePrintParting() override;
    void reportChangeScanDivIndex(int index) override;
    void reportChangeScanDivInterval() override;
    void reportChangeTileMove() override;
    void reportChangeTilePrevDivInterval() override;
    void reportChangeTilePrevFeedDivIndex(int index) override;
    void reportChangeTilePrevPrintTileNo() override;
    void reportChangeTilePrevScanDivIndex(int index) override;
    void reportChangeTilePrevWorkOffset() override;
    void reportChangeTilePrevWorkSize() override;
    void reportChangeTileRotate() override;
    void reportChangeWorkOffset() override;
    void reportChangeWorkSize() override;
    void reportCrctFeedPosition() override;
    void reportCrctScanPosition() override;
    void reportCrctSelection() override;
    void reportPressDivideAppllied() override;
    void reportPressInit() override;
    void reportPressPrintOrderClear() override;
    // --- IfTileLayoutMediator
    void reportChangePrevMove() override;
    void reportChangePrevSelected(const QPoint& tile) override;
    void reportEndPrevMotion() override;
    void reportShowAdvice(const QString& text) override;
    // --- IfTileEditActionsMediator
    void reportChangeActionRotate(int angle) override;

    // --- for the families and the tests
    AbJobEditor* getJobEditor() const { return i_edtrJob; }
    const std::shared_ptr<EditJobStructure>& getEditJob() const { return i_strctEditJob; }
    std::optional<QPoint> getSelectedTile() const { return i_ptSelected; }
    int getScanDivIndex() const { return i_iScanIndex; }
    int getFeedDivIndex() const { return i_iFeedIndex; }
    TileDelegator& getDelegator() const { return *i_dlgtTile; }
    std::shared_ptr<TilePlaceParam> getTilePlaceParam() const { return i_prmTilePlace; }
    QTabWidget* getTilePane() const { return i_tabTile; }
    bool isLayoutPageShowing() const;
    TileDivIndividualPanel* getIndividualPanel() const { return i_pnlIndividual; }
    TileEditActions* getActions() const { return i_actTile.get(); }
    TileEditMenus* getMenus() const { return i_mnuTile.get(); }
    // Told the component name of each panel the tab redisplays and of each correction it asks
    // of a panel, as it happens (for a reporting hook).
    void setTrace(std::function<void(const QString&)> trace) { i_fnTrace = std::move(trace); }

protected:
    // The redisplays, run in this order whatever order they are asked in.
    enum Disp : unsigned {
        D_SIZE = 1u << 0,
        D_DIVIDE = 1u << 1,
        D_INDIVIDUAL = 1u << 2,
        D_CORNER = 1u << 3,
        D_OPTION = 1u << 4,
        D_TILE_PREVIEW = 1u << 5,
        D_ROTATE = 1u << 6,
        D_MOVE = 1u << 7,
        D_WORK = 1u << 8,
        D_LAYOUT = 1u << 9,
    };

    AbTileEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

    // The second phase, run by each family's constructor: settings, the page, the limits.
    void _initialize();
    void _createComponents() override;
    void _layoutComponents() override;
    // The family's panel of the information row and its place panel.
    virtual QWidget* _createAreaInfoPanel() = 0;
    virtual QWidget* _createPlacePanel() = 0;
    // The family's part of binding a job (step 3) and of the full redisplay.
    virtual void _setFamilyTarget() = 0;
    virtual void _dispFamily() {}

    void _disp(unsigned panels);
    void _deselect();
    void _crctIntervals();
    void _crctOverlap();
    void _checkIndexes();
    void _setPrevFreeLocation();
    bool _isFreeLocation() const;
    // The step of a report: a failure goes to the program-wide handler.
    void _report(const char* what, const std::function<void()>& steps);
    // The corrections of a report (its row of the report table), then the redisplay of panels.
    void _correct(unsigned corrections, unsigned panels);
    void _trace(const QString& what) const;

    AbJobEditor* i_edtrJob;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    std::optional<QPoint> i_ptSelected;
    int i_iScanIndex = 0;
    int i_iFeedIndex = 0;
    std::shared_ptr<TilePlaceParam> i_prmTilePlace;
    std::unique_ptr<TileDelegator> i_dlgtTile;
    std::unique_ptr<TileEditActions> i_actTile;
    std::unique_ptr<TileEditMenus> i_mnuTile;

    TileSizeInfoPanel* i_pnlSizeInfo = nullptr;
    TileInitPanel* i_pnlInit = nullptr;
    TileCancelPanel* i_pnlCancel = nullptr;
    TileWorkPanel* i_pnlWork = nullptr;
    TileDividePanel* i_pnlDivide = nullptr;
    TileDivIndividualPanel* i_pnlIndividual = nullptr;
    TileOverPanel* i_pnlOver = nullptr;
    TileCornerPanel* i_pnlCorner = nullptr;
    TileOptionPanel* i_pnlOption = nullptr;
    TilePrintPanel* i_pnlPrint = nullptr;
    TileMovePanel* i_pnlMove = nullptr;
    // Built and kept current, not placed.
    TileRotatePanel* i_pnlRotate = nullptr;
    TileEdgePanel* i_pnlEdge = nullptr;
    QWidget* i_pnlAreaInfo = nullptr;
    QWidget* i_pnlPlace = nullptr;
    std::unique_ptr<TilePreviewPort> i_prvTile;
    std::unique_ptr<LayoutPreviewPort> i_prvLayout;

    QTabWidget* i_tabTile = nullptr;
    QWidget* i_pnlSetupPage = nullptr;
    QWidget* i_pnlLayoutPage = nullptr;
    QSplitter* i_splSetup = nullptr;
    QSplitter* i_splLayout = nullptr;
    // Every colleague in the order of the full redisplay.
    QList<IfImageEditColleague*> i_coll_l;
    std::function<void(const QString&)> i_fnTrace;
};

} // namespace rip
