#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace rip {

class PropHotFolder;

// What the settings files reach of the stores above them in their layer: the computer's host
// name (the statistics), the printer-data hot folder (the hot folders) and the device paths of
// a USB 2.0 printer (the port controllers). Installed at start-up as
// cmn::Installed<IfSettingsStores> (StoreServices::install()). Until then, and in a run that
// installs none, the host name is empty, there is no hot folder and no port list.
class IfSettingsStores
{
public:
    virtual ~IfSettingsStores() = default;

    // The computer's host name.
    virtual QString getHostName() = 0;
    // The settings of a hot folder by number; null when the hot folders have none.
    virtual std::shared_ptr<PropHotFolder> getHotFolder(qint32 hotNo) = 0;
    // The plot (or status) device path of the USB 2.0 printer of that name, from the port list
    // refreshed for it; absent when the list could not be refreshed.
    virtual std::optional<QString> getUsb2DevicePath(const QString& printerName, bool plot) = 0;
};

} // namespace rip
