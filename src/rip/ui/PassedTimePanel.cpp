#include "rip/ui/PassedTimePanel.h"

#include "cmn/widgets/FormattedTextField.h"
#include "rip/localize/LiteralLocalizer.h"

#include <QGridLayout>

namespace rip {

PassedTimePanel::PassedTimePanel(int columns, QWidget* parent)
    : AbDurationPanel(columns, parent)
{
    i_lblCaption->setText(LiteralLocalizer::getInstance().getString(QStringLiteral("c002")));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(i_txtTime, 0, 0, Qt::AlignLeft);
    grid->setColumnMinimumWidth(1, 1);
    grid->addWidget(i_lblUnit, 0, 2, Qt::AlignLeft);
    grid->setColumnMinimumWidth(3, 5);
    grid->addWidget(i_lblCaption, 0, 4, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);
}

} // namespace rip
