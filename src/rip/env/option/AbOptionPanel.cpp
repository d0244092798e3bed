#include "rip/env/option/AbOptionPanel.h"

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/NumberSpinner.h"
#include "rip/ui/ShellLayout.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

AbOptionPanel::AbOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbTabablePanel(name, tab), i_mdtrRoot(dialog)
{
}

void AbOptionPanel::_buildPanel()
{
    AbTabablePanel::_buildPanel();
    i_mprCmp.localize();
}

void AbOptionPanel::forceDisp()
{
    if (i_propEnv != nullptr)
        _dispProperty();
}

QGridLayout* AbOptionPanel::_addGroup(const char* titleName, QWidget** groupOut)
{
    if (i_grdPage == nullptr) {
        i_grdPage = new QGridLayout(this);
        i_grdPage->setContentsMargins(3, 3, 3, 3);
    }
    auto* group = new QWidget(this);
    ShellLayout::setLoweredBevel(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    if (titleName != nullptr) {
        QLabel* title = LabelFactory::getInstance().create(QString::fromLatin1(titleName));
        i_mprCmp.addComponent(title);
        grid->addWidget(title, 0, 0, 1, 4);
    }
    i_grdPage->addWidget(group, i_nmRow++, 0);
    if (groupOut != nullptr)
        *groupOut = group;
    return grid;
}

cmn::NumberSpinner* AbOptionPanel::_createSpinner(const char* name, int columns, double minimum, double maximum)
{
    cmn::NumberSpinner* spinner = NumberSpinnerFactory::getInstance().create(QString::fromLatin1(name), this, 0, columns);
    const Quiet quiet{spinner};
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
    i_mprCmp.addComponent(spinner);
    return spinner;
}

QWidget* AbOptionPanel::_labelledSlider(QWidget* slider, int minimum, int maximum,
                                        const QList<QPair<int, QString>>& labels)
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    constexpr int COLUMNS = 100;
    grid->addWidget(slider, 0, 0, 1, COLUMNS + 1);
    const int span = qMax(1, maximum - minimum);
    for (const auto& [value, text] : labels) {
        const int at = (value - minimum) * COLUMNS / span;
        Qt::Alignment align = Qt::AlignHCenter;
        if (at <= 0)
            align = Qt::AlignLeft;
        else if (at >= COLUMNS)
            align = Qt::AlignRight;
        auto* label = new QLabel(text, box);
        const int first = qBound(0, align == Qt::AlignRight ? COLUMNS - 20 : (align == Qt::AlignLeft ? 0 : at - 10), COLUMNS);
        grid->addWidget(label, 1, first, 1, 21, align);
    }
    for (int c = 0; c <= COLUMNS; ++c)
        grid->setColumnStretch(c, 1);
    return box;
}

void AbOptionPanel::_finishLayout()
{
    if (i_grdPage == nullptr)
        i_grdPage = new QGridLayout(this);
    i_grdPage->setRowStretch(i_nmRow, 1);
}

AbOptionPanel::Quiet::Quiet(std::initializer_list<cmn::IfStoppableListener*> widgets)
{
    for (cmn::IfStoppableListener* w : widgets)
        if (w != nullptr) {
            w->stopListener();
            i_lsnr_l.append(w);
        }
}

AbOptionPanel::Quiet::~Quiet()
{
    for (cmn::IfStoppableListener* w : i_lsnr_l)
        w->startListener();
}

} // namespace rip
