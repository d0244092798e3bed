#pragma once

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/LiteralLocalizer.h"

namespace infotest {

inline QString L(const char* s) { return QString::fromLatin1(s); }
// The literal text of a key (each key gives a text of its own, defined or not).
inline QString lit(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

class TestProfiles final : public rip::AbDeviceProfileControler {};

// The profile controller of every printer and method; uninstall() takes it away again.
inline void installProfiles(rip::AbDeviceProfileControler& profiles)
{
    rip::ClassUtil::setDeviceProfileControlerSources(
        [&profiles](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
        [&profiles](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
        [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return !c->getProfileName(code).isEmpty(); },
        [](rip::AbDeviceProfileControler* c, const QString& name) { return c->isProfileInstalled(name); });
}
inline void uninstallProfiles()
{
    rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
}

} // namespace infotest
