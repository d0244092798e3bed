#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace rip {

// What the information windows reach of the main window: the job its active job table selects
// first. The shell installs it at start-up as cmn::Installed<IfJobSelection>
// (MainCommandRegistry::registerShellClasses()); without one no job is selected.
class IfJobSelection
{
public:
    virtual ~IfJobSelection() = default;

    // The method and the job folder name of the first selected row; absent when no row is
    // selected.
    virtual std::optional<std::pair<qint32, QString>> getSelectedJob() const = 0;
};

} // namespace rip
