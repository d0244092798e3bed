#include "rip/ui/TileNumberPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/TextField.h"
#include "cmn/widgets/WidgetLayout.h"
#include "rip/localize/LiteralLocalizer.h"

#include <QLabel>

namespace rip {

TileNumberPanel::TileNumberPanel(const QPoint& tile, QWidget* parent)
    : TileNumberPanel(3, tile, parent)
{
}

TileNumberPanel::TileNumberPanel(int columns, const QPoint& tile, QWidget* parent)
    : cmn::PassesToolTip<QWidget>(parent)
    , i_txtTimes(new cmn::TextField(columns))
    , i_lblUnit(new QLabel(LiteralLocalizer::getInstance().getString(QStringLiteral("c843"))))
{
    i_txtTimes->setReadOnly(true);
    i_txtTimes->setAlignment(Qt::AlignLeft);
    const QString text = cmn::MessageFormat::format(QStringLiteral("{0,number,##} - {1,number,##}"), tile.x(), tile.y());
    i_txtTimes->setText(text);
    i_txtTimes->setColumns(qMax(1, static_cast<int>(text.size()) - 2));
    cmn::WidgetLayout::fieldAndUnit(this, i_txtTimes, i_lblUnit);
}

QString TileNumberPanel::getText() const
{
    return i_txtTimes->text();
}


} // namespace rip
