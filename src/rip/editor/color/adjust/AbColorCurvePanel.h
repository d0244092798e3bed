#pragma once

#include "rip/editor/color/adjust/AbCurvePanel.h"

namespace rip {

// A curve panel with the list of the inks to edit and the display-all-inks check box.
class AbColorCurvePanel : public AbCurvePanel {
public:
    using AbCurvePanel::AbCurvePanel;

    // With a set the ink list is filled, without one emptied.
    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

protected:
    virtual void _clearInkList() { _emptyInkList(); }
    void _createComponents() override;
    void _layoutComponents() override;
    void _setDefault() override;
    void _setEnabled(bool enabled) override;
};

// The gray-balance curves of a set of a device profile below major version 3.
class GrayCurvePanel final : public AbColorCurvePanel {
public:
    using AbColorCurvePanel::AbColorCurvePanel;

    // Every ink of the family, selected or not.
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;

protected:
    void _createComponents() override;
    std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) override;
    void _initInkMap() override;
};

// The linearisation curves of a set of a device profile of major version 3 or later.
class LinearizationPanel final : public AbColorCurvePanel {
public:
    using AbColorCurvePanel::AbColorCurvePanel;

    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;

protected:
    void _createComponents() override;
    std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) override;
    void _initInkMap() override;
};

// The single ink limit: one free curve per ink of the profile.
class LimitCurvePanel final : public AbColorCurvePanel {
public:
    using AbColorCurvePanel::AbColorCurvePanel;

    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;

protected:
    void _createComponents() override;
    std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) override;
    void _initInkMap() override;
};

// The one separation curve (ink 4) of a separation set, editable at once.
class SeparationCurvePanel final : public AbCurvePanel {
public:
    using AbCurvePanel::AbCurvePanel;

    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override;

protected:
    std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) override;
    void _initInkMap() override;
    void _layoutComponents() override;
};

} // namespace rip
