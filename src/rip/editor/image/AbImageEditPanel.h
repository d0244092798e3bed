#pragma once

#include "cmn/math/DimDouble.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfImageEditTab.h"
#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/image/HostedPanel.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/IfImageEditActionsMediator.h"
#include "rip/editor/image/IfImageEditListMediator.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/IfImgMediator.h"
#include "rip/editor/image/IfLabelPrintMediator.h"
#include "rip/editor/image/IfLayoutMediator.h"
#include "rip/editor/image/IfPlaceMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QMutex>
#include <QPointer>

#include <limits>
#include <memory>

class QGroupBox;
class QScrollArea;
class QSplitter;
class QTabWidget;

namespace rip {

class AbJobEditor;
class AbImageEditListPanel;
class AbLayoutPreviewPanel;
class IfJobArrangement;
class ImageEditActions;
class ImageEditJobMapper;
class ImageEditMenus;
class PlaceAlignParam;
class XmlEdit;

// The layout tab of the job editor: it hosts the panels that scale, turn, mirror, move, copy,
// trim, frame, panel, label and arrange the jobs of one layout, the job list and the layout
// preview. Every panel writes its value into the job documents itself and reports here; the tab
// recomputes what depends on it (copies and pages per row, label lines, value limits, the tab
// state and the panels' targets) and redisplays the panels that show it. The families by media
// shape and method add panels, the state and their own reports.
//
// Panels are made by class name (ImageEditPanelFactory); one whose class is not registered is
// left out, as one whose feature key is off, and so is a preview the printer model has none of.
class AbImageEditPanel : public AbTabablePanel,
                         public IfImageEditTab,
                         public IfJobEditorColleague,
                         public IfDeviceProfileRelatedColleague,
                         public IfImageEditActionsMediator,
                         public IfImageEditListMediator,
                         public IfBasicMediator,
                         public IfImgMediator,
                         public IfPlaceMediator,
                         public IfLayoutMediator,
                         public IfLabelPrintMediator
{
public:
    using Job = image_panels::Job;
    using Jobs = image_panels::Jobs;

    // Component names.
    static constexpr const char* SPL_MAIN = "pp_____hm";
    static constexpr const char* SPL_EDIT = "pp_____he";
    static constexpr const char* SCR_EDIT = "sp____edt";
    static constexpr const char* PNL_EDIT = "pl____edt";
    static constexpr const char* PNL_SIZE_INFO = "pl_____is";
    static constexpr const char* GRP_BASIC = "pl____bas";
    static constexpr const char* PNL_SCALE = "pl___u110";
    static constexpr const char* PNL_ROTATE = "pl___e020";
    static constexpr const char* PNL_MIRROR = "pl___e030";
    static constexpr const char* PNL_MOVE = "pl___e040";
    static constexpr const char* PNL_COPY = "pl___e050";
    static constexpr const char* GRP_IMAGE = "pl____img";
    static constexpr const char* PNL_TRIMMING = "pl___e110";
    static constexpr const char* GRP_PLACE = "pl____plc";
    static constexpr const char* PNL_PLACE_ALIGN = "pl___e210";
    static constexpr const char* GRP_LABEL = "pl____lbl";
    static constexpr const char* PNL_LABEL = "pl___e711";
    static constexpr const char* PNL_PREVIEW = "pl_____lp";
    // The position adjustments of the flatbed and the superposition of composite editing.
    static constexpr const char* GRP_POS_ADJ = "pl___e500";
    static constexpr const char* TTL_POS_ADJ = "e500";
    // Literal keys of the group titles.
    static constexpr const char* TTL_BASIC = "e000";
    static constexpr const char* TTL_SCALE = "u110";
    static constexpr const char* TTL_ROTATE = "e020";
    static constexpr const char* TTL_MIRROR = "e030";
    static constexpr const char* TTL_MOVE = "e040";
    static constexpr const char* TTL_COPY = "e050";
    static constexpr const char* TTL_IMAGE = "e100";
    static constexpr const char* TTL_TRIMMING = "e110";
    static constexpr const char* TTL_PLACE = "e200";
    static constexpr const char* TTL_PLACE_ALIGN = "e210";
    static constexpr const char* TTL_LABEL = "e711";

    // Marks the titled box a hosted panel sits in.
    static constexpr const char* PROP_TITLE_BOX = "titleBox";

    static constexpr int DEFAULT_SPLIT_MAIN = 500;
    static constexpr int DEFAULT_SPLIT_EDIT = 100;

    AbImageEditPanel(AbJobEditor* editor, const QString& name, qint32 editMode);
    AbImageEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);
    ~AbImageEditPanel() override;

