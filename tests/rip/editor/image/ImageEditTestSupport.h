/*
 * Lets a test drive a layout tab and then check which panels it called, in what order and with
 * what values. SetUp registers the doubles under the names the factories look up, make() builds
 * and targets a tab against them, and the test then acts on the tab and reads three places: the
 * shared log, the values kept in the panels found by panel(), and the editor's own list of
 * reports. The log and the discharge answer are static and outlive a test, so SetUp resets both,
 * while TearDown takes the registrations back out. Whatever a tab should see while it is being
 * built or targeted, such as another tabArea, has to be set before make().
 */
#pragma once

// The layout tab in the tests: the roll and flatbed printers of the preview fixture, every hosted
// panel and the layout preview replaced by recording doubles registered under their class names
// (each call lands in one shared log as "<component>:<operation>"), and an editor that records
// what the tab reports to it.

#include "../image/preview/PreviewTestSupport.h"

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/PlaceAlignParam.h"
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/instance/ClassUtil.h"
#include "rip/stat/AppStat.h"

#include <QWidget>

#include <memory>

namespace imageedittest {

using editortest::L;

// The log every double writes to.
struct Log
{
    QStringList calls;
    // The object name is read at the moment of the call, and RecordingPanel does not set its own.
    // A call that arrives before the panel has been named is therefore logged with nothing in
    // front of the colon, as ":disp", and of() will not find it under the panel's name.
    void add(const QObject* who, const char* op) { calls.append(who->objectName() + QLatin1Char(':') + L(op)); }
    // The calls of that component, in order, without its name.
    QStringList of(const char* name) const
    {
        QStringList found;
        // The colon belongs to the prefix so that one name being the start of another does no
        // harm. With "A:disp" and "AB:target" in the log, of("A") gives just "disp"; without the
        // colon the second entry would match too.
        const QString prefix = L(name) + QLatin1Char(':');
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                found.append(c.mid(prefix.size()));
        return found;
    }
};

// An inline function with a local static gives one log for the whole test program, even when
// several test sources include this header. Entries from different panels and previews therefore
// stand in true call order.
inline Log& log()
{
    static Log l;
    return l;
}

// Any hosted panel: it answers every interface the tab may call and records each call; it keeps
// what it was targeted with.
class RecordingPanel final : public QWidget,
                             public rip::IfImageEditColleague,
                             public rip::IfDeviceProfileRelatedColleague,
                             public rip::IfSizeInfoPanel,
                             public rip::IfBasicScalePanel,
                             public rip::IfBasicRotatePanel,
                             public rip::IfBasicMirrorPanel,
                             public rip::IfBasicMovePanel,
                             public rip::IfBasicCopyPanel,
                             public rip::IfBasicReversePanel,
                             public rip::IfImgTrimmingPanel,
                             public rip::IfPlaceAlignPanel,
                             public rip::IfPlaceAlignJobPanel,
                             public rip::IfPlaceAlignParamPanel,
                             public rip::IfPlaceWholePanel,
                             public rip::IfPlaceDuplexPrintPanel,
                             public rip::IfLabelPrintPanel,
                             public rip::IfPrintAreaInfoPanel,
                             public rip::IfPosAdjLedPanel,
                             public rip::IfPosAdjRegisterMarkPanel,
                             public rip::IfPosAdjSuperposePanel,
                             public rip::IfImgEdgePanel,
                             public rip::IfImgBorderPanel,
                             public rip::IfImgRegisterMarkPanel,
                             public rip::IfCompositeWhitePanel,
                             public rip::IfCompositeDischargePanel,
                             public rip::IfPanelTypePanel,
                             public rip::IfPanelOffsetPanel,
                             public rip::IfPanelSizePanel,
                             public rip::IfPanelSealCopyPanel,
                             public rip::IfTileExecPanel
{
public:
    using Job = rip::image_panels::Job;
    using Jobs = rip::image_panels::Jobs;
    using Limits = rip::image_panels::Limits;

    explicit RecordingPanel(QObject* hub) : mediator(hub) { setMinimumSize(40, 16); }

    void rec(const char* op) { log().add(this, op); }

    void forceDisp() override { rec("disp"); }
    void forceDeviceProfileChanged() override { rec("profile"); }
    void forceSetTarget(const rip::image_panels::Area&, const rip::image_panels::Layout&,
                        const rip::image_panels::Print&, const Job& j) override
    {
        // Overloads taking a single job fill one and leave sel as it was; the area, layout and
        // print arguments are dropped. As every overload logs plain "target", the log alone does
        // not tell which was called.
        one = j;
        rec("target");
    }
    void forceSetTarget(const Jobs& s) override
    {
        // Selection overloads fill sel and leave one untouched, so a test has to read the field
        // that belongs to the interface it is checking.
        sel = s;
        rec("target");
    }
    void forceSetTarget(const Job& j) override
    {
        one = j;
        rec("target");
    }
    void forceSetTarget(const rip::image_panels::Print&, const Job& j) override
    {
        one = j;
        rec("target");
    }
    void forceSetTarget(const std::shared_ptr<rip::PlaceAlignParam>& p) override
    {
        param = p;
        rec("target");
    }
    void forceSetTarget(const rip::image_panels::Area&) override { rec("target"); }
    void forceSetTarget(const rip::image_panels::Layout&) override { rec("target"); }
    void forceSetTarget(const Job& j, const rip::image_panels::Area&) override
    {
        one = j;
        rec("target");
    }
    void forceSetTarget(const rip::image_panels::Print&, const rip::image_panels::Area&, const Jobs& s) override
    {
        sel = s;
        rec("target");
    }
    void forceSetScanRatioLimit(const Limits& mn, const Limits& mx) override
    {
        // In each of these pairs first is the minimum and second the maximum, as the tab passed
        // them.
        scanRatio = {mn, mx};
        rec("scanRatioLimit");
    }
    void forceSetFeedRatioLimit(const Limits& mn, const Limits& mx) override
    {
        feedRatio = {mn, mx};
        rec("feedRatioLimit");
    }
    void forceSetScanLimit(const Limits& mn, const Limits& mx) override
    {
        // This overload with Limits keeps its values and logs "scanLimit". The overload of the
        // same name with two doubles logs "limit" and keeps nothing, so the entry tells them
        // apart; the feed pair works the same way.
        scanSize = {mn, mx};
        rec("scanLimit");
    }
    void forceSetFeedLimit(const Limits& mn, const Limits& mx) override
    {
        feedSize = {mn, mx};
        rec("feedLimit");
    }
    void forceCrctScale() override { rec("crctScale"); }
    void forceSetRotate(int) override { rec("setRotate"); }
    void processRotate(const Job&, int) override { rec("processRotate"); }
    void forceSetMirror(bool) override { rec("setMirror"); }
    void forceSetMoveScanLimit(double, double) override { rec("moveLimit"); }
    void forceSetMoveFeedLimit(double, double) override { rec("moveLimit"); }
    void forceSetCopyCountLimit(double, double) override { rec("limit"); }
    void forceSetMarginScanLimit(double, double) override { rec("limit"); }
    void forceSetMarginFeedLimit(double, double) override { rec("limit"); }
    void forceSetPitchScanLimit(double mn, double mx) override
    {
        // The two doubles are wrapped so that pitch can share the pair type of the other limits.
        // It holds the scan values alone: the feed call logs the same "pitchLimit" but stores
        // nothing.
        pitch = {Limits{mn}, Limits{mx}};
        rec("pitchLimit");
    }
    void forceSetPitchFeedLimit(double, double) override { rec("pitchLimit"); }
    void forceCheckPitch() override { rec("checkPitch"); }
    void forceCrctTriming() override { rec("crctTriming"); }
    void forceSetOrgSizeLimit(double) override { rec("limit"); }
    void forceSetJobScanLimit(double) override { rec("jobLimit"); }
    void forceSetJobFeedLimit(double) override { rec("jobLimit"); }
    void forceSetImageOriginLimit(double, double scanMax, double, double) override
    {
        // Of the four arguments the scan maximum alone is kept. The field starts at -1.0, which
        // shows that no limit has arrived yet.
        originScanMax = scanMax;
        rec("limit");
    }
    void fourceClearBtnSelected() override { rec("clearBtn"); }
    void forceSetJobRegMarkOffsetLimit(double, double) override { rec("limit"); }
    void forceSetEdgeLimit(double, double) override { rec("limit"); }
    void forceSetSizeLimit(double, double) override { rec("limit"); }
    void forceSetLineWidthLimit(double, double) override { rec("limit"); }
    bool forceCheckDischargeProfile(const rip::image_panels::Print&) override
    {
        // The answer comes from a static flag, so a test can choose it before any panel exists,
        // and it holds for every panel at once.
        rec("checkProfile");
        return dischargeOff;
    }
    void forceSetDenominatorLimit(double, double) override { rec("limit"); }
    void forceSetScanLimit(double, double) override { rec("limit"); }
    void forceSetFeedLimit(double, double) override { rec("limit"); }
    void forceCheckPanelNm() override { rec("checkPanelNm"); }
    void forceCheckPanelSize() override { rec("checkPanelSize"); }
    void forceSetCopyLimit(double, double, double) override { rec("limit"); }
    void forceSetScanMarginLimit(double, double) override { rec("limit"); }
    void forceSetFeedMarginLimit(double, double) override { rec("limit"); }
    void forceSetRollerMarginLimit(double, double) override { rec("limit"); }
    void _setEnabled() override { rec("setEnabled"); }

    QObject* mediator;
    Job one;
    Jobs sel;
    std::shared_ptr<rip::PlaceAlignParam> param;
    QPair<Limits, Limits> scanRatio, feedRatio, scanSize, feedSize, pitch;
    double originScanMax = -1.0;
    // What the discharge check answers.
    static inline bool dischargeOff = false;
};

// SetUp registers and TearDown unregisters from this one list, so a panel class added here is
// covered on both sides.
inline const char* const PANEL_CLASSES[] = {
    rip::ImageEditPanelFactory::SIZE_INFO,         rip::ImageEditPanelFactory::PRINT_AREA_INFO,
    rip::ImageEditPanelFactory::MEDIA_INFO,        rip::ImageEditPanelFactory::BASIC_SCALE,
    rip::ImageEditPanelFactory::BASIC_ROTATE,      rip::ImageEditPanelFactory::BASIC_MIRROR,
    rip::ImageEditPanelFactory::BASIC_MOVE,        rip::ImageEditPanelFactory::BASIC_COPY,
    rip::ImageEditPanelFactory::BASIC_REVERSE,     rip::ImageEditPanelFactory::IMG_TRIMMING,
    rip::ImageEditPanelFactory::IMG_EDGE,          rip::ImageEditPanelFactory::IMG_BORDER,
    rip::ImageEditPanelFactory::IMG_REGISTER_MARK, rip::ImageEditPanelFactory::PLACE_ALIGN,
    rip::ImageEditPanelFactory::PLACE_ALIGN_PARAM, rip::ImageEditPanelFactory::PLACE_WHOLE,
    rip::ImageEditPanelFactory::PLACE_DUPLEX_PRINT, rip::ImageEditPanelFactory::LABEL_PRINT,
    rip::ImageEditPanelFactory::POS_ADJ_LED,       rip::ImageEditPanelFactory::POS_ADJ_REGISTER_MARK,
    rip::ImageEditPanelFactory::POS_ADJ_SUPERPOSE, rip::ImageEditPanelFactory::COMPOSITE_WHITE,
    rip::ImageEditPanelFactory::COMPOSITE_DISCHARGE, rip::ImageEditPanelFactory::PANEL_TYPE,
    rip::ImageEditPanelFactory::PANEL_OFFSET,      rip::ImageEditPanelFactory::PANEL_SIZE,
    rip::ImageEditPanelFactory::PANEL_SEAL_COPY,   rip::ImageEditPanelFactory::TILE_EXEC,
};

// The previews of both shapes, recording their redisplays and targets.
template <class Base>
class RecordingPreview final : public Base
{
public:
    RecordingPreview(rip::IfLayoutMediator* mediator, const QString& name) : Base(mediator, name) {}
    // The base version is not called, so a redisplay leaves nothing but its log entry.
    void forceDisp() override { log().add(this, "disp"); }
    void forceSetTarget(const std::shared_ptr<rip::AbXmlArea>& area, const std::shared_ptr<rip::XmlLayout>& layout,
                        const std::shared_ptr<rip::XmlPrint>& print, const typename Base::Jobs& jobs,
                        const std::shared_ptr<rip::ImageEditJobMapper>& selection) override
    {
        // Logged before the base class runs, so that "target" stands ahead of any redisplay the
        // base triggers while it takes the target. Unlike forceDisp, the real work is still done
        // here, which lets a test check the state computed from it.
        log().add(this, "target");
        Base::forceSetTarget(area, layout, print, jobs, selection);
    }
    // The this-> is required: Base is a template parameter, and the compiler does not look up a
    // bare name in such a base.
    double scaleScanMin() const { return this->i_dScaleScanMin; }
    double scaleScanMax() const { return this->i_dScaleScanMax; }
};

// Records what the tab tells the editor.
class RecordingEditor final : public rip::AbJobEditor
{
public:
    // Reports go to the editor's own list and not to the shared log. Their order relative to panel
    // calls can't be read back, and make() does not clear them, so reports sent while the tab was
    // built or targeted are still in calls.
    void reportEditJobChanged() override { calls.append(L("editJobChanged")); }
    void reportJobOrderChanged() override { calls.append(L("jobOrderChanged")); }
    void reportEditModeChanged() override { calls.append(L("editModeChanged")); }
    // Null until the test assigns editingLayout.
    std::shared_ptr<rip::XmlLayout> getEditingLayoutParam() const override { return editingLayout; }
    QStringList calls;
    std::shared_ptr<rip::XmlLayout> editingLayout;
};

class ImageEditTest : public previewtest::PreviewTest
{
public:
    void SetUp() override
    {
        // The base fixture goes first, since tabArea takes whatever its area holds after that.
        PreviewTest::SetUp();
        tabArea = area;
        log().calls.clear();
        RecordingPanel::dischargeOff = false;
        // Every name gets the same double, which keeps the hub as its mediator and ignores the
        // edit state.
        for (const char* name : PANEL_CLASSES)
            rip::ImageEditPanelFactory::registerPanel(
                L(name), [](QObject* hub, const rip::ImageEditState*) -> QWidget* { return new RecordingPanel(hub); });
        registerPreview<rip::AbVrLayPrevPanel>(L("0102"));
        registerPreview<rip::AbFlLayPrevPanel>(L("0302"));
        editor = std::make_unique<RecordingEditor>();
    }

