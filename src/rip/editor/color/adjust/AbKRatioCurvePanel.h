#pragma once

#include "rip/editor/color/adjust/AbCurvePanel.h"

namespace rip {

class AbPropColorAdjust;

// The black-ratio and mixed-ratio curves of one object kind, editable while the set's switch
// of that kind is on; the switch can be turned on only while that kind's black density is 0.
class AbKRatioCurvePanel : public AbCurvePanel {
public:
    static constexpr const char* CHK_RTO = "cb509p138";

    using AbCurvePanel::AbCurvePanel;

    void forceDisp() override;
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>&) override {}
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

protected:
    virtual bool _getValidEnabled() = 0;
    virtual bool _isEnableKRatio() = 0;
    virtual void _setEnableKRatio(bool on) = 0;

    void _createComponents() override;
    void _layoutComponents() override;
    void _setDefault() override;
    void _setEnabled(bool enabled) override;

    AbPropColorAdjust* _colorSet() const;
};

// One object kind of the ratio curves: its keys, black density and switch.
class KRatioCurvePanelOf : public AbKRatioCurvePanel {
public:
    struct Kind {
        QString (*curveKey)(qint32);
        QString (*ctrlKey)(qint32);
        QString (*suppKey)(qint32);
        qint32 (AbPropColorAdjust::*density)(int) const;
        bool (AbPropColorAdjust::*isValid)() const;
        void (AbPropColorAdjust::*setValid)(bool);
    };

    KRatioCurvePanelOf(const Kind& kind, AbColorAdjustGroup* group, const QString& name, QTabWidget* pane)
        : AbKRatioCurvePanel(group, name, pane), i_kind(kind)
    {
    }

    // A black density that became non-zero turns the switch off (quietly), then the editor
    // follows the switch.
    void forceCheckValid();
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;

protected:
    void _createComponents() override;
    std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) override;
    bool _getValidEnabled() override;
    void _initInkMap() override;
    bool _isEnableKRatio() override;
    void _setEnableKRatio(bool on) override;

private:
    Kind i_kind;
};

// The ratio curves of illustration objects ("v_" keys).
class IllKRatioCurvePanel final : public KRatioCurvePanelOf {
public:
    IllKRatioCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane);
};

// The ratio curves of image objects ("r_" keys).
class ImgKRatioCurvePanel final : public KRatioCurvePanelOf {
public:
    ImgKRatioCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane);
};

} // namespace rip
