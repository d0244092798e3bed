#pragma once

#include <QString>
#include <QStringList>

namespace tovra {

class ModelControler;

// Fills a laid-out installation (folders, bundles, profile database and programs in place;
// scripts/make-demo.sh lays it out) with what a first start needs: the registry entry
// ("InstallDir" and "Version" under the installation's key), the installed version in the
// version file, the environment document with its job root, and one printer registered the way the printer
// management window registers one (its printer file, model and port settings, default
// conditions with their hot folders) on the USB 2.0 port of a printer simulator, a flatbed
// printer on the IEEE 1394 port of a second one, and a cut-object list that names the usual cut
// spot colour.
class DemoInstallation final
{
public:
    DemoInstallation() = delete;

    // The demo printer: a roll-fed model that cuts.
    static constexpr const char* MODEL_CODE = "0133";
    static constexpr const char* MODEL_SUB_CODE = "02";
    static constexpr const char* INNER_CODE = "00";
    static constexpr const char* PRINTER_NAME = "RT-1620C_Demo";
    // The second demo printer: a flatbed model, so that the job editor's print-area tab can be
    // opened, on an IEEE 1394 port (it has no USB 2.0 port).
    static constexpr const char* FLAT_MODEL_CODE = "0302";
    static constexpr const char* FLAT_MODEL_SUB_CODE = "01";
    static constexpr const char* FLAT_PRINTER_NAME = "FB-1860_Demo";

    // The ink sets the demo's printers are loaded with: ink sets of their models in the profile
    // database, which the printers report by these names.
    static constexpr const char* INKSET = "ES CMYKLcLm";
    static constexpr const char* FLAT_INKSET = "TP CMYK";

    // The printer simulator's options that make a demo printer, besides its store, its device
    // folder and its address on the bus: its port, its model, the ink set and the inks it
    // reports, its cutter and its heaters. run.sh starts the demo's printers with them
    // ("tovra-demo --simulator roll|flat" writes them one a line).
    static QStringList simulatorOptions(bool flatbed);

    // The spot colour the demo's cut-object list names, the usual name of a cut path, so that
    // the cut tab lists a job's cut paths from the start.
    static constexpr const char* CUT_COLOR_NAME = "CutContour";

    // Records this build's version as the installed version in the version file of the
    // installation of the environment document; false when the file cannot be saved.
    static bool recordVersion();

    // Gives the installation of the environment document the demo's cut-object list, naming
    // CUT_COLOR_NAME, unless it has a list of its own; false when the list cannot be saved.
    static bool shipCutObjects();

    // Registers the demo's roll or flatbed printer as the printer management window registers
    // one, its port looking for the device (the name on the USB 2.0 bus, the IEEE 1394 device
    // id); false when it cannot.
    static bool addPrinter(ModelControler& models, bool flatbed, const QString& device);

    // The exit code: 0 when the printer is registered (or one was already), 1 otherwise with a
    // line on the error stream.
    static int make(const QString& installDir, const QString& jobRoot, const QString& usbName,
                    const QString& flatDeviceId);
};

} // namespace tovra
