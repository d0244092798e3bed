#include "rip/prologue/ProgramServices.h"

#include "rip/instance/FoundationServices.h"
#include "rip/prologue/LayerServices.h"

namespace rip {

void ProgramServices::install()
{
    FoundationServices::install();
    LayerServices::install();
}

} // namespace rip
