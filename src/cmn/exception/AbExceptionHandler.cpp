#include "cmn/exception/AbExceptionHandler.h"

namespace cmn {

void AbExceptionHandler::exceptionThrown(std::exception_ptr e)
{
    (void)handleException(e);
}

} // namespace cmn
