#pragma once

namespace rip {

// The explicit registrations of the profile database folder.
class ProfileDbClasses final {
public:
    ProfileDbClasses() = delete;

    // The record classes of the profile caches, for the XML decoder (once; the controllers
    // call it before they read a cache).
    static void registerXmlClasses();

    // Start-up: the record classes, the set-up and release of the profile database binding,
    // and the device-profile controllers of the class factory.
    static void registerClasses();
};

} // namespace rip
