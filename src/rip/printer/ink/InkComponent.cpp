/*
 * Paints one ink line and works out what it shows. The colour is looked up again on every paint
 * and every colour query, because the shared colour table can change without the line being told.
 * The setters store the new state and request a repaint. The getters and paintEvent share the same
 * calculations, so a query gives the values that a paint would use.
 */
#include "rip/printer/ink/InkComponent.h"

#include "rip/db/DbRecords.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/InkStat.h"
#include "rip/properties/AbPropModel.h"

#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace rip {

namespace {

QString noneText()
{
    return LiteralLocalizer::getInstance().getString(QString::fromLatin1(InkComponent::INK_NONE));
}

// An empty label counts as not numeric and gets the cell width of a letter.
bool isDigitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

InkComponent::InkComponent(const QString& label, std::unique_ptr<InkStat> status, std::shared_ptr<DbRecords> colors,
                           int colorIndex, std::shared_ptr<AbPropModel> model, int slotCount)
    : i_sNumData(label), i_inkStat(std::move(status)), i_rcrdsColor(std::move(colors)), i_idxInk(colorIndex),
      i_propModel(std::move(model)), i_nSlots(slotCount)
{
    setFixedHeight(HEIGHT);
    _workOutColor();
}

InkComponent::~InkComponent() = default;

void InkComponent::setInkRemain(bool show)
{
    i_bInkRemain = show;
    QWidget::update();
}

void InkComponent::setInkStat(std::unique_ptr<InkStat> status)
{
    i_inkStat = std::move(status);
    QWidget::update();
}

QSize InkComponent::sizeHint() const
{
    return {300, HEIGHT};
}

QSize InkComponent::minimumSizeHint() const
{
    return {100, HEIGHT};
}

InkComponent::Geometry InkComponent::getGeometry(int width) const
{
    const QFontMetrics metrics(font());
    Geometry g;
    const int inner = width - 1;
    // A numeric label reserves room for the highest slot number rather than its own, so that with
    // the same font the cells of slots 1 and 12 line up.
    g.width[0] = (isDigitsOnly(i_sNumData) ? metrics.horizontalAdvance(QString::number(i_nSlots))
                                           : metrics.horizontalAdvance(QLatin1Char('W'))) +
                 4;
    g.width[3] = metrics.horizontalAdvance(QStringLiteral("100%")) + 4;
    const int rest = std::max(0, inner - g.width[0] - g.width[3]);
    // The bar's share is rounded down and the name cell takes what is left, so no pixel is lost: a
    // rest of 239 gives 167 for the bar and 72 for the name.
    g.width[2] = int(rest * 0.7);
    g.width[1] = rest - g.width[2];
    int x = 0;
    for (int i = 0; i < 4; ++i) {
        g.x[i] = x;
        x += g.width[i];
    }
    return g;
}

void InkComponent::_workOutColor()
{
    // The chip's colour goes first; the table is not consulted even if it has an entry for this
    // ink.
    if (i_inkStat && i_inkStat->isIcCartridge()) {
        i_iColorCode = i_inkStat->getInkColor();
        i_sColorName = ColorLiteral::getColorName(i_iColorCode);
        return;
    }
    // The page may have emptied the table, so the index is checked against its present size on
    // each call.
    if (i_rcrdsColor && i_idxInk >= 0 && i_idxInk < i_rcrdsColor->size()) {
        try {
            const DbRecord& record = i_rcrdsColor->getRecord(i_idxInk);
            // If the name is read but the code throws, the name already stored is replaced by the
            // none text below, so name and code stay a pair.
            i_sColorName = record.getString(QString::fromLatin1(COL_INK_COLOR_NAME));
            i_iColorCode = record.getInteger(QString::fromLatin1(COL_INK_COLOR_CODE));
            return;
        } catch (const std::exception&) {
            // A row without its colour counts as no colour.
        }
    }
    i_sColorName = noneText();
    i_iColorCode = COLOR_CODE_NONE;
}

QString InkComponent::getColorName() const
{
    // The name and code fields are a cache, refreshed here even from a const query.
    const_cast<InkComponent*>(this)->_workOutColor();
    return i_sColorName;
}

qint32 InkComponent::getColorCode() const
{
    const_cast<InkComponent*>(this)->_workOutColor();
    return i_iColorCode;
}

qint32 InkComponent::getPercent() const
{
    // A hidden amount gives 0 and not a negative value, so the line still shows "0%", without a
    // bar.
    if (!i_bInkRemain)
        return 0;
    return i_inkStat ? i_inkStat->getPctRemain() : 0;
}

QColor InkComponent::getColorNameColor() const
{
    // The test compares the displayed text, so it depends on the none text being the same
    // localized string in both places.
    if (getColorName() == noneText())
        return COLOR_STR_NG;
    // 1 % and less, negative values included, give the low colour.
    return getPercent() > 1 ? COLOR_STR_OK : COLOR_STR_LOW;
}

int InkComponent::getBarWidth(int width) const
{
    const qint32 percent = getPercent();
    if (percent < 0)
        return 0;
    // Rounds to the nearest pixel: 50 % of a 167 pixel cell is 83.5 and gives 84.
    return std::max(0, int(std::lround(percent * getGeometry(width).width[2] / 100.0)));
}

int InkComponent::_baseline() const
{
    const QFontMetrics metrics(font());
    // Centres the text height in the line: an ascent of 11 and a descent of 3 leave 2 spare
    // pixels, so the baseline is at 12.
    return metrics.ascent() + (HEIGHT - metrics.ascent() - metrics.descent()) / 2;
}

void InkComponent::paintEvent(QPaintEvent*)
{
    _workOutColor();
    const int w = width();
    const Geometry g = getGeometry(w);
    const int baseline = _baseline();
    const QFontMetrics metrics(font());
    QPainter p(this);
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRect(g.x[i], 0, g.width[i], HEIGHT), COLOR_BACK);
        p.setPen(COLOR_RECT);
        // QPainter draws an outline one pixel wider and higher than the given size, hence the - 1
        // to stay inside the cell.
        p.drawRect(g.x[i], 0, g.width[i] - 1, HEIGHT - 1);
    }
    p.setPen(COLOR_FORE);
    p.drawText(g.x[0] + (g.width[0] - metrics.horizontalAdvance(i_sNumData)) / 2, baseline, i_sNumData);
    const qint32 percent = getPercent();
    p.save();
    // The clip keeps a long colour name out of the bar cell; restore lifts it again for the cells
    // that follow.
    p.setClipRect(QRect(g.x[1], 0, g.width[1], HEIGHT));
    p.setPen(getColorNameColor());
    p.drawText(g.x[1] + 2, baseline, i_sColorName);
    p.restore();
    if (percent >= 0) {
        const int bar = getBarWidth(w);
        if (bar > 0) {
            const QColor ink = ColorLiteral::getInkColor(i_iColorCode);
            QPalette palette;
            palette.setColor(QPalette::Button, ink);
            palette.setColor(QPalette::Light, ink.lighter(150));
            palette.setColor(QPalette::Dark, ink.darker(150));
            qDrawShadePanel(&p, g.x[2] + 1, 1, bar, HEIGHT - 2, palette, false, 1, nullptr);
            // Fills the inside of the one pixel bevel; a bar of 1 or 2 pixels has no inside and
            // shows the bevel alone.
            p.fillRect(QRect(g.x[2] + 2, 2, std::max(0, bar - 2), HEIGHT - 4), ink);
        }
        const QString text = QString::number(percent) + QLatin1Char('%');
        p.setPen(COLOR_STR_VAL);
        p.drawText(g.x[3] + (g.width[3] - metrics.horizontalAdvance(text)) / 2, baseline, text);
    }
    p.setPen(COLOR_RECT);
    p.drawRect(0, 0, w - 1, height() - 1);
}

} // namespace rip
