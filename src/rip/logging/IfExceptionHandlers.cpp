#include "rip/logging/IfExceptionHandlers.h"

#include "cmn/exception/StderrExceptionHandler.h"
#include "cmn/lang/Installed.h"

namespace rip {

cmn::AbExceptionHandler& IfExceptionHandlers::simple()
{
    const std::shared_ptr<IfExceptionHandlers> handlers = cmn::Installed<IfExceptionHandlers>::get();
    return handlers ? handlers->getSimpleHandler() : cmn::StderrExceptionHandler::getInstance();
}

cmn::AbExceptionHandler& IfExceptionHandlers::ignore()
{
    const std::shared_ptr<IfExceptionHandlers> handlers = cmn::Installed<IfExceptionHandlers>::get();
    return handlers ? handlers->getIgnoreHandler() : cmn::StderrExceptionHandler::getInstance();
}

cmn::AbExceptionHandler& IfExceptionHandlers::localize()
{
    const std::shared_ptr<IfExceptionHandlers> handlers = cmn::Installed<IfExceptionHandlers>::get();
    return handlers ? handlers->getLocalizeHandler() : cmn::StderrExceptionHandler::getInstance();
}

} // namespace rip
