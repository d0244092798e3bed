#pragma once

namespace rip {

// Installs what the lower layers reach of the higher ones through interfaces of their own: the
// base's installation settings and files (IfInstallation: the environment document, the text
// property files, the file operations), the running application (IfApplicationRun: the end,
// the executing jobs, the memory statistics), the XML documents by name (IfXmlFactory), the
// native bindings as followers of the message target (MainWindow); what the documents reach of
// the stores (DocumentStores, DocumentFolders, DocumentDevices); and what the stores reach of
// the road: whether a printer prints (PrnStatIo), the spooling of a hot folder's file
// (HotFolderObserver). ProgramServices::install() calls it at start-up, after
// FoundationServices::install(); each service is looked up when it is used, so nothing is
// created or loaded here. Calling it again changes nothing.
class LayerServices final
{
public:
    LayerServices() = delete;

    static void install();
};

} // namespace rip
