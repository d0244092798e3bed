#pragma once

namespace rip {

class PrnStatEvent;

// A listener of a printer's status. The controller calls it on the thread that read the
// status (or that changed the setup), while it holds the controller's lock: a listener must
// not block and must hand any widget work to the GUI thread.
class IfPrnStatListener {
public:
    virtual ~IfPrnStatListener() = default;

    // The duplex mode or the duplex scan width changed.
    virtual void DuplexStatusChanged(const PrnStatEvent& event) = 0;
    // An LED-pointer point changed.
    virtual void areaStatusChanged(const PrnStatEvent& event) = 0;
    // Engine state, error code, counters, head gap, printer name or an error-history entry.
    virtual void generalStatusChanged(const PrnStatEvent& event) = 0;
    // A heater temperature or state, or the heater setup.
    virtual void heaterStatusChanged(const PrnStatEvent& event) = 0;
    // The fill count, an inkset, an ink slot, or the ink setup.
    virtual void inkStatusChanged(const PrnStatEvent& event) = 0;
    // The media values, or the media setup.
    virtual void mediaStatusChanged(const PrnStatEvent& event) = 0;
    // An identity or version text.
    virtual void versionStatusChanged(const PrnStatEvent& event) = 0;

protected:
    IfPrnStatListener() = default;
};

} // namespace rip
