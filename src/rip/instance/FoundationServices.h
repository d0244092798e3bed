#pragma once

namespace rip {

// Installs what the foundation reaches of the application through interfaces of its own: the
// application log (AppLogger), the warning sound (SoundIssue) and the message texts
// (MsgLocalizer). ProgramServices::install() calls it first thing; each service is looked up
// when it is used, so nothing is created or loaded here. Calling it again changes nothing.
class FoundationServices final
{
public:
    FoundationServices() = delete;

    static void install();
};

} // namespace rip
