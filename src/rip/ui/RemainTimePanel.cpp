#include "rip/ui/RemainTimePanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/FormattedTextField.h"
#include "rip/localize/LiteralLocalizer.h"

#include <QGridLayout>

namespace rip {

RemainTimePanel::RemainTimePanel(int columns, QWidget* parent)
    : AbDurationPanel(columns, parent)
{
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    i_lblCaption->setText(cmn::MessageFormat::format(QStringLiteral("{0} {1}"), literal.getString(QStringLiteral("c001")),
                                                     literal.getString(QStringLiteral("c000"))));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(i_txtTime, 0, 0, Qt::AlignRight);
    grid->setColumnMinimumWidth(1, 1);
    grid->addWidget(i_lblUnit, 0, 2, Qt::AlignLeft);
    grid->setColumnMinimumWidth(3, 1);
    grid->addWidget(i_lblCaption, 0, 4, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);
}

} // namespace rip
