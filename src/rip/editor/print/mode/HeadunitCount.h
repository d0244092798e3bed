#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace rip {

class PrinterEnv;

// The number of print-head units of a printer, asked from the profile database with the
// printer's application environment. A printer the database does not know is reported to the
// operator ("EJ1_PRF001_NO_MODEL" with the model name) and counts 0 units.
int countHeadunits(const std::shared_ptr<PrinterEnv>& printer);

// Where the count comes from: none for a printer the source does not know. Null restores the
// profile database.
using HeadunitCounter = std::function<std::optional<int>(const PrinterEnv& printer)>;
void setHeadunitCounter(HeadunitCounter counter);

} // namespace rip
