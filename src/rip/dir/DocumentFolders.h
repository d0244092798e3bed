#pragma once

namespace rip {

// Installs the stores' answer to what the locations ask of their layout and job folders
// (IfXmlFolders): the folders' own paths, printers and documents, a job's input file, spot
// colours and the saving of its edit document, a layout's job folder looked up in the
// directory controller of the layout's method, and the special inks the model set and device
// profile of the layout's printer compose. The program, the demo maker and the test main
// install it at start-up (LayerServices::install()). Calling it again changes nothing.
class DocumentFolders final
{
public:
    DocumentFolders() = delete;

    static void install();
};

} // namespace rip
