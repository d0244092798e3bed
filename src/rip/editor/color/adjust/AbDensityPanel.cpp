/*
 * Shows the densities of a colour adjustment set and writes changes straight into that shared set.
 * The base panel builds and lays out the components, while DensityPanelOf reaches the set through
 * a table of member pointers, so one body serves two object kinds that differ only in the
 * accessors their constructors name. A target that is null or of another type leaves the stored
 * pointer null, after which getters return 0 and setters do nothing. Components must be created
 * before the layout runs or a target is set, since both use their pointers. AllDensityPanel
 * follows the same pattern for a single total value.
 */
#include "rip/editor/color/adjust/AbDensityPanel.h"

#include "cmn/widgets/WidgetLayout.h"

#include "rip/editor/color/adjust/ClColorAdjustGroup.h"
#include "rip/editor/color/adjust/DensityComponent.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/properties/AbPropColorAdjust.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

constexpr QColor CONTRAST_COLOR{64, 64, 64};

template <class C>
C* built(C* component)
{
    component->build();
    return component;
}

// The inner layout belongs to the box and makes label and component its children; the box itself
// has no parent until the caller's grid takes it.
QGroupBox* boxed(QWidget* label, QWidget* component)
{
    auto* box = new QGroupBox();
    auto* inner = new QVBoxLayout(box);
    cmn::WidgetLayout::tightBox(inner);
    inner->addWidget(label);
    inner->addWidget(component);
    return box;
}

} // namespace

AbDensityPanel::AbDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane), i_mdtrGrp(group)
{
}

void AbDensityPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    // Labels are kept only under their names, which is how the layout step finds them again.
    for (const char* name : {LBL_CNT, LBL_BLACK, LBL_CYN, LBL_MGNT, LBL_YEL})
        i_mprCmp.addComponent(labels.create(L(name)));
    i_cmpCont = built(new ContrastComponent(L(CMP_CNT), this, CONTRAST_COLOR));
    // Black gets the plain component and the other inks the colour one, matching the reflection
    // below, which copies a type only for inks 1 to 3.
    i_cmpBlack = built(new DensityComponent(L(CMP_BLACK), this, 4, ColorLiteral::getInkColor(4)));
    i_cmpCyan = built(new ColorDensityComponent(L(CMP_CYN), this, 1, ColorLiteral::getInkColor(1)));
    i_cmpMagenta = built(new ColorDensityComponent(L(CMP_MGT), this, 2, ColorLiteral::getInkColor(2)));
    i_cmpYellow = built(new ColorDensityComponent(L(CMP_YEL), this, 3, ColorLiteral::getInkColor(3)));
    // The casts give the list a single element type, which the braced loop needs to compile.
    for (QWidget* c : {static_cast<QWidget*>(i_cmpCont), static_cast<QWidget*>(i_cmpBlack),
                       static_cast<QWidget*>(i_cmpCyan), static_cast<QWidget*>(i_cmpMagenta),
                       static_cast<QWidget*>(i_cmpYellow)})
        i_mprCmp.addComponent(c);
}

void AbDensityPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    grid->addWidget(boxed(at(LBL_CNT), i_cmpCont), 0, 0);
    grid->addWidget(boxed(at(LBL_BLACK), i_cmpBlack), 0, 1);
    grid->addWidget(boxed(at(LBL_CYN), i_cmpCyan), 1, 0);
    grid->addWidget(boxed(at(LBL_MGNT), i_cmpMagenta), 1, 1);
    grid->addWidget(boxed(at(LBL_YEL), i_cmpYellow), 2, 0);
    // The empty row 3 and column 2 take all spare space, so the boxes stay packed at the top left
    // when the panel grows.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
}

// The new set is stored before the components are enabled and reset, so a value read through the
// panel during these steps already comes from it.
void AbDensityPanel::forceSetTarget(const std::shared_ptr<AbPropCurve>& set)
{
    i_propAdj = std::dynamic_pointer_cast<AbPropColorAdjust>(set);
    _setEnabled(i_propAdj != nullptr);
    _setDefault();
    QWidget::update();
}

void AbDensityPanel::_setDefault()
{
    i_cmpCont->setDefault();
    i_cmpBlack->setDefault();
    i_cmpCyan->setDefault();
    i_cmpMagenta->setDefault();
    i_cmpYellow->setDefault();
}

void AbDensityPanel::_setEnabled(bool enabled)
{
    i_cmpCont->setEnabled(enabled);
    i_cmpBlack->setEnabled(enabled);
    i_cmpCyan->setEnabled(enabled);
    i_cmpMagenta->setEnabled(enabled);
    i_cmpYellow->setEnabled(enabled);
}

// ------------------------------------------------------------------ one object kind

qint32 DensityPanelOf::getContrast() const
{
    // shared_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
    return i_propAdj ? (i_propAdj.get()->*i_kind.contrast)() : 0;
}

void DensityPanelOf::setContrast(qint32 value)
{
    if (i_propAdj)
        (i_propAdj.get()->*i_kind.setContrast)(value);
}

