#pragma once

namespace rip {

class AbMethodChannel;
class AbMethodRequest;

// Chooses the channel on which a request of a printer runs.
class AbJobChanneler
{
public:
    virtual ~AbJobChanneler() = default;

    // The channel; null for an engine request outside the routing table.
    virtual AbMethodChannel* getChannel(int printerNo, const AbMethodRequest* request) = 0;

protected:
    AbJobChanneler() = default;
};

} // namespace rip
