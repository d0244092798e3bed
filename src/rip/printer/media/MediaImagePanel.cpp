#include "rip/printer/media/MediaImagePanel.h"

#include "cmn/math/SizeCalc.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/properties/AbPropModel.h"
#include "rip/ui/LengthUnit.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace rip {

MediaImagePanel::MediaImagePanel(const QString& name, AbPrnStat* status, std::shared_ptr<AbPropModel> model)
    : AbMappablePanel(name), i_statPrn(status), i_propModel(std::move(model)),
      i_fntInd(QString::fromLatin1(FONT_NAME_SEL), FONT_PT_SEL), i_mtrxInd(i_fntInd),
      i_dotIndBaseline(i_mtrxInd.leading() + i_mtrxInd.ascent()), i_bInch(LengthUnit::current() == LengthUnit::INCH)
{
    i_fntInd.setStyleHint(QFont::TypeWriter);
    if (i_statPrn != nullptr)
        i_statDisp = std::shared_ptr<const AbPrnStat>(i_statPrn->clone());
}

void MediaImagePanel::forceDisp(std::shared_ptr<const AbPrnStat> status)
{
    i_statDisp = std::move(status);
    QWidget::update();
}

QSize MediaImagePanel::sizeHint() const
{
    return {200, 3 * DOT_AREA_OUTSIDE + 2 * i_mtrxInd.height()};
}

bool MediaImagePanel::isTwinDisplay() const
{
    return i_statDisp && i_statDisp->isStatusReady() && i_propModel &&
           i_propModel->getBoolean(QString::fromLatin1(AbPropModel::A_TWIN_ROLL)) && i_statDisp->getMediaCount() > 1;
}

QList<QPair<int, int>> MediaImagePanel::getRolls(int width) const
{
    const int t = (width - 2 * DOT_AREA_OUTSIDE) / 3;
    if (isTwinDisplay())
        return {{DOT_AREA_OUTSIDE, DOT_AREA_OUTSIDE + t}, {2 * t + DOT_AREA_OUTSIDE, 3 * t + DOT_AREA_OUTSIDE}};
    return {{DOT_AREA_OUTSIDE, width - DOT_AREA_OUTSIDE}};
}

QString MediaImagePanel::_sizeText(qint64 mm) const
{
    if (i_bInch)
        return cmn::SizeCalc::convMmToInchStr(double(mm), 1);
    return QString::number(mm);
}

QList<MediaImagePanel::Stretch> MediaImagePanel::getStretches(int width) const
{
    const int t = (width - 2 * DOT_AREA_OUTSIDE) / 3;
    const int left = DOT_AREA_OUTSIDE;
    const int right = width - DOT_AREA_OUTSIDE;
    if (!isTwinDisplay()) {
        const bool ready = i_statDisp && i_statDisp->isStatusReady();
        return {{left, right, _sizeText(ready ? i_statDisp->getScan() : 0), Qt::blue}};
    }
    const qint64 scan = i_statDisp->getScan();
    const qint64 leftOrg = i_statDisp->getLeftOrg();
    const qint64 rightWidth = i_statDisp->getRigthMediaWidth();
    return {{left, t + left, _sizeText(scan - leftOrg), Qt::blue},
            {t + left, 2 * t + left, _sizeText(leftOrg - rightWidth), Qt::red},
            {2 * t + left, right, _sizeText(rightWidth), Qt::blue}};
}

void MediaImagePanel::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.fillRect(rect(), ColorLiteral::COLOR_AREA_OUTSIDE);
    p.setPen(Qt::black);
    for (const QPair<int, int>& roll : getRolls(w)) {
        p.fillRect(QRect(roll.first, 0, roll.second - roll.first, h), ColorLiteral::COLOR_AREA_INSIDE);
        p.drawRect(roll.first, 0, roll.second - roll.first, h - 1);
    }
    const int y = h - DOT_ARROW_BASE;
    p.drawLine(DOT_AREA_OUTSIDE, y, w - DOT_AREA_OUTSIDE, y);
    p.setFont(i_fntInd);
    for (const Stretch& s : getStretches(w)) {
        for (const auto& [x, inward] : {std::pair{s.from, DOT_ARROW_WIDTH}, std::pair{s.to, -DOT_ARROW_WIDTH}}) {
            p.drawLine(x, y, x + inward, y - DOT_ARROW_HEIGHT);
            p.drawLine(x, y, x + inward, y + DOT_ARROW_HEIGHT);
        }
        p.setPen(s.color);
        const int textWidth = i_mtrxInd.horizontalAdvance(s.text);
        p.drawText((s.from + s.to - textWidth) / 2, i_dotIndBaseline, s.text);
        p.setPen(Qt::black);
    }
    qDrawShadePanel(&p, rect(), palette(), true, 1);
}

} // namespace rip