    // The second phase of construction (_initialize); the concrete families call it last in
    // their constructors. Runs once.
    void init();

    // --- the editor
    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                        const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) override;
    void forceDisp() override;
    void forceArrangementAddJob(const QStringList& jobSubDirs) override;
    void forceRearrangeJobs() override;
    EditJobLister::Jobs forceGetEditingJobs() const override;
    void forceDeviceProfileChanged() override;
    void forceSetPrnStatListener(ImageEditPrnStatListener* listener) override;
    void loadProperty() override;
    void updateProperty() override;

    // --- reports of the commands
    void reportActionClearGroup() override;
    void reportChangeActionMirror(bool mirror) override;
    void reportChangeActionRotate(int degrees) override;
    // --- reports of the lists
    void reportChangeOrder() override;
    void reportChangeSelect() override;
    void reportClearGroup() override;
    // --- reports of the basic panels
    void reportChangeCopyCount() override;
    void reportChangeCopyIntervalWay() override;
    void reportChangeCopyMargin() override;
    void reportChangeCopyPitch() override;
    void reportChangeFixedRatio() override;
    void reportChangeMirror() override;
    void reportChangeMove() override;
    void reportChangeRotate() override;
    void reportChangeScale() override;
    void reportChangeScaleValid() override;
    void reportChangeTriming() override;
    // --- reports of the place-align panels
    void reportChangeAlignMargin() override;
    void reportChangeNest() override;
    void reportPressRearrange() override;
    // --- reports of the preview
    void reportChangePrevMove() override;
    void reportChangePrevScale() override;
    void reportChangePrevSelected() override;
    void reportEndPrevMotion() override;
    void reportShowAdvice(const QString& text) override;
    // --- reports of the label panel
    void reportChangeColorAdjust() override;
    void reportChangeColorMatching() override;
    void reportChangeColorReplace() override;
    void reportChangeDeviceAdjust() override;
    void reportChangeFileName() override;
    void reportChangeImageEdit() override;
    void reportChangeLabelPrint() override;
    void reportChangeLabelSize() override;
    void reportChangePrintDate() override;
    void reportChangePrintMode() override;
    void reportChangeRemark() override;
    void reportChangeSpecialColor() override;

    // --- what the tab holds
    qint32 getEditMode() const { return i_iEditMode; }
    const ImageEditState& getState() const { return i_staImageEdit; }
    std::shared_ptr<ImageEditJobMapper> getJobMapper() const { return i_mprImageEditJob; }
    std::shared_ptr<PlaceAlignParam> getAlignParam() const { return i_prmAlign; }
    ImageEditActions* getActions() const { return i_actsThis.get(); }
    ImageEditMenus* getMenus() const { return i_mnusThis.get(); }
    AbImageEditListPanel* getListPanel() const { return i_pnlThumbnail; }
    AbLayoutPreviewPanel* getPreview() const { return i_pnlLayPrev; }
    const Jobs& getJobs() const { return i_strctEditJob_l; }

    // --- rules of the tab, on plain values
    // The scale limits of one job whose trimmed source is ls × lf mm.
    struct ScaleLimits
    {
        double minScan = 0.0;
        double maxScan = 0.0;
        double minFeed = 0.0;
        double maxFeed = 0.0;
        double minScanRatio = 0.0;
        double maxScanRatio = 0.0;
        double minFeedRatio = 0.0;
        double maxFeedRatio = 0.0;
    };
    static ScaleLimits scaleLimitsOf(double ls, double lf, bool fixedRatio);
    // The smallest job size of an axis whose paper size before trims is p mm.
    static double jobSizeLimitOf(double p);
    // The scan length a job at scan offset x may use in an area of width w, origin scan X and
    // scan placement policy; at most w.
    static double availableScanOf(qint32 policy, double w, double originX, double x);
    // How many items of width w with gaps m fit in the limit, from 1 up to the cap (0 when the
    // cap is 0).
    static int fitCountOf(double limit, double w, double m, int cap);
    // The label lines of a job's edit document.
    static int labelLinesOf(const XmlEdit& edit);