qint32 DensityPanelOf::getDensity(int ink) const
{
    return i_propAdj ? (i_propAdj.get()->*i_kind.density)(ink) : 0;
}

qint32 DensityPanelOf::getDensityType(int ink) const
{
    return i_propAdj ? (i_propAdj.get()->*i_kind.type)(ink) : 0;
}

void DensityPanelOf::setDensity(int ink, qint32 value)
{
    if (!i_propAdj)
        return;
    // The old density has to be read before the write below, or the comparison would see the new
    // value twice.
    const qint32 old = (i_propAdj.get()->*i_kind.density)(ink);
    (i_propAdj.get()->*i_kind.setDensity)(ink, value);
    // A change from 0 to 10 or from 10 to 0 is reported, one from 10 to 20 is not. The report
    // follows the write, so the group finds the new density in the set.
    if (ink == AbPropColorAdjust::INK_BLACK && ((old == 0) != (value == 0)) && i_mdtrGrp != nullptr)
        i_mdtrGrp->reportCheckKRatioCurveValid(this);
}

void DensityPanelOf::setDensityType(int ink, qint32 type)
{
    if (i_propAdj)
        (i_propAdj.get()->*i_kind.setType)(ink, type);
}

// Requires a target set, as the pointer is used unchecked here; the caller returns early without
// one.
void DensityPanelOf::_copyInkValue(AbPropColorAdjust& dst, int ink) const
{
    (dst.*i_kind.setDensity)(ink, (i_propAdj.get()->*i_kind.density)(ink));
    (dst.*i_kind.setType)(ink, (i_propAdj.get()->*i_kind.type)(ink));
}

void DensityPanelOf::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    // The cast also yields null for an empty pointer, so one test covers both a missing
    // destination and one of another type. The values go directly into the destination, not
    // through setDensity, so copying triggers no report to the group.
    auto* dst = dynamic_cast<AbPropColorAdjust*>(set.get());
    if (!i_propAdj || dst == nullptr)
        return;
    (dst->*i_kind.setContrast)(getContrast());
    (dst->*i_kind.setDensity)(AbPropColorAdjust::INK_BLACK, getDensity(AbPropColorAdjust::INK_BLACK));
    for (int ink : {1, 2, 3})
        _copyInkValue(*dst, ink);
}

// The braces must follow the field order of Kind. Density and type accessors have identical
// signatures, so swapping them would compile and silently exchange the two values.
ImgDensityPanel::ImgDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : DensityPanelOf(Kind{&AbPropColorAdjust::getImgContrast, &AbPropColorAdjust::setImgContrast,
                          &AbPropColorAdjust::getImgColorDensity, &AbPropColorAdjust::setImgColorDensity,
                          &AbPropColorAdjust::getImgColorDensityType, &AbPropColorAdjust::setImgColorDensityType},
                     group, name, pane)
{
}

IllDensityPanel::IllDensityPanel(ClColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : DensityPanelOf(Kind{&AbPropColorAdjust::getIllContrast, &AbPropColorAdjust::setIllContrast,
                          &AbPropColorAdjust::getIllColorDensity, &AbPropColorAdjust::setIllColorDensity,
                          &AbPropColorAdjust::getIllColorDensityType, &AbPropColorAdjust::setIllColorDensityType},
                     group, name, pane)
{
}

// ------------------------------------------------------------------ total density

AllDensityPanel::AllDensityPanel(ClColorAdjustGroup*, const QString& name, QTabWidget* pane) : AbTabablePanel(name, pane)
{
}

void AllDensityPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_DST)));
    // The ink number 0 is only a filler, because this panel's density getter and setter ignore
    // their ink argument.
    i_cmpAll = built(new DensityComponent(L(CMP_ALL), this, 0, TOTAL_COLOR));
    i_mprCmp.addComponent(i_cmpAll);
}

void AllDensityPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(boxed(i_mprCmp.getComponent(L(LBL_DST)), i_cmpAll), 0, 0);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
}

void AllDensityPanel::forceSetTarget(const std::shared_ptr<AbPropCurve>& set)
{
    // As in the panels above, a set of another type counts as no target and disables the
    // component.
    i_propAdj = std::dynamic_pointer_cast<AbPropColorAdjust>(set);
    i_cmpAll->setEnabled(i_propAdj != nullptr);
    i_cmpAll->setDefault();
    QWidget::update();
}

void AllDensityPanel::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    auto* dst = dynamic_cast<AbPropColorAdjust*>(set.get());
    if (i_propAdj && dst != nullptr)
        dst->setDensityAll(i_propAdj->getDensityAll());
}

// Whatever ink is asked for, the answer is the total of the set, or 0 without a target.
qint32 AllDensityPanel::getDensity(int) const
{
    return i_propAdj ? i_propAdj->getDensityAll() : 0;
}

void AllDensityPanel::setDensity(int, qint32 value)
{
    if (i_propAdj)
        i_propAdj->setDensityAll(value);
}

} // namespace rip
