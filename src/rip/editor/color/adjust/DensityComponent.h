/*
 * Pairs a viewer and a spinner into the density and contrast editors of a density panel, together
 * with the painters for those viewers. The components store no density or contrast in a field of
 * their own; the value belongs to the panel, which they hold as IfDensityAdjust or AbDensityPanel.
 * Drawing goes the other way: a painter holds a raw pointer back to its component, the wedge
 * painter to a DensityComponent and the curve painter to whatever implements IfColorCurve. A
 * component must therefore outlive the painter that points at it.
 */
#pragma once

#include "rip/editor/color/adjust/AbCurveViewerPainter.h"
#include "rip/editor/color/adjust/IfColorAdjustContent.h"
#include "rip/editor/color/adjust/IfColorCurve.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace rip {

class AbDensityPanel;
class AbGummaAlgorithm;
class IfDensityAdjust;
class NumberSpinnerEx;
class StrategicViewer;

// The spinners of the density and contrast values: -50..50, arrow step 5, steps 1, 5 and 10.
NumberSpinnerEx* createDensitySpinner(const QString& name, IfComponentObserver* observer);

// The density of one ink (black or the total) as a wedge and a spinner.
class DensityComponent final : public AbMappablePanel, public IfColorAdjustContent {
public:
    static constexpr const char* VWR_CRV = "pl______d";
    static constexpr const char* SPI_ADJ = "sn______a";
    static constexpr int CURVE_SIZE = 80;

    DensityComponent(const QString& name, IfDensityAdjust* panel, int ink, const QColor& line);
    ~DensityComponent() override;

    // The set calls are empty because the component holds no curve set; its value is exchanged
    // with the panel by ink index.
    void forceDisp() override {}
    void forcePropertyUpdate() override {}
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>&) override {}
    void forceSetTarget(const std::shared_ptr<AbPropCurve>&) override {}
    qint32 getDensity() const;
    void setDefault();
    void setEnabled(bool enabled);
    // This overload would hide QWidget's own update() repaint calls, so the using line below
    // brings them back.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setDensity();

    // Not owned. The panel keeps the density, so it must live as long as this component.
    IfDensityAdjust* i_oDensity;
    // Passed on as the ink index of IfDensityAdjust, where 4 is black; a total-density panel
    // ignores it.
    int i_cdInk;
    QColor i_colLine;
    std::unique_ptr<AbStrategicViewerPainter> i_paint;
};

// The density of cyan, magenta or yellow with its tone range and the preview curve.
class ColorDensityComponent final : public AbMappablePanel, public IfColorAdjustContent, public IfColorCurve {
public:
    static constexpr const char* VWR_CRV = "pl______d";
    static constexpr const char* SPI_ADJ = "sn______a";
    static constexpr const char* RDO_HI = "rb505p105";
    static constexpr const char* RDO_MID = "rb506p106";
    static constexpr const char* RDO_SHD = "rb507p107";
    static constexpr int CURVE_SIZE = 80;

    ColorDensityComponent(const QString& name, IfDensityAdjust* panel, int ink, const QColor& line);
    // Needs a body in a source file: AbGummaAlgorithm is only declared here, and deleting
    // i_algCurve requires its full type.
    ~ColorDensityComponent() override;

    void forceDisp() override {}
    void forcePropertyUpdate() override {}
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>&) override {}
    void forceSetTarget(const std::shared_ptr<AbPropCurve>&) override {}
    // DensityCurvePainter::_getCurve hands this result on, so an empty optional means there is no
    // curve to draw.
    std::optional<QList<qint32>> getCurve() const override;
    void setDefault();
    void setEnabled(bool enabled);
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setDensity();
    void _setDensityAdjustType(int type);

    IfDensityAdjust* i_oDensity;
    int i_cdInk;
    QColor i_colLine;
    // Held by base class, so that GummaHighLight, GummaMiddle or GummaShadow can sit here,
    // matching the tone ranges 1, 2 and 3.
    std::unique_ptr<AbGummaAlgorithm> i_algCurve;
    std::unique_ptr<AbStrategicViewerPainter> i_paint;
};

// The contrast of a density panel with its curve.
class ContrastComponent final : public AbMappablePanel, public IfColorAdjustContent, public IfColorCurve {
public:
    static constexpr const char* VWR_CRV = "pl_____cn";
    static constexpr const char* SPI_ADJ = "sn____cna";
    static constexpr int CURVE_SIZE = 80;

    ContrastComponent(const QString& name, AbDensityPanel* panel, const QColor& line);
    ~ContrastComponent() override;

    void forceDisp() override {}
    void forcePropertyUpdate() override {}
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>&) override {}
    void forceSetTarget(const std::shared_ptr<AbPropCurve>&) override {}
    // The same interface as the colour density preview, which lets one painter class serve both.
    std::optional<QList<qint32>> getCurve() const override;
    void setDefault();
    void setEnabled(bool enabled);
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    // The 80 entries of the curve of a contrast -50..50.
    static QList<qint32> contrastCurve(qint32 contrast);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setContrast();

    // The panel class itself rather than IfDensityAdjust, because that interface has no contrast
    // calls.
    AbDensityPanel* i_mdtPanel;
    QColor i_colLine;
    std::unique_ptr<AbStrategicViewerPainter> i_paint;
};

// The wedge of a density component: filled up to the density.
class DensityViewerPainter final : public AbStrategicViewerPainter {
public:
    // The wedge scale runs from 0 to 100 with its middle at 50, whereas the spinner runs from -50
    // to 50. Both span 100 steps, but their zero points differ.
    static constexpr int VAL_MIN = 0;
    static constexpr int VAL_MID = 50;
    static constexpr int VAL_MAX = 100;
    static constexpr int OFFSET = 2;
    static constexpr int VAL_OFFSET = 3;
    static constexpr QColor BASE_COLOR{255, 255, 255};
    static constexpr QColor OUTLINE_COLOR{128, 128, 128};

    DensityViewerPainter(const DensityComponent* component, const QColor& line) : i_cmpDensity(component), i_colLine(line) {}

    void paint(StrategicViewer* viewer, QPainter& g) override;
    void _drawBase(QPainter& g, const QSize& size);
    void _drawValue(QPainter& g, const QSize& size);

private:
    // Not owned, and const: painting reads the component but cannot change the density.
    const DensityComponent* i_cmpDensity;
    QColor i_colLine;
};

// The curve of a colour density or contrast component, over the viewer's background.
class DensityCurvePainter final : public AbCurveViewerPainter {
public:
    DensityCurvePainter(const IfColorCurve* component, const QColor& line)
        : AbCurveViewerPainter(line, false, QPoint(0, 0)), i_mdtComp(component)
    {
    }

    void paint(StrategicViewer* viewer, QPainter& g) override;
    // A preview has no control points to drag, so neither an active point nor a list of points is
    // reported.
    std::optional<QPoint> _getActiveControl() const override { return std::nullopt; }
    std::optional<AbPropCurve::Curve> _getCurve() const override
    {
        // A painter without a component reports no curve instead of failing.
        return i_mdtComp != nullptr ? i_mdtComp->getCurve() : std::nullopt;
    }
    std::optional<AbPropCurve::Controls> getControls() const override { return std::nullopt; }

private:
    const IfColorCurve* i_mdtComp;
};

} // namespace rip
