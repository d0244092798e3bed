#pragma once

#include "rip/notification/IfMsgPresenter.h"

namespace rip {

// The window program's presenter: a message aimed at a guidance pane becomes a time-stamped
// line "[HH:mm:ss] text" in the kind's colour (the pane takes lines from any thread); any
// other message is a modal box over its component's window (or without parent), and every
// question a modal yes/no box. Boxes are shown on the GUI thread: a worker thread that shows
// one waits there until the operator has answered. A disabled parent is enabled for the time
// of a question, so that questions can be answered during shut-down.
class GuiMsgPresenter final : public IfMsgPresenter
{
public:
    void showMessage(QWidget* component, const QString& text, MsgKind kind, const QString& title) override;
    int showConfirm(QWidget* component, const QString& text, MsgKind kind, const QString& title) override;
};

} // namespace rip