    void TearDown() override
    {
        // The tab was given a raw pointer to the editor, so it has to go first.
        tab.reset();
        editor.reset();
        for (const char* name : PANEL_CLASSES)
            rip::ClassUtil::unregisterClass(L(name));
        // The names are rebuilt from the same prefix, codes and "01" that registerPreview used; a
        // change on one side has to be made on the other, or the preview stays registered after
        // the test.
        for (const char* code : {"0102", "0302"})
            rip::ClassUtil::unregisterClass(rip::LayoutPreviewFactory::getClassName(
                rip::AbLayoutPreviewPanel::CLASS_PREFIX, L(code), L("01")));
        // AppStat is a singleton, so a description set by one test would otherwise carry over into
        // the next.
        rip::AppStat::getInstance().setCoreDesc(QString());
        PreviewTest::TearDown();
    }

    template <class Base>
    static void registerPreview(const QString& code)
    {
        using rip::ClassUtil;
        ClassUtil::registerWindowFactory<rip::AbLayoutPreviewPanel, rip::IfLayoutMediator*, QString>(
            rip::LayoutPreviewFactory::getClassName(rip::AbLayoutPreviewPanel::CLASS_PREFIX, code, L("01")),
            ClassUtil::WindowFactory<rip::AbLayoutPreviewPanel, rip::IfLayoutMediator*, QString>(
                [](rip::IfLayoutMediator* m, QString name) -> rip::AbLayoutPreviewPanel* {
                    auto* p = new RecordingPreview<Base>(m, name);
                    // Run after construction is complete, so virtual calls made inside init()
                    // reach the recording overrides; from a base constructor they would not.
                    p->init();
                    return p;
                }));
    }

