#pragma once

#include <memory>

namespace rip {

class PrinterEnv;

// The number of print-head units of a printer, asked from the profile database with the
// printer's application environment. A printer the database does not know is reported to the
// operator ("EJ1_PRF001_NO_MODEL" with the model name) and counts 0 units.
int countHeadunits(const std::shared_ptr<PrinterEnv>& printer);

} // namespace rip
