#pragma once

#include "rip/model/AbModelControler.h"
#include "rip/properties/PropPrinter.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace rip {
class PropPrinter;
}

namespace tovra {

// The workstation's model controller: the model registry of AbModelControler with the printer
// files ("Printer_NN.properties" in the printer root folder), the printers' folders, and the
// registering, saving and removing of printers with their default print conditions.
//
// Made once at start-up (getInstance) and stored as the program-wide model controller. The
// compound operations (register, remove, list) take no lock of their own: the management
// window runs them one at a time.
//
// A printer whose file cannot be read, or whose model has no set, is left out of the registry
// and reported; its number is not given to a new printer, so its file is never overwritten.
class ModelControler final : public rip::AbModelControler {
public:
    static constexpr const char* FILE_PREFIX = rip::PropPrinter::FILE_PREFIX;
    static constexpr const char* NAME_PATTERN = "{0}.{1}";
    // Default print conditions: the printer name, "$A" and "$R" for the separations, "$m" for
    // printer-data files.
    static constexpr const char* CND_APP_SEP = "{0}$A";
    static constexpr const char* CND_RIP_SEP = "{0}$R";
    static constexpr const char* CND_VXL = "{0}$m";
    static constexpr const char* LIT_COLOR = "c206";
    static constexpr const char* LIT_APP_SEP = "c207";
    static constexpr const char* LIT_RIP_SEP = "c208";
    static constexpr const char* MSG_ADD_CND = "IJ1_ENV051_ADD_CND";
    static constexpr const char* MSG_ADD_DFLT_CND = "EJ1_ENV052_ADD_DFLT_CND";
    static constexpr const char* MSG_ADD_DFLT_PRN = "EJ1_ENV053_ADD_DFLT_PRN";
    static constexpr const char* MSG_CHK_PROF_PRN = "IJ1_ENV022_CHK_PROF_PRN";
    static constexpr const char* MSG_CHK_PROF_RGB = "IJ0_ENV016_CHK_PROF_RGB";
    static constexpr const char* MSG_CHK_PROF_CMYK = "IJ0_ENV019_CHK_PROF_CMYK";
    static constexpr const char* MSG_NO_PROF_RGB = "EJ0_ENV017_NO_PROF_RGB";
    static constexpr const char* MSG_NO_PROF_CMYK = "EJ0_ENV020_NO_PROF_CMYK";
    static constexpr const char* MSG_NO_PROF_COLOR = "EJ0_ENV011_NO_PROF_COLOR";
    static constexpr const char* MSG_NO_PROF_SEPA = "EJ0_ENV014_NO_PROF_SEPA";
    // A printer file that was left out of the list ({0} the file name).
    static constexpr const char* MSG_NOT_LISTED = "EJ1_ENV090_PRN_NOT_LISTED";
    // The class name of the printer management window.
    static constexpr const char* PTN_MANAGE_WINDOW = "zorvik.{0}.model.PrnManageWindow";

    static ModelControler& getInstance();
    static void disposeInstance();
    // Whether the controller has been made.
    static bool isExistInstance();

    // Registers a new printer from a filled description under the lowest free number: its
    // printer file, model sets, setup, plotter and port files, the profile check and the
    // default print conditions. The number, or -1 after everything made was removed again.
    int addPrinter(std::shared_ptr<rip::PrinterEnv> printer);
    // Writes the printer's description into its printer file.
    bool savePrinterProperty(int printerNo);
    // Removes the printer's hot-folder files, its conditions, its folder and its printer file;
    // true when every step succeeded.
    bool removePrinter(int printerNo);
    // The start-up profile check: RGB and CMYK input profiles, and every registered printer's
    // colour (and separation) profile group, each group once.
    bool checkAllModelProfileInstration(QWidget* guidance);
    // Opens the printer management window: a new one on each call in environment mode, the
    // one kept otherwise (shown on the first call only). Always true.
    bool createPrnManageWindow(QWidget* owner, bool envMode);
    // Where the registering and removing steps report (the management window's guidance pane).
    void setGuidancePane(QWidget* pane) { i_cmpGuide = pane; }
    QWidget* getGuidancePane() const { return i_cmpGuide; }

    std::shared_ptr<rip::PropPrinter> getPrinterProperty(int printerNo) const override;
    // The printer files left out by the listing.
    QStringList getUnlistedPrinterFiles() const;

protected:
    void _initInstance() override;
    std::optional<int> _getNewPrinterKey() const override;

private:
    ModelControler();

    bool _listupProperties();
    // One printer file of the listing; false (reported) when the printer is left out.
    bool _listupProperty(const QString& fileName);
    bool _savePrinterProperty(int printerNo);
    bool _checkProfileInstration(int printerNo);
    // At least one RGB and one CMYK input profile installed (announced on the guidance pane).
    bool _checkInputProfiles(QWidget* guidance, bool announce);
    // The printer's colour (and separation) profile group has a profile installed; with a set,
    // groups checked before pass at once.
    bool _checkDeviceProfiles(int printerNo, QWidget* guidance, QSet<const void*>* checked);
    bool _createDefaultConditions(int printerNo);
    // The printer's condition of one method: quiet guidance (methods 0 to 2), addition and the
    // hot-folder binding.
    bool _addDefaultCondition(int printerNo, int method, const QString& name, const char* literal);
    void _forgetPrinter(int printerNo);

    QWidget* i_winMan = nullptr;
    QWidget* i_cmpGuide = nullptr;
    QMap<int, std::shared_ptr<rip::PropPrinter>> i_propPrn_m;
    // Numbers of printer files found but left out of the registry.
    QMap<int, QString> i_nmUnlisted_m;
};

} // namespace tovra
