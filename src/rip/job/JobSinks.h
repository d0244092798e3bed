#pragma once

#include "rip/job/IfJobMessageSink.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace rip {

class IfJobListSink;

// The two seams through which the job pipeline reaches the windows: the message sink (the
// main window's guidance line) and the job-list sink (job list, execution lists, progress
// panels). The main window installs its own at start-up; until then, and in headless runs,
// the headless ones serve (HeadlessJobMessageSink, HeadlessJobList).
class JobSinks final
{
public:
    JobSinks() = delete;

    // Install a sink; null restores the headless one. Returns the one installed before.
    static std::shared_ptr<IfJobMessageSink> setMessageSink(std::shared_ptr<IfJobMessageSink> sink);
    static std::shared_ptr<IfJobListSink> setJobListSink(std::shared_ptr<IfJobListSink> sink);
    static std::shared_ptr<IfJobMessageSink> getMessageSink();
    static std::shared_ptr<IfJobListSink> getJobListSink();

    // The message of the key (Message bundle) with its arguments, to the message sink.
    static void showQuietInfo(const QString& key, const QVariantList& args = {});
    static void showWarning(const QString& key, const QVariantList& args = {});

private:
    static void _show(IfJobMessageSink::Kind kind, const QString& key, const QVariantList& args);
};

} // namespace rip
