#pragma once

namespace rip {

// Files of the operating system's PostScript printer driver.
class PscriptLiteral final
{
public:
    PscriptLiteral() = delete;

    static constexpr const char* FNAME_PSCRIPT_DRIVER = "PSCRIPT5.dll";
    static constexpr const char* FNAME_PSCRIPT_CONFIG = "PS5UI.dll";
    static constexpr const char* FNAME_PSCRIPT_HELP = "PSCRIPT.hlp";
};

} // namespace rip
