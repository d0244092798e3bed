#pragma once

#include "rip/notification/SoundIssue.h"

#include <QString>

namespace rip {

// What the sounds reach of the sound settings, which the stores hold. Installed at start-up as
// cmn::Installed<IfSoundSettings> (LayerServices::install()). Until then, and in a run that
// installs none, no sound is played.
class IfSoundSettings
{
public:
    virtual ~IfSoundSettings() = default;

    // Whether sounds are on, and the file of a kind (empty: none). Either may throw when the
    // settings cannot be read.
    virtual bool isSoundNotify() = 0;
    virtual QString getSoundFile(SoundIssue::Kind kind) = 0;
};

} // namespace rip
