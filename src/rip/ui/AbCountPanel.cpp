/*
 * Shows a count as text in a read-only field beside its unit. _setCount formats the number and
 * hands it to _setText, which also fits the field's width.
 */
#include "rip/ui/AbCountPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/TextField.h"
#include "cmn/widgets/WidgetLayout.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

AbCountPanel::AbCountPanel(int columns, const char* unitKey, QWidget* parent)
    : cmn::PassesToolTip<QWidget>(parent)
    , i_txtCount(new cmn::TextField(columns))
    , i_lblUnit(new QLabel(LiteralLocalizer::getInstance().getString(QString::fromLatin1(unitKey))))
{
    i_txtCount->setReadOnly(true);
    i_txtCount->setAlignment(Qt::AlignRight);
    cmn::WidgetLayout::fieldAndUnit(this, i_txtCount, i_lblUnit);
}

void AbCountPanel::_setText(const QString& text)
{
    i_txtCount->setText(text);
    // "3 / 12" has 6 characters and gets 4 columns; "3" would get -1 and is raised to 1.
    i_txtCount->setColumns(qMax(1, static_cast<int>(text.size()) - 2));
}

void AbCountPanel::_setCount(std::optional<qint32> count)
{
    if (!count) {
        i_txtCount->setText(QString());
        i_lblUnit->setText(QString());
        return;
    }
    // The total is read here, so setTotal changes the display only with the next count.
    _setText(i_nmTotal ? cmn::MessageFormat::format(QStringLiteral("{0} / {1}"), *count, *i_nmTotal)
                       : cmn::MessageFormat::format(QStringLiteral("{0}"), *count));
}

void AbCountPanel::clear()
{
    // Unlike an empty count, this keeps the unit label and the field's width.
    i_txtCount->setText(QString());
}

QString AbCountPanel::getText() const
{
    return i_txtCount->text();
}


} // namespace rip
