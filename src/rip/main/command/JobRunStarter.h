#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace rip {

class JobDir;
class LayoutDir;

// The job controller's start methods as the commands reach them: the run commands by the
// method's name, with the job folder (null for the layout starts), the layout folder (null for
// a printer-data file) and the copies (ignored by the RIP-only starts); the file opening by
// the intake of one file.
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

    // The controller's intake of one input file (startSpool), and the recorder tests put in
    // its place (an empty one restores the controller).
    using SpoolRecorder = std::function<bool(int printerNo, const QString& path, int method, const QString& condition,
                                             bool forceCopy)>;
    static bool startSpool(int printerNo, const QString& path, int method, const QString& condition, bool forceCopy);
    static void setSpoolRecorder(SpoolRecorder recorder);
};

} // namespace rip
