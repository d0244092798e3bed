#pragma once

namespace rip {

// Registers with XmlClassRegistry the layout, printer-data file, spool information, print and edit
// parameter documents, the RIP result and the two print area documents, the job and tile
// placements and the toolkit's point and size records they store. Called once from the application's class registration (and by tests); calling it again
// does nothing.
class JobDocumentClasses final {
public:
    JobDocumentClasses() = delete;
    static void registerClasses();
};

} // namespace rip
