#pragma once

namespace rip {

// Installs the stores' answers to what the job documents ask (IfXmlStores): the input profiles
// of the profile database, the adjustment-set stores of each printer and the version settings;
// and the file operations of their save and load (IfXmlFiles), with the operator's retries; and
// registers the environment document with the classes a file may name. The program, the demo
// maker and the test main call it first thing, after the foundation's services, so that the
// environment document is loaded with them; binding the printers installs it again for runs
// without those mains. The stores are looked up when a document asks, so nothing is made or
// loaded here. Calling it again changes nothing.
class DocumentStores final
{
public:
    DocumentStores() = delete;

    static void install();
};

} // namespace rip
