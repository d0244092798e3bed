#pragma once

#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/IfHeapStatListener.h"

namespace rip {

// The heap panel: the bar (total - free) / total, the value "({0})" with the total and the free
// heap, both as memory sizes.
class HeapStatPanel final : public AbStatPanel, public IfHeapStatListener
{
public:
    static constexpr const char* PNL_NAME = "pn____hep";
    static constexpr const char* LBL_CAPTION = "lb___c851";
    static const QColor COL_FG;

    // Shows the record at once once built; the main window registers the panel with its monitor.
    HeapStatPanel(const HeapStat& record, const QString& name);
    ~HeapStatPanel() override;

    void capacityStatusChanged(const HeapStatEvent& event) override;

protected:
    Values _values() const override;

private:
    HeapStat i_statHeap;
};

} // namespace rip
