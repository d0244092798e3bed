#pragma once

namespace rip {

// Installs what a folder of the stores reaches of the folders above it in the same layer
// through interfaces of its own: the raster-preview reader a job's spot names (IfBmfSpots), the
// settings files the host name, the hot folders and the
// port list (IfSettingsStores), the model controller the model list of the profile database
// (IfModelList), the job stores a printer's default condition (the condition stores). LayerServices::install() calls it; each service is looked up when it is used, so
// nothing is created or loaded here. Calling it again changes nothing.
class StoreServices final
{
public:
    StoreServices() = delete;

    static void install();
};

} // namespace rip
