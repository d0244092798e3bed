/*
 * Turns milliseconds into a number with a fitting unit. setTime asks shownOf for the value, its
 * decimals and a unit index, then sets the field and label from them; the index points into the
 * unit texts read by the constructor.
 */
#include "rip/ui/AbDurationPanel.h"

#include "cmn/widgets/FormattedTextField.h"
#include "cmn/widgets/GuiUtil.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

AbDurationPanel::AbDurationPanel(int columns, QWidget* parent)
    : cmn::PassesToolTip<QWidget>(parent)
    , i_txtTime(new cmn::FormattedTextField(this))
    , i_lblUnit(new QLabel(this))
    , i_lblCaption(new QLabel(this))
{
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    // The order must match Shown::unit: seconds, minutes, hours.
    i_sUnit_a = {literal.getString(QStringLiteral("u053")), literal.getString(QStringLiteral("u052")),
                 literal.getString(QStringLiteral("u051"))};
    i_txtTime->setReadOnly(true);
    i_txtTime->setAlignment(Qt::AlignRight);
    i_txtTime->setColumns(columns);
    i_txtTime->getFormat().setFractionDigits(0);
    // clear reads the unit list, so it has to come after the list is filled.
    clear();
}

AbDurationPanel::Shown AbDurationPanel::shownOf(qint64 milliseconds)
{
    const float t = static_cast<float>(milliseconds);
    // The casts cut off and do not round: 59999 ms shows 59 seconds, 90000 ms shows 1 minute.
    // 5400000 ms gives 1.5 hours.
    const int seconds = static_cast<int>(t / 1000.0f);
    const int minutes = static_cast<int>(t / 60.0f / 1000.0f);
    const float hours = t / 60.0f / 60.0f / 1000.0f;
    // Negative durations also end here and are shown in seconds.
    if (minutes <= 0)
        return {static_cast<double>(seconds), 0, 0};
    if (hours < 1.0f)
        return {static_cast<double>(minutes), 0, 1};
    return {static_cast<double>(hours), 1, 2};
}

void AbDurationPanel::setTime(qint64 milliseconds)
{
    const Shown shown = shownOf(milliseconds);
    i_txtTime->getFormat().setFractionDigits(shown.fraction);
    i_txtTime->setValue(shown.value);
    i_lblUnit->setText(i_sUnit_a.at(shown.unit));
}

void AbDurationPanel::setTime(std::optional<qint64> milliseconds)
{
    if (milliseconds) {
        // The unwrapped value selects the qint64 overload, so this does not call itself.
        setTime(*milliseconds);
        return;
    }
    i_txtTime->setValue(std::nullopt);
    i_lblUnit->setText(QString());
}

void AbDurationPanel::clear()
{
    i_txtTime->setValue(std::nullopt);
    i_lblUnit->setText(i_sUnit_a.at(1));
}

QString AbDurationPanel::getText() const
{
    return i_txtTime->text();
}


} // namespace rip
