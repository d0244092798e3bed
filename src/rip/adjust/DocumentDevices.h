#pragma once

namespace rip {

// Installs the stores' answer to what the documents ask of a printer's devices (IfXmlDevices):
// the model set and plotter settings of the model controller's printers, the device profiles and
// halftone groups of their profile controllers, the sets of their device-adjustment and cut
// stores, and the cut-object settings' cut-line colours. The program, the demo maker and the test
// main install it at start-up (LayerServices::install()); binding the printers installs it again
// for runs without those mains. Everything is looked up when a document asks, so nothing is made
// or loaded here. Calling it again changes nothing.
class DocumentDevices final
{
public:
    DocumentDevices() = delete;

    static void install();
};

} // namespace rip
