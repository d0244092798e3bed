#pragma once

#include "rip/editor/area/IfPrintAreaColleague.h"
#include "rip/editor/area/viewer/IfAreaImageHost.h"
#include "rip/ui/AbMappablePanel.h"

#include <QImage>
#include <QList>

#include <array>
#include <memory>

namespace cmn {
class StoppableComboBox;
}

namespace rip {

class AbAreaImageDelegator;
class AbCoordinatesConverter;
class AbInfArea;
class AbPainterAreaIndicator;
class AbPainterScale;
class AbPrintAreaPanel;
class PainterClip;
class PainterOmit;
class PainterOrg;
class PainterTable;
class ScaleViewerPanel;
class StrategicViewer;

// The scaled picture of a flatbed table in the print-area tab: the table, its largest printable
// area, the print area of the preset shown, the origin and a placement sample, with rulers and
// two indicator strips, and a chooser of the arrow keys' step. The variant's delegator turns
// the operator's presses, drags and keys into values of the preset; this panel reports them to
// the tab. Without a preset the viewer takes no room and no input.
//
// Built in two phases: construct, then build() (the tab does both).
class AbAreaImagePanel : public AbMappablePanel, public IfPrintAreaColleague, public IfAreaImageHost
{
public:
    static constexpr const char* LBL_MOVEMENT = "lb___o800";
    static constexpr const char* CMB_MOVEMENT = "mx_______";
    static constexpr const char* LBL_MOVEMENT_UNIT = "lb_______";
    static constexpr const char* PNL_AREA_IMAGE = "pl_______";
    static constexpr const char* OMIT_IMAGE = "OmitRect.png";
    static constexpr int STEP_START = 2;

    AbAreaImagePanel(AbPrintAreaPanel* mediator, const QString& name, std::shared_ptr<AbCoordinatesConverter> converter,
                     std::shared_ptr<AbInfArea> infArea);
    ~AbAreaImagePanel() override;

    // IfPrintAreaColleague
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<AbPropArea>& area) override;

    void forceSetPrintAreaScanLimit(double mm);
    void forceSetPrintAreaFeedLimit(double mm);

    // IfAreaImageHost
    QPointF convPointToDot(int target, const cmn::PtDouble& mm) const override;
    QRectF convRectToDot(const cmn::RectDouble& mm) const override;
    cmn::DimDouble getDpiOf(int target) const override;
    double getKeyMovValue() const override;
    void requestPanelFocus() override;
    void setPanelFocusImage(bool focus) override;
    void setListener(int target, const AreaImageAdapterPtr& listener) override;
    void removeListener(int target, const AreaImageAdapterPtr& listener) override;
    void clearListener(int target) override;
    void setScaleViewerPanelListener(const AreaImageAdapterPtr& listener) override;
    void removeScaleViewerPanelListener(const AreaImageAdapterPtr& listener) override;
    void reportCrctClipValue(int code) override;
    void reportCrctOrgScan() override;
    void reportCrctOrgFeed() override;
    void reportDisp() override;
    void reportChangePropValue() override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

    ScaleViewerPanel* getScaleViewerPanel() const;
    StrategicViewer* getViewer() const;
    StrategicViewer* getIndicatorH() const;
    StrategicViewer* getIndicatorV() const;
    cmn::StoppableComboBox* getMovementChooser() const;
    AbAreaImageDelegator* getDelegator() const { return i_delegatorAreaImage.get(); }
    AbPainterAreaIndicator* getIndicatorPainterH() const { return i_painterIndicatorH.get(); }
    AbPainterAreaIndicator* getIndicatorPainterV() const { return i_painterIndicatorV.get(); }
    std::shared_ptr<AbPropArea> getTarget() const { return i_propArea; }
    // The listeners attached to the scaled viewer panel.
    const QList<AreaImageAdapterPtr>& getScaleViewerPanelListeners() const { return i_lsnrPanel_l; }

    // The step chooser's texts, steps (mm) and strip decimals for a length unit.
    struct Steps
    {
        std::array<const char*, 5> texts;
        std::array<double, 5> mm;
        std::array<int, 5> decimals;
    };
    static const Steps& stepsFor(int unit);

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The variant's delegator, made once the widgets exist.
    virtual std::unique_ptr<AbAreaImageDelegator> _createDelegator() = 0;
    // The base layout: chooser row above the viewer; the variants without the chooser lay out
    // the viewer alone.
    void _layoutViewerOnly();

    void _disp();
    void _setDispShowInfo(const QString& name);
    void _updateScaleViewerPanel();
    void _setScaleSize();
    void _setDefPainters();
    StrategicViewer* _viewerOf(int target) const;

    AbPrintAreaPanel* i_mdtrArea;
    std::shared_ptr<AbPropArea> i_propArea;
    const Steps* i_stepsKeyMov;
    std::shared_ptr<AbCoordinatesConverter> i_cvtCoordinates;
    std::shared_ptr<AbInfArea> i_infArea;
    std::unique_ptr<AbPainterScale> i_painterScaleV;
    std::unique_ptr<AbPainterScale> i_painterScaleH;
    std::unique_ptr<AbPainterAreaIndicator> i_painterIndicatorV;
    std::unique_ptr<AbPainterAreaIndicator> i_painterIndicatorH;
    std::unique_ptr<PainterTable> i_painterTable;
    std::unique_ptr<PainterClip> i_painterClip;
    std::unique_ptr<PainterOmit> i_painterOmit;
    std::unique_ptr<PainterOrg> i_painterOrg;
    std::unique_ptr<AbAreaImageDelegator> i_delegatorAreaImage;
    QImage i_omitImage;
    QList<AreaImageAdapterPtr> i_lsnrPanel_l;
};

class AreaImagePanel final : public AbAreaImagePanel
{
public:
    using AbAreaImagePanel::AbAreaImagePanel;

protected:
    std::unique_ptr<AbAreaImageDelegator> _createDelegator() override;
};

class FixOrgAreaImagePanel final : public AbAreaImagePanel
{
public:
    using AbAreaImagePanel::AbAreaImagePanel;

protected:
    std::unique_ptr<AbAreaImageDelegator> _createDelegator() override;
    void _layoutComponents() override { _layoutViewerOnly(); }
};

class DetectAreaImagePanel final : public AbAreaImagePanel
{
public:
    using AbAreaImagePanel::AbAreaImagePanel;

protected:
    std::unique_ptr<AbAreaImageDelegator> _createDelegator() override;
    void _layoutComponents() override { _layoutViewerOnly(); }
};

} // namespace rip
