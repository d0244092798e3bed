#pragma once

namespace cmn {

// The operator's notification sounds as foundation code reaches them. The application installs
// its sounds at start-up (cmn::Installed<IfNoticeSound>); without them nothing is played.
class IfNoticeSound
{
public:
    virtual ~IfNoticeSound() = default;

    // The sound of a refused action or a warning; never blocks and never fails the caller.
    virtual void warning() = 0;

    // warning() of the installed sounds; nothing when none are installed.
    static void playWarning();
};

} // namespace cmn
