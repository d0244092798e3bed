#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace rip {

class JobDir;
class LayoutDir;

// The job controller's start methods as the run commands reach them: by the method's name,
// with the job folder (null for the layout starts), the layout folder (null for a
// printer-data file) and the copies (ignored by the RIP-only starts).
class JobRunStarter final
{
public:
    JobRunStarter() = delete;

    using Job = std::shared_ptr<JobDir>;
    using Layout = std::shared_ptr<LayoutDir>;
    using Recorder = std::function<bool(const QString& method, const Job& job, const Layout& layout, int copies)>;

    // Calls the controller's start method of that name and answers its result; an unknown
    // name answers false.
    static bool start(const char* method, const Job& job, const Layout& layout, int copies);

    // Tests take the starts instead of the controller; an empty recorder restores it.
    static void setRecorder(Recorder recorder);
};

} // namespace rip
