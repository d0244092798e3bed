#pragma once

#include "rip/job/IfJobMessageSink.h"

namespace rip {

// The job pipeline's own message sink: each message goes through MsgIssue on the message
// target (MainWindow::getMessageTarget: the main window's guidance pane once it exists, a line
// and never a box that holds the pipeline's thread; without a window the installed presenter
// shows it without a component), quiet information as quiet information, warnings as warnings.
class HeadlessJobMessageSink final : public IfJobMessageSink
{
public:
    void showJobMessage(Kind kind, const QString& key, const QVariantList& args,
                        const QString& text) override;
};

} // namespace rip
