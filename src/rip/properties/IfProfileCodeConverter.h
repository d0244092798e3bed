#pragma once

namespace rip {

// A document that can bring its stored profile codes in line with the stored profile names
// after loading; true when it changed itself (the loader then saves it again).
class IfProfileCodeConverter {
public:
    virtual ~IfProfileCodeConverter() = default;
    virtual bool convertProfileCode() = 0;
};

} // namespace rip
