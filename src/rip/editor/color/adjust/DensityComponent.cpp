/*
 * Builds three small adjusters, each a curve viewer with a number spinner: the density of an ink,
 * the density with a choice of curve shape, and the contrast. User input arrives in update(),
 * which passes the value to the panel and then repaints the viewer, whose painter asks the
 * component what to draw. In the other direction setDefault() loads the panel's values into the
 * controls with their listeners stopped. _createComponents() must run before the layout and
 * setDefault(), which look the parts up by name.
 */
#include "rip/editor/color/adjust/DensityComponent.h"

#include "cmn/widgets/WidgetLayout.h"

#include "cmn/math/NumUtil.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/color/adjust/AbDensityPanel.h"
#include "rip/editor/color/adjust/GummaHighLight.h"
#include "rip/editor/color/adjust/GummaMiddle.h"
#include "rip/editor/color/adjust/GummaShadow.h"
#include "rip/editor/color/adjust/IfDensityAdjust.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/viewer/StrategicViewer.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

StrategicViewer* createCurveViewer(const char* name)
{
    StrategicViewer* viewer =
        StrategicViewerFactory::getInstance().create(L(name), DensityComponent::CURVE_SIZE, DensityComponent::CURVE_SIZE);
    viewer->setMinimumSize(DensityComponent::CURVE_SIZE, DensityComponent::CURVE_SIZE);
    return viewer;
}

void layoutViewerAndSpinner(QWidget* panel, QWidget* viewer, QWidget* spinner, QWidget* beside)
{
    auto* grid = new QGridLayout(panel);
    // The box around the component gives the room.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    grid->addWidget(viewer, 0, 0);
    grid->addWidget(spinner, 1, 0);
    if (beside != nullptr)
        grid->addWidget(beside, 0, 1, 2, 1);
}

} // namespace

NumberSpinnerEx* createDensitySpinner(const QString& name, IfComponentObserver* observer)
{
    NumberSpinnerEx* spinner = NumberSpinnerExFactory::getInstance().create(name, observer, 0, 3);
    spinner->setMinimum(-50);
    spinner->setMaximum(50);
    spinner->setStepSize(5);
    spinner->setPmnStepSize({1.0, 5.0, 10.0});
    return spinner;
}

// ------------------------------------------------------------------ density

DensityComponent::DensityComponent(const QString& name, IfDensityAdjust* panel, int ink, const QColor& line)
    : AbMappablePanel(name), i_oDensity(panel), i_cdInk(ink), i_colLine(line)
{
}

DensityComponent::~DensityComponent()
{
    // The viewer holds a plain pointer to i_paint, which dies with this object's members, before
    // the base class deletes the child widgets. Without this step a late repaint could reach a
    // destroyed painter.
    if (auto* viewer = dynamic_cast<StrategicViewer*>(i_mprCmp.getComponent(L(VWR_CRV))))
        viewer->clearPainter();
}

void DensityComponent::_createComponents()
{
    StrategicViewer* viewer = createCurveViewer(VWR_CRV);
    i_paint = std::make_unique<DensityViewerPainter>(this, i_colLine);
    viewer->addPainter(i_paint.get());
    i_mprCmp.addComponent(viewer);
    i_mprCmp.addComponent(createDensitySpinner(L(SPI_ADJ), this));
}

void DensityComponent::_layoutComponents()
{
    layoutViewerAndSpinner(this, i_mprCmp.getComponent(L(VWR_CRV)), i_mprCmp.getComponent(L(SPI_ADJ)), nullptr);
}

qint32 DensityComponent::getDensity() const
{
    // The value comes from the panel, not the spinner, so the drawing follows what is stored;
    // without a panel it is the neutral 0.
    return i_oDensity != nullptr ? i_oDensity->getDensity(i_cdInk) : 0;
}

