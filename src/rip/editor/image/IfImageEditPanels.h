#pragma once

// What the layout tab calls on each panel it hosts. A panel is created by class name
// (ImageEditPanelFactory), implements IfImageEditColleague and the one interface below that
// names it; the tab reaches it only through that interface and leaves out a panel whose class
// nobody registered, as one whose feature key is off. Targets are stored, never shown: the tab
// follows with forceDisp. Limits are (minimum, maximum) in mm unless said otherwise.

#include <QList>

#include <memory>

namespace rip {

class AbXmlArea;
class EditJobStructure;
class PlaceAlignParam;
class XmlLayout;
class XmlPrint;

namespace image_panels {
using Job = std::shared_ptr<EditJobStructure>;
using Jobs = QList<std::shared_ptr<EditJobStructure>>;
using Area = std::shared_ptr<AbXmlArea>;
using Layout = std::shared_ptr<XmlLayout>;
using Print = std::shared_ptr<XmlPrint>;
using Limits = QList<double>;
} // namespace image_panels

// Size information: the only selected job or none.
class IfSizeInfoPanel
{
public:
    virtual ~IfSizeInfoPanel() = default;
    virtual void forceSetTarget(const image_panels::Area& area, const image_panels::Layout& layout,
                                const image_panels::Print& print, const image_panels::Job& one) = 0;
};

// Scale: the selected jobs in selection order, and per job (same index) its limits.
class IfBasicScalePanel
{
public:
    virtual ~IfBasicScalePanel() = default;
    virtual void forceSetTarget(const image_panels::Jobs& selected) = 0;
    // Ratios in percent.
    virtual void forceSetScanRatioLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) = 0;
    virtual void forceSetFeedRatioLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) = 0;
    virtual void forceSetScanLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) = 0;
    virtual void forceSetFeedLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) = 0;
    // Brings the jobs' scale back within the limits.
    virtual void forceCrctScale() = 0;
};

class IfBasicRotatePanel
{
public:
    virtual ~IfBasicRotatePanel() = default;
    virtual void forceSetTarget(const image_panels::Jobs& selected) = 0;
    // Turns every selected job to the angle; reports a rotation when a job changed.
    virtual void forceSetRotate(int degrees) = 0;
    // The per-job step after the job's rotation was set: moves its trims with the turn from
    // the old angle.
    virtual void processRotate(const image_panels::Job& job, int oldDegrees) = 0;
};

class IfBasicMirrorPanel
{
public:
    virtual ~IfBasicMirrorPanel() = default;
    virtual void forceSetTarget(const image_panels::Jobs& selected) = 0;
    // Mirrors every selected job whose flag differs; reports a mirror change when a job changed.
    virtual void forceSetMirror(bool mirror) = 0;
};

class IfBasicMovePanel
{
public:
    virtual ~IfBasicMovePanel() = default;
    virtual void forceSetTarget(const image_panels::Jobs& selected) = 0;
    virtual void forceSetMoveScanLimit(double minimum, double maximum) = 0;
    virtual void forceSetMoveFeedLimit(double minimum, double maximum) = 0;
};

class IfBasicCopyPanel
{
public:
    virtual ~IfBasicCopyPanel() = default;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
    // The count as doubles.
    virtual void forceSetCopyCountLimit(double minimum, double maximum) = 0;
    virtual void forceSetMarginScanLimit(double minimum, double maximum) = 0;
    virtual void forceSetMarginFeedLimit(double minimum, double maximum) = 0;
    virtual void forceSetPitchScanLimit(double minimum, double maximum) = 0;
    virtual void forceSetPitchFeedLimit(double minimum, double maximum) = 0;
    // Brings the pitch back within its limits.
    virtual void forceCheckPitch() = 0;
};

class IfBasicReversePanel
{
public:
    virtual ~IfBasicReversePanel() = default;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

class IfImgTrimmingPanel
{
public:
    virtual ~IfImgTrimmingPanel() = default;
    virtual void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) = 0;
    // Brings the trims back within the limits.
    virtual void forceCrctTriming() = 0;
    // The smallest size of the source image after trimming.
    virtual void forceSetOrgSizeLimit(double minimum) = 0;
    // The smallest job size per axis.
    virtual void forceSetJobScanLimit(double minimum) = 0;
    virtual void forceSetJobFeedLimit(double minimum) = 0;
};

// Both place-align panels.
class IfPlaceAlignPanel
{
public:
    virtual ~IfPlaceAlignPanel() = default;
    virtual void forceSetMarginScanLimit(double minimum, double maximum) = 0;
    virtual void forceSetMarginFeedLimit(double minimum, double maximum) = 0;
};

