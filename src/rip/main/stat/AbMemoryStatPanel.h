#pragma once

#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/IfMemStatListener.h"

namespace rip {

// The frame of the two memory panels, which show one pair of figures of the memory sample: the
// bar (total - available) / total, the value "({0})" with the total and the available part as
// memory sizes. A subclass names its pair and passes on the changes of its kind to
// _takeSample(); changes of the other kind are not shown.
class AbMemoryStatPanel : public AbStatPanel, public IfMemStatListener
{
public:
    ~AbMemoryStatPanel() override;

    void physicalStatusChanged(const MemStatEvent&) override {}
    void virtualStatusChanged(const MemStatEvent&) override {}

protected:
    // A figure of the sample in bytes.
    using Figure = qint64 (MemStat::*)() const;

    // Shows the record at once once built; the main window registers the panel with its monitor.
    AbMemoryStatPanel(const MemStat& record, const QString& name, const char* captionName, const QColor& barColor,
                      Figure total, Figure available);

    // Copies the event's sample and shows it.
    void _takeSample(const MemStatEvent& event) { _takeStatus(i_statMem, event.getSource()); }
    Values _values() const override;

private:
    MemStat i_statMem;
    Figure i_fnTotal;
    Figure i_fnAvail;
};

} // namespace rip