protected:
    virtual void _initialize();
    void _createComponents() override;
    void _layoutComponents() override;

    virtual void _addColleague(IfImageEditColleague* colleague);
    virtual void _addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    virtual void _dispAll();
    virtual Job _getImgEdtSelJob() const;
    virtual Jobs _getImgEdtSelJobs() const;
    virtual std::unique_ptr<IfJobArrangement> _getJobArrangement() const;
    virtual Jobs _getJobs() const;
    virtual void _processRearrange();
    virtual void _removeColleague(IfImageEditColleague* colleague);
    virtual void _removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    virtual void _setCopyPitchSettingValueLimit();
    virtual void _setCopyScanCount();
    virtual void _setPageScanCount();
    virtual void _setPrintLabelInfo();
    virtual void _setScaleSettingValueLimit();
    virtual void _setSettingValueLimit();
    virtual void _setState() = 0;
    virtual void _setTarget();

    // The hub's share of the families' steps.
    // The pitch limits, then the copy panel brings its pitch within them.
    void _pitchCheck();
    void _dispPreview() const;
    // A model feature key, read afresh.
    static bool _feature(const char* key);
    // The scan length of the print area and where a job may use it.
    double _availableScan(const Job& job) const;

    // Makes the panel of that class under the name, files it in the component map and, when it
    // is a colleague, in the redisplay list. Empty when it cannot be made.
    template <class If>
    HostedPanel<If> _createPanel(const char* className, const char* name, bool colleague = true)
    {
        QWidget* widget = _makePanel(className, name, colleague);
        If* panel = dynamic_cast<If*>(widget);
        if (widget != nullptr && panel == nullptr) {
            _dropPanel(widget);
            return {};
        }
        return HostedPanel<If>(widget, panel);
    }
    QWidget* _makePanel(const char* className, const char* name, bool colleague);
    void _dropPanel(QWidget* widget);
    // A titled group panel filed under its name, its contents top to bottom.
    QGroupBox* _createGroup(const char* name, const char* titleKey);
    // Adds the panel to the group inside a box titled by the key; nothing for an absent panel.
    static void _addTitled(QGroupBox* group, QWidget* panel, const char* titleKey);
    // Adds the widget to the group untitled.
    static void _addPlain(QGroupBox* group, QWidget* widget);
    // The column of groups, top to bottom, then a filler.
    void _fillEditColumn(const QList<QWidget*>& groups);
    // The right part: size information above the preview, with the family's information panel
    // beside the size information.
    void _fillRightPart(QWidget* besideSizeInfo);
    QString _literal(const char* key) const;
    // The group of position adjustments, made on first use.
    QGroupBox* _posAdjGroup();

    AbJobEditor* i_mdtrRoot = nullptr;
    Jobs i_strctEditJob_l;
    mutable QMutex i_lockClg;
    QList<IfImageEditColleague*> i_clgThis_l;
    QList<IfDeviceProfileRelatedColleague*> i_clgProf_l;
    qint32 i_iEditMode = 0;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<ImageEditJobMapper> i_mprImageEditJob;
    ImageEditState i_staImageEdit;
    std::shared_ptr<PlaceAlignParam> i_prmAlign;
    std::unique_ptr<ImageEditActions> i_actsThis;
    std::unique_ptr<ImageEditMenus> i_mnusThis;
    AbImageEditListPanel* i_pnlThumbnail = nullptr;

    HostedPanel<IfSizeInfoPanel> i_pnlSizeInfo;
    HostedPanel<IfBasicScalePanel> i_pnlBasicScale;
    HostedPanel<IfBasicRotatePanel> i_pnlBasicRotate;
    HostedPanel<IfBasicMirrorPanel> i_pnlBasicMirror;
    HostedPanel<IfBasicMovePanel> i_pnlBasicMove;
    HostedPanel<IfBasicCopyPanel> i_pnlBasicCopy;
    HostedPanel<IfImgTrimmingPanel> i_pnlImgTrimming;
    HostedPanel<IfPlaceAlignPanel> i_pnlPlaceAlign;
    HostedPanel<IfLabelPrintPanel> i_pnlLabelPrint;
    AbLayoutPreviewPanel* i_pnlLayPrev = nullptr;

    QSplitter* i_splMain = nullptr;
    QSplitter* i_splEdit = nullptr;
    QScrollArea* i_scrEdit = nullptr;
    QWidget* i_pnlEdit = nullptr;
    QWidget* i_pnlRight = nullptr;
    QGroupBox* i_grpBasic = nullptr;
    QGroupBox* i_grpImage = nullptr;
    QGroupBox* i_grpPlace = nullptr;
    QGroupBox* i_grpLabel = nullptr;
    QGroupBox* i_grpPosAdj = nullptr;

private:
    bool i_bInitialized = false;
};

} // namespace rip