// The place-align panel of page editing: the only selected job or none.
class IfPlaceAlignJobPanel
{
public:
    virtual ~IfPlaceAlignJobPanel() = default;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

// The place-align panel of the other modes: the tab's own arrangement rule and gaps, which it
// edits in place.
class IfPlaceAlignParamPanel
{
public:
    virtual ~IfPlaceAlignParamPanel() = default;
    virtual void forceSetTarget(const std::shared_ptr<PlaceAlignParam>& param) = 0;
};

class IfPlaceWholePanel
{
public:
    virtual ~IfPlaceWholePanel() = default;
    virtual void forceSetTarget(const image_panels::Area& area) = 0;
};

class IfPlaceDuplexPrintPanel
{
public:
    virtual ~IfPlaceDuplexPrintPanel() = default;
    virtual void forceSetTarget(const image_panels::Layout& layout) = 0;
};

class IfLabelPrintPanel
{
public:
    virtual ~IfLabelPrintPanel() = default;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

class IfPrintAreaInfoPanel
{
public:
    virtual ~IfPrintAreaInfoPanel() = default;
    virtual void forceSetTarget(const image_panels::Area& area) = 0;
};

class IfPosAdjLedPanel
{
public:
    virtual ~IfPosAdjLedPanel() = default;
    virtual void forceSetImageOriginLimit(double scanMinimum, double scanMaximum, double feedMinimum,
                                          double feedMaximum) = 0;
    virtual void forceSetTarget(const image_panels::Job& one, const image_panels::Area& area) = 0;
    // Clears the chosen alignment.
    virtual void fourceClearBtnSelected() = 0;
};

class IfPosAdjRegisterMarkPanel
{
public:
    virtual ~IfPosAdjRegisterMarkPanel() = default;
    virtual void forceSetJobRegMarkOffsetLimit(double minimum, double maximum) = 0;
    virtual void forceSetTarget(const image_panels::Job& one, const image_panels::Area& area) = 0;
};

class IfPosAdjSuperposePanel
{
public:
    virtual ~IfPosAdjSuperposePanel() = default;
    virtual void forceSetTarget(const image_panels::Print& print, const image_panels::Area& area,
                                const image_panels::Jobs& selected) = 0;
};

class IfImgEdgePanel
{
public:
    virtual ~IfImgEdgePanel() = default;
    virtual void forceSetEdgeLimit(double minimum, double maximum) = 0;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

class IfImgBorderPanel
{
public:
    virtual ~IfImgBorderPanel() = default;
    virtual void forceSetTarget(const image_panels::Jobs& selected) = 0;
};

class IfImgRegisterMarkPanel
{
public:
    virtual ~IfImgRegisterMarkPanel() = default;
    virtual void forceSetSizeLimit(double minimum, double maximum) = 0;
    virtual void forceSetLineWidthLimit(double minimum, double maximum) = 0;
    virtual void forceSetTarget(const image_panels::Jobs& selected) = 0;
};

class IfCompositeWhitePanel
{
public:
    virtual ~IfCompositeWhitePanel() = default;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

class IfCompositeDischargePanel
{
public:
    virtual ~IfCompositeDischargePanel() = default;
    virtual void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) = 0;
    // True when the job's device profile has an ink on which discharge composition is not
    // offered.
    virtual bool forceCheckDischargeProfile(const image_panels::Print& print) = 0;
};

class IfPanelTypePanel
{
public:
    virtual ~IfPanelTypePanel() = default;
    virtual void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) = 0;
};

class IfPanelOffsetPanel
{
public:
    virtual ~IfPanelOffsetPanel() = default;
    // A count, not mm.
    virtual void forceSetDenominatorLimit(double minimum, double maximum) = 0;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

class IfPanelSizePanel
{
public:
    virtual ~IfPanelSizePanel() = default;
    virtual void forceSetScanLimit(double minimum, double maximum) = 0;
    virtual void forceSetFeedLimit(double minimum, double maximum) = 0;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
    // Bring the paneling values back within what the job size allows.
    virtual void forceCheckPanelNm() = 0;
    virtual void forceCheckPanelSize() = 0;
};

class IfPanelSealCopyPanel
{
public:
    virtual ~IfPanelSealCopyPanel() = default;
    // Counts.
    virtual void forceSetCopyLimit(double minimum, double maximumScan, double maximumFeed) = 0;
    virtual void forceSetScanMarginLimit(double minimum, double maximum) = 0;
    virtual void forceSetFeedMarginLimit(double minimum, double maximum) = 0;
    virtual void forceSetRollerMarginLimit(double minimum, double maximum) = 0;
    virtual void forceSetTarget(const image_panels::Job& one) = 0;
};

class IfTileExecPanel
{
public:
    virtual ~IfTileExecPanel() = default;
    virtual void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) = 0;
    // Whether tiling can start, evaluated again.
    virtual void _setEnabled() = 0;
};

} // namespace rip
