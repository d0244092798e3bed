#pragma once

#include "rip/properties/XmlInstalled.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace rip {

class IfXmlCutSet;
class IfXmlDeviceAdjust;
class IfXmlDeviceProfile;
class IfXmlHalftoneGroup;
class IfXmlModel;
class IfXmlPlotter;
class PrinterEnv;

// What the documents ask of a printer's devices and the stores above them: its model set and
// cutting plotter, the device profiles of its profile controllers (with the halftone groups of
// the colour method's), its device-adjustment and cut sets, and the cut-line colours of the
// cut-object settings. The documents know these only through this interface and the records of
// XmlDeviceRecords.h; the program (and the test main) installs the stores' answer at start-up
// (DocumentDevices::install()). This base class is the answer of a run without stores: no
// printer, profile or set is known, no name is given.
class IfXmlDevices
{
public:
    virtual ~IfXmlDevices() = default;

    // --- a printer, by its number or its environment
    virtual std::shared_ptr<const IfXmlModel> getModelProperty(int /*printerNo*/) const { return nullptr; }
    // Null for a printer without plotter settings.
    virtual std::shared_ptr<const IfXmlPlotter> getPropPlotter(int /*printerNo*/) const { return nullptr; }
    virtual QString getPrinterName(const PrinterEnv&) const { return QString(); }
    virtual std::shared_ptr<const IfXmlModel> getPropModel(const PrinterEnv&) const { return nullptr; }

    // --- device profiles of a printer, from the profile controller its code, its name or the
    // colour method (0 colour, 1 application separation, 2 RIP separation) picks
    virtual std::shared_ptr<const IfXmlDeviceProfile> getProfileInfo(int /*printerNo*/,
                                                                     const std::optional<qint32>& /*code*/) const
    {
        return nullptr;
    }
    virtual std::shared_ptr<const IfXmlDeviceProfile> getProfileInfo(int /*printerNo*/, const QString& /*name*/) const
    {
        return nullptr;
    }
    // The current code of the profile of that name; none when it is not known.
    virtual std::optional<qint32> getProfileCode(int /*printerNo*/, const QString& /*name*/) const
    {
        return std::nullopt;
    }
    // The name of the profile of that code; null when it is not known.
    virtual QString getProfileName(int /*printerNo*/, const std::optional<qint32>& /*code*/) const { return QString(); }
    virtual bool isProfileExist(int /*printerNo*/, qint32 /*method*/, const QString& /*name*/) const { return false; }
    virtual bool isProfileInstalled(int /*printerNo*/, qint32 /*method*/, const QString& /*name*/) const
    {
        return false;
    }
    virtual bool isCalibrationExist(int /*printerNo*/, qint32 /*method*/, const QString& /*name*/,
                                    const std::optional<qint32>& /*calibrationCode*/) const
    {
        return false;
    }
    // The halftone group of that code, of the colour method's controller (the method's profiles
    // share its groups); null when the printer has none such.
    virtual std::shared_ptr<const IfXmlHalftoneGroup> getHalftoneGroup(int /*printerNo*/, qint32 /*groupCode*/) const
    {
        return nullptr;
    }

    // --- the device-adjustment sets of a printer's store
    virtual bool isExistDeviceAdjust(int /*printerNo*/, const QString& /*name*/) const { return false; }
    // The set of that name when its file exists (the store would make a new one for any other
    // name); null otherwise.
    virtual std::shared_ptr<const IfXmlDeviceAdjust> getDeviceAdjust(int /*printerNo*/, const QString& /*name*/) const
    {
        return nullptr;
    }
    // Null when the printer has no store.
    virtual QString getDefaultDeviceAdjustName(int /*printerNo*/) const { return QString(); }

    // --- cutting
    // The cut set of that name from the printer's store; null when the printer has no store.
    virtual std::shared_ptr<const IfXmlCutSet> getCutSet(int /*printerNo*/, const QString& /*name*/) const
    {
        return nullptr;
    }
    // The cut-line colour names of the cut-object settings, sorted.
    virtual QStringList getCutColorName() const { return {}; }

    // The installed one, or the answer of a run without stores (never null).
    static std::shared_ptr<const IfXmlDevices> get() { return XmlInstalled<IfXmlDevices>::get(); }
    // Installs the stores' answer (null: back to the answer without stores); answers the one
    // installed before.
    static std::shared_ptr<const IfXmlDevices> install(std::shared_ptr<const IfXmlDevices> devices)
    {
        return XmlInstalled<IfXmlDevices>::install(std::move(devices));
    }
};

} // namespace rip
