#pragma once

#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/IfDiskStatListener.h"

namespace rip {

// The disk panel: the job drive's use with the space to keep left out: usable = total - keep,
// free' = max(free - keep, 0), the bar (usable - free') / usable (full when nothing is usable),
// the drive label "({0})" with the mount point of the job drive, fixed when the panel is made,
// and free' as a file size.
class DiskStatPanel final : public AbStatPanel, public IfDiskStatListener
{
public:
    static constexpr const char* PNL_NAME = "pn____dsk";
    static constexpr const char* LBL_CAPTION = "lb___c850";
    static const QColor COL_FG;

    // Shows the record at once once built; the main window registers the panel with its monitor.
    DiskStatPanel(const DiskStat& record, const QString& name);
    ~DiskStatPanel() override;

    void capacityStatusChanged(const DiskStatEvent& event) override;

protected:
    Values _values() const override;

private:
    DiskStat i_statDisk;
};

} // namespace rip
