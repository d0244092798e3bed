#include "cmn/audio/IfNoticeSound.h"

#include "cmn/lang/Installed.h"

namespace cmn {

void IfNoticeSound::playWarning()
{
    if (const std::shared_ptr<IfNoticeSound> sound = Installed<IfNoticeSound>::get())
        sound->warning();
}

} // namespace cmn