void DensityComponent::setDefault()
{
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    // With the listener running, setValue would come back through update() and write the value
    // just read to the panel again.
    spinner->stopListener();
    spinner->setValue(getDensity());
    spinner->startListener();
    // The qualified name is needed because the two-argument update() of this class hides the one
    // of QWidget.
    QWidget::update();
    i_mprCmp.getComponent(L(VWR_CRV))->update();
}

void DensityComponent::setEnabled(bool enabled)
{
    i_mprCmp.getComponent(L(SPI_ADJ))->setEnabled(enabled);
}

void DensityComponent::update(QObject* source, const cmn::ComponentEvent&)
{
    // The panel has to take the new value before the repaint, because the painter reads it back
    // through getDensity().
    if (source != nullptr && source->objectName() == QLatin1String(SPI_ADJ))
        _setDensity();
    i_mprCmp.getComponent(L(VWR_CRV))->update();
}

void DensityComponent::_setDensity()
{
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    if (i_oDensity != nullptr)
        i_oDensity->setDensity(i_cdInk, cmn::NumUtil::toInt(spinner->getNumber().toDouble()));
}

// ------------------------------------------------------------------ colour density

ColorDensityComponent::ColorDensityComponent(const QString& name, IfDensityAdjust* panel, int ink, const QColor& line)
    : AbMappablePanel(name), i_oDensity(panel), i_cdInk(ink), i_colLine(line)
{
}

ColorDensityComponent::~ColorDensityComponent()
{
    if (auto* viewer = dynamic_cast<StrategicViewer*>(i_mprCmp.getComponent(L(VWR_CRV))))
        viewer->clearPainter();
}

void ColorDensityComponent::_createComponents()
{
    StrategicViewer* viewer = createCurveViewer(VWR_CRV);
    i_paint = std::make_unique<DensityCurvePainter>(this, i_colLine);
    viewer->addPainter(i_paint.get());
    i_mprCmp.addComponent(viewer);
    i_mprCmp.addComponent(createDensitySpinner(L(SPI_ADJ), this));
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_HI), L(RDO_MID), L(RDO_SHD)}, this);
    group->setParent(this);
    for (QAbstractButton* button : group->buttons())
        i_mprCmp.addComponent(button);
}

void ColorDensityComponent::_layoutComponents()
{
    auto* box = new QGroupBox();
    auto* inner = new QVBoxLayout(box);
    cmn::WidgetLayout::tightBox(inner);
    for (const char* name : {RDO_HI, RDO_MID, RDO_SHD})
        inner->addWidget(i_mprCmp.getComponent(L(name)));
    layoutViewerAndSpinner(this, i_mprCmp.getComponent(L(VWR_CRV)), i_mprCmp.getComponent(L(SPI_ADJ)), box);
}

std::optional<QList<qint32>> ColorDensityComponent::getCurve() const
{
    // No algorithm exists until setDefault() or a radio button chooses one.
    if (!i_algCurve)
        return std::nullopt;
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    // Unlike in DensityComponent, the drawn value is the spinner's own, converted in the same way
    // as in _setDensity().
    return i_algCurve->calcCurve(cmn::NumUtil::toInt(spinner->getNumber().toDouble()), CURVE_SIZE);
}

void ColorDensityComponent::setDefault()
{
    const qint32 density = i_oDensity != nullptr ? i_oDensity->getDensity(i_cdInk) : 0;
    const qint32 type = i_oDensity != nullptr ? i_oDensity->getDensityType(i_cdInk) : 0;
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    spinner->stopListener();
    spinner->setValue(density);
    spinner->startListener();
    // Types 1 and 3 choose the outer buttons; every other value, also the 0 used without a panel,
    // shows the middle one and is not written back.
    const char* name = type == 1 ? RDO_HI : type == 3 ? RDO_SHD : RDO_MID;
    auto* radio = dynamic_cast<cmn::StoppableRadioButton*>(i_mprCmp.getComponent(L(name)));
    radio->stopListener();
    radio->setChecked(true);
    radio->startListener();
    // The button's listener was stopped, so _setDensityAdjustType() is not relied on and the
    // algorithm is chosen here by the same rule.
    if (type == 1)
        i_algCurve = std::make_unique<GummaHighLight>();
    else if (type == 3)
        i_algCurve = std::make_unique<GummaShadow>();
    else
        i_algCurve = std::make_unique<GummaMiddle>();
    i_mprCmp.getComponent(L(VWR_CRV))->update();
}

