#include "rip/job/HeadlessJobMessageSink.h"

#include "rip/notification/MsgIssue.h"

namespace rip {

void HeadlessJobMessageSink::showJobMessage(Kind kind, const QString& /*key*/,
                                            const QVariantList& /*args*/, const QString& text)
{
    if (kind == Kind::Warning)
        MsgIssue::warning(text);
    else
        MsgIssue::quietInfo(text);
}

} // namespace rip