    // The model's feature keys of the editor's printer.
    void feature(const char* key, bool on) { controler().getModelProperty()->set(L(key), on); }

    // A tab of the family, targeted on the jobs; the log starts empty after it.
    template <class Tab>
    Tab* make(const QList<std::shared_ptr<rip::EditJobStructure>>& jobs, qint32 mode = 0)
    {
        auto* t = new Tab(editor.get(), L("pl___t200"), mode);
        // The fixture owns the tab, and the returned pointer is just a typed view of it. A second
        // make() in one test deletes the earlier tab, after the new one has been constructed, so
        // pointers from the first call must not be used again.
        tab.reset(t);
        t->forceSetTarget(tabArea, layout, print, jobs);
        // Only the log is emptied. The values the panels stored during this first targeting
        // remain, so a test can still check them through panel().
        log().calls.clear();
        return t;
    }

    RecordingPanel* panel(const char* name) const
    {
        // Searches the tab's whole child tree by object name. The result is null before make() and
        // for a panel the tab does not host, which also lets a test check that a panel is absent.
        return tab ? tab->findChild<RecordingPanel*>(L(name)) : nullptr;
    }

    // The print area the tabs are targeted with (the roll area at first).
    std::shared_ptr<rip::AbXmlArea> tabArea;
    // Declared ahead of tab because members are destroyed in reverse order, which keeps the editor
    // alive longer than the tab that points to it.
    std::unique_ptr<RecordingEditor> editor;
    std::unique_ptr<rip::AbImageEditPanel> tab;
};

} // namespace imageedittest
