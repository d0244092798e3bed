#include "rip/main/stat/AbStatPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/util/GuiThread.h"
#include "rip/ui/ShellLayout.h"
#include "rip/unit/UnitUtil.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

namespace rip {

const QColor AbStatPanel::COL_BG(170, 170, 255);

AbStatPanel::AbStatPanel(const QString& name, const char* captionName, const QColor& barColor, bool hasFree,
                         const char* valueName)
    : AbMappablePanel(name)
    , i_szCaption(captionName)
    , i_szValue(valueName)
    , i_colBar(barColor)
    , i_bHasFree(hasFree)
{
}

int AbStatPanel::percentOf(double part, double whole)
{
    if (!(whole > 0.0))
        return 0;
    const double v = part / whole * 100.0 + 0.5;
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(v);
}

AbStatPanel::Values AbStatPanel::memoryValues(qint64 total, qint64 free)
{
    Values values;
    values.percent = percentOf(static_cast<double>(total - free), static_cast<double>(total));
    values.value = cmn::MessageFormat::format(QStringLiteral("({0})"), UnitUtil::getMemSizeString(static_cast<double>(total)));
    values.free = UnitUtil::getMemSizeString(static_cast<double>(free));
    return values;
}

void AbStatPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    i_lblCaption = labels.create(QString::fromLatin1(i_szCaption));
    i_lblValue = labels.create(QString::fromLatin1(i_szValue));
    i_prbBar = ProgressBarFactory::getInstance().create(QString::fromLatin1(PRB_BAR), i_colBar);
    i_prbBar->setTextVisible(true);
    i_prbBar->setFormat(QStringLiteral("%p%"));
    i_prbBar->setAlignment(Qt::AlignCenter);
    QPalette palette = i_prbBar->palette();
    palette.setColor(QPalette::Base, COL_BG);
    palette.setColor(QPalette::Window, COL_BG);
    i_prbBar->setPalette(palette);
    i_mprCmp.addComponent(i_lblCaption);
    i_mprCmp.addComponent(i_lblValue);
    i_mprCmp.addComponent(i_prbBar);
    if (i_bHasFree) {
        i_lblFree = labels.create(QString::fromLatin1(LBL_FREE));
        i_lblClose = labels.create(QString::fromLatin1(LBL_CLOSE));
        i_mprCmp.addComponent(i_lblFree);
        i_mprCmp.addComponent(i_lblClose);
    }
}

void AbStatPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    const Qt::Alignment west = Qt::AlignLeft | Qt::AlignVCenter;
    ShellLayout::addCell(grid, i_lblCaption, 0, 0, QMargins(1, 1, 0, 1), west, ShellLayout::NONE);
    ShellLayout::addCell(grid, i_lblValue, 0, 1, QMargins(2, 1, 0, 1), west, ShellLayout::NONE);
    ShellLayout::addCell(grid, i_prbBar, 0, 2, QMargins(5, 1, 0, 1), west, ShellLayout::HORIZONTAL);
    grid->setColumnStretch(2, 1);
    if (i_bHasFree) {
        ShellLayout::addCell(grid, i_lblFree, 0, 3, QMargins(5, 1, 0, 1), west, ShellLayout::NONE);
        ShellLayout::addCell(grid, i_lblClose, 0, 4, QMargins(3, 1, 1, 1), west, ShellLayout::NONE);
    }
    _show();
}

void AbStatPanel::_dispStatus()
{
    cmn::GuiThread::invoke(this, [this] { _show(); });
}

void AbStatPanel::_show()
{
    if (i_prbBar == nullptr)
        return;
    Values values;
    {
        QMutexLocker guard(&i_lockStat);
        values = _values();
    }
    i_prbBar->setValue(qBound(0, values.percent, 100));
    i_lblValue->setText(values.value);
    if (i_lblFree)
        i_lblFree->setText(values.free);
}

int AbStatPanel::getPercent() const
{
    return i_prbBar ? i_prbBar->value() : 0;
}

QString AbStatPanel::getValueText() const
{
    return i_lblValue ? i_lblValue->text() : QString();
}

QString AbStatPanel::getFreeText() const
{
    return i_lblFree ? i_lblFree->text() : QString();
}

} // namespace rip
