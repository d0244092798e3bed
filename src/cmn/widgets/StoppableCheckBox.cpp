/*
 * Passes a check box's toggles to its listener gate as item events carrying the new state and the
 * text.
 */
#include "cmn/widgets/StoppableCheckBox.h"

namespace cmn {

StoppableCheckBox::StoppableCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this,
            [this](bool on) { i_lstnrSel_l.dispatch(ComponentEvent::item(this, on, text())); });
}

StoppableCheckBox::StoppableCheckBox(const QIcon& icon, QWidget* parent)
    : StoppableCheckBox(parent)
{
    setIcon(icon);
}

void StoppableCheckBox::setCheckedQuietly(bool checked)
{
    // A gate that was already stopped stays stopped afterwards, so a surrounding stop is not
    // undone.
    const bool started = i_lstnrSel_l.isStarted();
    i_lstnrSel_l.stop();
    setChecked(checked);
    if (started)
        i_lstnrSel_l.start();
}

} // namespace cmn
