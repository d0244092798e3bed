#include "rip/ui/StepMenuAdapter.h"

#include "cmn/widgets/NumberFormat.h"
#include "cmn/widgets/NumberSpinner.h"
#include "rip/ui/CheckBoxMenuItemGroupFactory.h"
#include "rip/ui/ComponentFactory.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <cmath>
#include <limits>

namespace rip {

namespace {

// 10^(n-1) for a value whose integer part has n decimal digits; the integer part saturates at
// the largest 64-bit number (19 digits).
double topOf(double value)
{
    const double whole = std::trunc(std::fabs(value));
    const qint64 integer = whole >= 9.2233720368547758e18 ? std::numeric_limits<qint64>::max()
                                                          : static_cast<qint64>(whole);
    return std::pow(10.0, QString::number(integer).size() - 1);
}

} // namespace

StepMenuAdapter::StepMenuAdapter(cmn::NumberSpinner* spinner, IfComponentObserver* observer,
                                 std::function<QList<double>()> steps)
    : QObject(spinner)
    , i2_spiOwner(spinner)
    , i2_obsvCmp(observer)
    , i2_fnSteps(std::move(steps))
{
    QMenu* menu = PopupMenuFactory::getInstance().create(QString::fromLatin1(PMN_STEP));
    menu->setParent(spinner, menu->windowFlags());
    i2_mprMenu.addComponent(menu);
    i2_mprMenu.localize();
    // The step menu replaces the field's own context menu.
    spinner->setContextMenuPolicy(Qt::NoContextMenu);
    spinner->getTextField()->setContextMenuPolicy(Qt::NoContextMenu);
    spinner->installEventFilter(this);
    spinner->getTextField()->installEventFilter(this);
    for (QWidget* child : spinner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != menu && child != spinner->getTextField())
            child->installEventFilter(this);
}

QMenu* StepMenuAdapter::getMenu() const
{
    return i2_mprMenu.get<QMenu>(QString::fromLatin1(PMN_STEP));
}

QStringList StepMenuAdapter::stepTexts(const QList<double>& steps)
{
    const cmn::NumberFormat general = cmn::NumberFormat::general();
    QStringList texts;
    for (double step : steps)
        texts.append(general.format(step));
    return texts;
}

QList<double> StepMenuAdapter::computeSteps(cmn::NumberSpinner* spinner, double cap)
{
    const double minStep = std::pow(10.0, -spinner->getDecimal());
    const double maximum = std::fabs(spinner->getMaximum());
    const double minimum = std::fabs(spinner->getMinimum());
    double top = topOf(maximum > minimum ? maximum : minimum);
    if (cap > 0 && top > cap)
        top = cap;
    if (spinner->getStepSize() < minStep)
        spinner->setStepSize(minStep);
    else if (spinner->getStepSize() > top)
        spinner->setStepSize(top);
    QList<double> steps;
    for (double step = minStep; step <= top; step *= 10.0)
        steps.append(step);
    return steps;
}

void StepMenuAdapter::fillMenu()
{
    QMenu* menu = getMenu();
    if (menu == nullptr || i2_spiOwner.isNull())
        return;
    menu->clear();
    delete i2_grpItems.data();
    const QStringList texts = stepTexts(i2_fnSteps ? i2_fnSteps() : QList<double>());
    QActionGroup* group = CheckBoxMenuItemGroupFactory::getInstance().create(i2_obsvCmp, texts);
    group->setParent(menu);
    i2_grpItems = group;
    const cmn::NumberFormat general = cmn::NumberFormat::general();
    const double step = i2_spiOwner->getStepSize();
    for (QAction* item : group->actions()) {
        const std::optional<double> value = general.parse(item->text());
        if (value && *value == step)
            item->setChecked(true);
        menu->addAction(item);
    }
}

bool StepMenuAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !i2_spiOwner.isNull() && i2_spiOwner->isEnabled()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            fillMenu();
            if (QMenu* menu = getMenu())
                menu->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rip
