#pragma once

#include "rip/job/IfJobMessageSink.h"

namespace rip {

// The message sink of a run without the main window: each message goes through MsgIssue
// (logged, then shown by the installed presenter without a component), quiet information as
// quiet information, warnings as warnings.
class HeadlessJobMessageSink final : public IfJobMessageSink
{
public:
    void showJobMessage(Kind kind, const QString& key, const QVariantList& args,
                        const QString& text) override;
};

} // namespace rip
