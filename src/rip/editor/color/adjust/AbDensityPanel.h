#pragma once

#include "rip/editor/color/adjust/IfColorAdjustContent.h"
#include "rip/editor/color/adjust/IfDensityAdjust.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

namespace rip {

class AbPropColorAdjust;
class ClColorAdjustGroup;
class ColorDensityComponent;
class ContrastComponent;
class DensityComponent;

// The contrast and the C, M, Y, K densities of one object kind of a colour adjustment set,
// written into the set at every change.
class AbDensityPanel : public AbTabablePanel, public IfColorAdjustContent, public IfDensityAdjust {
public:
    static constexpr const char* CMP_CNT = "cp_____cn";
    static constexpr const char* CMP_BLACK = "cp______b";
    static constexpr const char* CMP_CYN = "cp______c";
    static constexpr const char* CMP_MGT = "cp______m";
    static constexpr const char* CMP_YEL = "cp______y";
    static constexpr const char* LBL_CNT = "lb___p108";
    static constexpr const char* LBL_BLACK = "lb___i004";
    static constexpr const char* LBL_CYN = "lb___i001";
    static constexpr const char* LBL_MGNT = "lb___i002";
    static constexpr const char* LBL_YEL = "lb___i003";

    AbDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane);

    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override;
    void forceDisp() override {}
    void forcePropertyUpdate() override {}
    void update(QObject*, const cmn::ComponentEvent&) override {}
    using QWidget::update;

    virtual qint32 getContrast() const = 0;
    virtual void setContrast(qint32 value) = 0;

protected:
    virtual void _setDefault();
    virtual void _setEnabled(bool enabled);
    void _createComponents() override;
    void _layoutComponents() override;

    ClColorAdjustGroup* i_mdtrGrp;
    std::shared_ptr<AbPropColorAdjust> i_propAdj;
    ContrastComponent* i_cmpCont = nullptr;
    DensityComponent* i_cmpBlack = nullptr;
    ColorDensityComponent* i_cmpCyan = nullptr;
    ColorDensityComponent* i_cmpMagenta = nullptr;
    ColorDensityComponent* i_cmpYellow = nullptr;
};

// One object kind of the density panels: the set's getters and setters of that kind.
class DensityPanelOf : public AbDensityPanel {
public:
    struct Kind {
        qint32 (AbPropColorAdjust::*contrast)() const;
        void (AbPropColorAdjust::*setContrast)(qint32);
        qint32 (AbPropColorAdjust::*density)(int) const;
        void (AbPropColorAdjust::*setDensity)(int, qint32);
        qint32 (AbPropColorAdjust::*type)(int) const;
        void (AbPropColorAdjust::*setType)(int, qint32);
    };

    DensityPanelOf(const Kind& kind, ClColorAdjustGroup* group, const QString& name, QTabWidget* pane)
        : AbDensityPanel(group, name, pane), i_kind(kind)
    {
    }

    // Contrast, black density, and density and type of C, M and Y (black has no type).
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;
    qint32 getContrast() const override;
    void setContrast(qint32 value) override;
    qint32 getDensity(int ink) const override;
    qint32 getDensityType(int ink) const override;
    // Black switched on or off (exactly one of old and new 0) has the K-ratio panel of the
    // same kind check its switch.
    void setDensity(int ink, qint32 value) override;
    void setDensityType(int ink, qint32 type) override;

protected:
    void _copyInkValue(AbPropColorAdjust& dst, int ink) const;

private:
    Kind i_kind;
};

class ImgDensityPanel final : public DensityPanelOf {
public:
    ImgDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane);
};

class IllDensityPanel final : public DensityPanelOf {
public:
    IllDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane);
};

// The total density of the set.
class AllDensityPanel final : public AbTabablePanel, public IfColorAdjustContent, public IfDensityAdjust {
public:
    static constexpr const char* CMP_ALL = "cp____all";
    static constexpr const char* LBL_DST = "lb___p109";
    static constexpr QColor TOTAL_COLOR{96, 96, 96};

    AllDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane);

    void forceDisp() override {}
    void forcePropertyUpdate() override {}
    void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set) override;
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override;
    qint32 getDensity(int ink) const override;
    qint32 getDensityType(int) const override { return 0; }
    void setDensity(int ink, qint32 value) override;
    void setDensityType(int, qint32) override {}
    void update(QObject*, const cmn::ComponentEvent&) override {}
    using QWidget::update;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    std::shared_ptr<AbPropColorAdjust> i_propAdj;
    DensityComponent* i_cmpAll = nullptr;
};

} // namespace rip
