#include "rip/dll/EngineBindings.h"

#include "rip/dll/BmfAccess.h"
#include "rip/dll/KivRip.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/PsAnalyze.h"

namespace rip {

void EngineBindings::registerClasses()
{
    NativeBindings::registerBinding(QStringLiteral("PsAnalyze"), &PsAnalyze::initialize, &PsAnalyze::cleaning);
    NativeBindings::registerBinding(QStringLiteral("BmfAccess"), &BmfAccess::initialize, &BmfAccess::cleaning);
    NativeBindings::registerBinding(QStringLiteral("KivRip"), &KivRip::initialize, &KivRip::cleaning);
}

} // namespace rip
