/*
 * Passes a radio button's toggles to its listener gate; switching within an exclusive group makes
 * both the old and new button report.
 */
#include "cmn/widgets/StoppableRadioButton.h"

namespace cmn {

StoppableRadioButton::StoppableRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this,
            [this](bool on) { i_lstnrItem_l.dispatch(ComponentEvent::item(this, on, text())); });
}

StoppableRadioButton::StoppableRadioButton(const QIcon& icon, QWidget* parent)
    : StoppableRadioButton(parent)
{
    setIcon(icon);
}

} // namespace cmn
