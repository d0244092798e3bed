#pragma once

#include <QString>
#include <QVariantList>

namespace rip {

// Where the job pipeline shows the operator what happens: the main window's guidance line
// (quiet information and warnings, each logged by the window). Every message comes with its
// key, its arguments and its localised text.
//
// Called on worker threads while a job structure holds its lock: an implementation must never
// wait for the GUI thread (it posts the line and returns).
class IfJobMessageSink
{
public:
    enum class Kind { QuietInfo, Warning };

    virtual ~IfJobMessageSink() = default;

    virtual void showJobMessage(Kind kind, const QString& key, const QVariantList& args,
                                const QString& text) = 0;
};

} // namespace rip
