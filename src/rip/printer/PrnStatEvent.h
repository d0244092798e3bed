#pragma once

namespace rip {

class AbPrnStat;
class AbPropPrnSetup;

// One printer status event. Its source is the live status record (status events) or the
// printer's setup set (setup events: the operator changed a setup value); a listener reads
// what it needs from the one that is set.
class PrnStatEvent final {
public:
    explicit PrnStatEvent(AbPrnStat* status) : i_statSource(status) {}
    explicit PrnStatEvent(AbPropPrnSetup* setup) : i_propSource(setup) {}

    // The status record of a status event; null for a setup event.
    AbPrnStat* getStatus() const { return i_statSource; }
    // The setup set of a setup event; null for a status event.
    AbPropPrnSetup* getSetup() const { return i_propSource; }
    // The source, whichever it is.
    const void* getSource() const
    {
        return i_statSource != nullptr ? static_cast<const void*>(i_statSource) : static_cast<const void*>(i_propSource);
    }

private:
    AbPrnStat* i_statSource = nullptr;
    AbPropPrnSetup* i_propSource = nullptr;
};

} // namespace rip