void ColorDensityComponent::setEnabled(bool enabled)
{
    for (const char* name : {SPI_ADJ, RDO_HI, RDO_MID, RDO_SHD})
        i_mprCmp.getComponent(L(name))->setEnabled(enabled);
}

void ColorDensityComponent::update(QObject* source, const cmn::ComponentEvent&)
{
    // A null source gives a null name, which matches no control and leads to a repaint only.
    const QString name = source != nullptr ? source->objectName() : QString();
    if (name == QLatin1String(SPI_ADJ))
        _setDensity();
    else if (name == QLatin1String(RDO_HI))
        _setDensityAdjustType(1);
    else if (name == QLatin1String(RDO_MID))
        _setDensityAdjustType(2);
    else if (name == QLatin1String(RDO_SHD))
        _setDensityAdjustType(3);
    i_mprCmp.getComponent(L(VWR_CRV))->update();
}

void ColorDensityComponent::_setDensity()
{
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    if (i_oDensity != nullptr)
        i_oDensity->setDensity(i_cdInk, cmn::NumUtil::toInt(spinner->getNumber().toDouble()));
}

void ColorDensityComponent::_setDensityAdjustType(int type)
{
    // The algorithm is replaced even without a panel, so the repaint that follows in update()
    // shows the new shape.
    if (type == 1)
        i_algCurve = std::make_unique<GummaHighLight>();
    else if (type == 3)
        i_algCurve = std::make_unique<GummaShadow>();
    else
        i_algCurve = std::make_unique<GummaMiddle>();
    if (i_oDensity != nullptr)
        i_oDensity->setDensityType(i_cdInk, type);
}

// ------------------------------------------------------------------ contrast

ContrastComponent::ContrastComponent(const QString& name, AbDensityPanel* panel, const QColor& line)
    : AbMappablePanel(name), i_mdtPanel(panel), i_colLine(line)
{
}

ContrastComponent::~ContrastComponent()
{
    if (auto* viewer = dynamic_cast<StrategicViewer*>(i_mprCmp.getComponent(L(VWR_CRV))))
        viewer->clearPainter();
}

void ContrastComponent::_createComponents()
{
    StrategicViewer* viewer = createCurveViewer(VWR_CRV);
    i_paint = std::make_unique<DensityCurvePainter>(this, i_colLine);
    viewer->addPainter(i_paint.get());
    i_mprCmp.addComponent(viewer);
    i_mprCmp.addComponent(createDensitySpinner(L(SPI_ADJ), this));
}

void ContrastComponent::_layoutComponents()
{
    layoutViewerAndSpinner(this, i_mprCmp.getComponent(L(VWR_CRV)), i_mprCmp.getComponent(L(SPI_ADJ)), nullptr);
}

// Builds the lower half of the curve from a power function and the upper half as its mirror image.
// The entries are written up to index 79, so CURVE_SIZE must be at least 80.
QList<qint32> ContrastComponent::contrastCurve(qint32 c)
{
    const double a = 39.5 * c / 50.0;
    // The exponent g is 1 for c = 0, a straight line; c = 25 gives a = 19.75 and g = 2, c = -25
    // gives g = 0.5. Positive contrast thus lowers the values below the middle, negative contrast
    // raises them.
    const double g = a > 0 ? 79.0 / (79.0 - 2.0 * a) : (79.0 + 2.0 * a) / 79.0;
    // This factor turns k * i^g into 39.5 * (i / 39.5)^g, so the power curve meets the straight
    // line at 39.5.
    const double k = std::pow(39.5, 1.0 - g);
    QList<qint32> out(CURVE_SIZE, 0);
    // The 10 and the 5 add one half before the conversion: for c = 25 and i = 20, 400 / 39.5 =
    // 10.13 becomes 10.63.
    for (int i = 0; i <= 38; ++i)
        out[i] = cmn::NumUtil::toInt((k * std::pow(static_cast<double>(i), g) * 10.0 + 5.0) / 10.0);
    out[39] = 39;
    // The curve is point-symmetric about (39, 39): if out[19] is 9, out[59] becomes 69. The lower
    // half must be complete by now.
    for (int j = 1; j <= 39; ++j)
        out[39 + j] = 78 - out[39 - j];
    // Index 79 has no partner in the mirroring, so it is set on its own.
    out[79] = 79;
    return out;
}

