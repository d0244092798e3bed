#include "rip/dll/EngineBindings.h"

#include "rip/dll/BmfAccess.h"
#include "rip/dll/KivRip.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/PsAnalyze.h"
#include "rip/scanner/ScannerControl.h"

namespace rip {

void EngineBindings::registerClasses()
{
    NativeBindings::registerBinding(QStringLiteral("PsAnalyze"), &PsAnalyze::initialize, &PsAnalyze::cleaning);
    NativeBindings::registerBinding(QStringLiteral("BmfAccess"), &BmfAccess::initialize, &BmfAccess::cleaning);
    NativeBindings::registerBinding(QStringLiteral("KivRip"), &KivRip::initialize, &KivRip::cleaning);
    NativeBindings::registerBinding(QStringLiteral("ScannerControl"), &ScannerControl::initialize, &ScannerControl::cleaning);
}

} // namespace rip
