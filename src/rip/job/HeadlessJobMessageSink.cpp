/*
 * Passes the localised text to MsgIssue on whatever message target exists at that moment; the key
 * and arguments are not used here.
 */
#include "rip/job/HeadlessJobMessageSink.h"

#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"

namespace rip {

void HeadlessJobMessageSink::showJobMessage(Kind kind, const QString& /*key*/,
                                            const QVariantList& /*args*/, const QString& text)
{
    QWidget* const target = MainWindow::getMessageTarget();
    if (kind == Kind::Warning)
        MsgIssue::warning(target, text);
    else
        MsgIssue::quietInfo(target, text);
}

} // namespace rip
