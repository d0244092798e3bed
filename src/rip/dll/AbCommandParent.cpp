/*
 * Sets up a command binding for one run and makes its printer the target of its messages.
 */
#include "rip/dll/AbCommandParent.h"

#include "cmn/logging/Logger.h"
#include "rip/model/PrinterEnv.h"

namespace rip {

AbCommandParent::AbCommandParent(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
                                 std::shared_ptr<const PrinterEnv> printer)
    : i_envPrn(printer), i_printer(std::move(printer))
{
    i_sJobDir = folder;
    i_sJobWorkDir = workFolder;
    i_oLogger = std::move(logger);
    // The pointer stays valid because i_printer lives inside this non-copyable object.
    setTarget(&i_printer);
}

} // namespace rip
