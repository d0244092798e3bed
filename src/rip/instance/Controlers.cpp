#include "rip/instance/Controlers.h"

namespace rip {

AbModelControler* Controlers::c_ctlrModel = nullptr;

AbModelControler* Controlers::getModelControler()
{
    return c_ctlrModel;
}

void Controlers::setModelControler(AbModelControler* controler)
{
    c_ctlrModel = controler;
}

} // namespace rip
