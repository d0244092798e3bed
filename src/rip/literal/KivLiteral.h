#pragma once

namespace rip {

// The outside Kiv RIP core: its process image, temporary folder and initialisation-file entry.
class KivLiteral final
{
public:
    KivLiteral() = delete;

    static constexpr const char* PROC_SOFTRIP = "KIVRIP.EXE";
    static constexpr const char* DIR_KIVRIPTEMP = "kivriptemp";
    static constexpr const char* WININI_SECTION = "kivrip";
    static constexpr const char* WININI_LOCATION = "Location";
};

} // namespace rip