std::optional<QList<qint32>> ContrastComponent::getCurve() const
{
    if (i_mdtPanel == nullptr)
        return std::nullopt;
    // The contrast is read from the panel, so _setContrast() has to run before the repaint.
    return contrastCurve(i_mdtPanel->getContrast());
}

void ContrastComponent::setDefault()
{
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    spinner->stopListener();
    spinner->setValue(i_mdtPanel != nullptr ? i_mdtPanel->getContrast() : 0);
    spinner->startListener();
    i_mprCmp.getComponent(L(VWR_CRV))->update();
}

void ContrastComponent::setEnabled(bool enabled)
{
    i_mprCmp.getComponent(L(SPI_ADJ))->setEnabled(enabled);
}

void ContrastComponent::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == QLatin1String(SPI_ADJ))
        _setContrast();
    i_mprCmp.getComponent(L(VWR_CRV))->update();
}

void ContrastComponent::_setContrast()
{
    auto* spinner = dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(SPI_ADJ)));
    if (i_mdtPanel != nullptr)
        i_mdtPanel->setContrast(cmn::NumUtil::toInt(spinner->getNumber().toDouble()));
}

// ------------------------------------------------------------------ painters

void DensityViewerPainter::paint(StrategicViewer* viewer, QPainter& g)
{
    const QSize size = viewer != nullptr ? viewer->size() : QSize();
    _drawBase(g, size);
    _drawValue(g, size);
}

void DensityViewerPainter::_drawBase(QPainter& g, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    g.fillRect(QRect(0, 0, w, h), BASE_COLOR);
    const QPolygon wedge({QPoint(OFFSET, h - OFFSET), QPoint(w - OFFSET, h - OFFSET), QPoint(w - OFFSET, OFFSET)});
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(224, 224, 224));
    g.drawPolygon(wedge);
    g.setPen(OUTLINE_COLOR);
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(wedge);
}

void DensityViewerPainter::_drawValue(QPainter& g, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // VAL_MID shifts the signed density, so that v counts as hundredths of the usable width and
    // height.
    const int v = (i_cmpDensity != nullptr ? i_cmpDensity->getDensity() : 0) + VAL_MID;
    // Multiplying before dividing keeps the integer result: with w = 86 and v = 40, 80 * 40 / 100
    // is 32, while 40 / 100 would be 0.
    const int x = (w - 6) * v / 100 + VAL_OFFSET;
    const int y = h - OFFSET - (h - 6) * v / 100 + 1;
    g.setPen(Qt::NoPen);
    g.setBrush(i_colLine);
    // Width and height grow by the same share, so the tip moves along the slope of the wedge.
    g.drawPolygon(QPolygon({QPoint(VAL_OFFSET, h - OFFSET), QPoint(x, h - OFFSET), QPoint(x, y)}));
}

void DensityCurvePainter::paint(StrategicViewer* viewer, QPainter& g)
{
    // Filling with the window colour wipes the former line; without a viewer there is no size to
    // fill.
    if (viewer != nullptr)
        g.fillRect(QRect(QPoint(0, 0), viewer->size()), viewer->palette().color(QPalette::Window));
    _drawLine(g);
}

} // namespace rip
