/*
 * Declares the tab page that edits the ink limits of one curve set, with a curve viewer, an ink
 * list and a slider and spinner for each of the two limits. A curve set comes in through
 * forceSetTarget or forceReflectProperty, and widget events arrive in update. The other colour
 * panels can read the result through getCurveData and getPrimaryPercent. The methods share the
 * current set, the selected ink and the painters, so they depend on each other's order.
 */
#pragma once

#include "rip/editor/color/adjust/IfColorAdjustContent.h"
#include "rip/editor/color/adjust/IfMultiCurveData.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/ui/AbTabablePanel.h"

#include <QMap>

#include <memory>
#include <optional>
#include <vector>

namespace cmn {
class StoppableList;
class StoppableSlider;
}

namespace rip {

class AbColorAdjustGroup;
class AbInterpolationAlgorithm;
class ColorMultiCurvePainter;
class CurveBaseViewerPainter;
class NumberSpinnerEx;
class StrategicViewer;

// The multi ink limit of a set: per adjustable ink a primary limit (segment 1) and a tertiary
// one (segment 2, stored relative to the primary), each a straight line set by one percentage
// at the input maximum, with a slider (0.1 % steps) and a spinner.
class MultiLimitCurvePanel final : public AbTabablePanel, public IfColorAdjustContent, public IfMultiCurveData {
public:
    static constexpr int CURVE_SIZE = 256;
    static constexpr int CURVE_FRAME = 1;
    // A thousand steps of 0.1 % make up the full 100 %, so a step count of 455 equals 45.5 %.
    static constexpr int SLIDER_MAX = 1000;

    static constexpr const char* VWR_CRV = "pl______c";
    static constexpr const char* LBL_INKS = "lb___p136";
    static constexpr const char* LST_INKS = "lt501____";
    static constexpr const char* CHK_DSP = "cb507p134";
    static constexpr const char* LBL_PRIMARY = "lb___c834";
    static constexpr const char* SDR_PRIMARY = "sd_____pr";
    static constexpr const char* SPI_PRIMARY = "sn_____pr";
    static constexpr const char* LBL_PRIMARY_UNIT = "lb___u111p";
    static constexpr const char* LBL_TERTIARY = "lb___c866";
    static constexpr const char* SDR_TERTIARY = "sd_____te";
    static constexpr const char* SPI_TERTIARY = "sn_____te";
    static constexpr const char* LBL_TERTIARY_UNIT = "lb___u111t";
    static constexpr const char* BTN_DFLT = "bt505o008";
    static constexpr const char* BTN_UNDO = "bt506o003";

    MultiLimitCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane);
    // Defined out of line because the unique_ptr members point to classes that are only forward
    // declared here, and deleting them needs the complete types.
    ~MultiLimitCurvePanel() override;

    void forceDisp() override;
    void forcePropertyUpdate() override;
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override;

    // The result is optional, so a caller has to test it before using the list.
    std::optional<QList<qint32>> getCurveData(qint32 ink, int dim) const override;
    double getPrimaryPercent(qint32 ink) const override;

    // This overload hides the QWidget::update overloads, which is why the using declaration
    // follows; without it a plain update() call to repaint would not compile.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    std::optional<qint32> getTarget() const { return i_cdTarget; }
    double getSliderAdjust() const { return i_dSliderAdjust; }

    // x to the nearest integer, halves up; not a number gives 0.
    static double nearest(double x);

protected:
    virtual void _clearInkList();
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // The strings of one ink, two of each sort. Index the arrays with the result of _slot, not
    // with the dimension constant itself.
    struct Keys {
        QString curve[2];
        QString ctrl[2];
        QString supp[2];
    };
    // Maps a dimension to array index 0 or 1. Anything other than DIM_1_2 lands in slot 1, so an
    // unexpected value is not reported but treated as the second segment.
    static int _slot(int dim) { return dim == AbPropCurve::DIM_1_2 ? 0 : 1; }

    void _initInkMap();
    void _initCurvePainter();
    void _initInkList();
    void _initDisplay();
    void _setEnabled(bool enabled);
    void _setSliderEnable(bool enabled);
    void _stopListener();
    void _startListener();
    // The y of a segment's point at the input maximum, repaired from the default when missing.
    std::optional<qint32> _endValue(qint32 ink, int dim) const;
    void _repairEnd(qint32 ink, int dim);
    void _dispAdjustValue(const std::optional<qint32>& y12, const std::optional<qint32>& y34);
    void _dispAdjustTertialy();
    void _processInkListSelectionChanged();
    void _processPrimaryColorAdjust();
    void _processPrimaryColorAdjustValue();
    void _setPrimary(qint32 y);
    void _processTertiaryColorAdjust();
    void _processTertiaryColorAdjustValue();
    void _adjustTertiary();
    void _processDefaultActionPerformed();
    void _processUndoActionPerformed();
    void _setEndPoint(qint32 ink, int dim, qint32 y);
    void _repaint();

    StrategicViewer* _viewer() const;
    cmn::StoppableList* _list() const;
    cmn::StoppableSlider* _slider(const char* name) const;
    NumberSpinnerEx* _spinner(const char* name) const;

    AbColorAdjustGroup* i_mdtrGrp;
    double i_dSliderAdjust = 1.0;
    int i_valOutputDot = 1;
    QMap<qint32, QString> i_sInkName_m;
    QMap<qint32, Keys> i_sKey_m;
    // Null after construction, so code that can run before a set arrives must test it.
    std::shared_ptr<AbPropCurve> i_propAdj;
    std::shared_ptr<AbPropCurve> i_propPreAdj;
    // Empty means that no ink is selected, which keeps every number usable as an ink code.
    std::optional<qint32> i_cdTarget;
    bool i_bDspAllCurv = true;
    std::unique_ptr<AbInterpolationAlgorithm> i_itpAlg;
    std::vector<std::unique_ptr<ColorMultiCurvePainter>> i_paintCurve;
    std::unique_ptr<CurveBaseViewerPainter> i_paintCurveBase;
};

} // namespace rip
