#pragma once

#include "rip/properties/ModelItem.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace cmn {
class STRING;
}

namespace rip {

class AbPropModel;
class AbPropOutPort;
class AbPropPlotterModel;
class PrinterEnv;
class PropJobDir;
class PropPrinter;

// The process-wide registry of printer models and registered printers: every model the
// profile database lists (with its capability set and, for cutting models, its plotter model
// set), and one printer description per printer number. Reached through
// Controlers::getModelControler(); the product variant's controller adds the printer files,
// registering and removing.
//
// Model key: code and sub code, "{0}{1}"; printer key: the printer number. The maps are
// guarded by i_lock one operation at a time; registering, removing and listing take no lock
// of their own (the management window runs them one at a time).
class AbModelControler {
public:
    // Message keys of the checks and of the profile database.
    static constexpr const char* MSG_NATIVE = "EJ0_PRF000_NATIVE";
    static constexpr const char* MSG_NO_NAME = "EJ0_ENV070_NO_NAME";
    static constexpr const char* MSG_TOO_LONG = "EJ0_ENV071_TOO_LONG";
    static constexpr const char* MSG_INVALID_CHAR = "EJ1_ENV072_INVALID_CHAR";
    static constexpr const char* MSG_EXIST = "EJ0_ENV074_EXIST";
    static constexpr const char* MSG_PORT_USING = "EJ1_ENV080_PORT_USING";
    static constexpr const char* MSG_PRINTER_USING = "EJ1_ENV081_PRNTER_USING";
    // Record columns of the model list.
    static constexpr const char* COL_MODEL_CODE = "ModelCode";
    static constexpr const char* COL_MODEL_SUB_CODE = "ModelSubCode";
    static constexpr const char* COL_MODEL_NAME = "ModelName";
    static constexpr const char* COL_MODEL_INNER_CODE = "ModelInnerCode";
    static constexpr const char* COL_MODEL_INNER_NAME = "ModelInnerName";
    static constexpr const char* MODEL_KEY = "{0}{1}";
    static constexpr const char* MODEL_NAME_INNER = "{0} {1}";

    virtual ~AbModelControler();

    AbModelControler(const AbModelControler&) = delete;
    AbModelControler& operator=(const AbModelControler&) = delete;

    // --- models
    // Every listed model in key order; the supported ones (not hidden by the target models).
    virtual QList<ModelItem> getAllModels() const;
    virtual QList<ModelItem> getSupportedModels() const;
    // The model of a registered printer (code, sub code, name and the listed inner models when
    // the model is listed); none for an unknown number.
    virtual std::optional<ModelItem> getModelItem(int printerNo) const;
    // The display name of a model variant: the model name, and the inner name after a blank
    // when the variant has one; the first variant's name when no variant has that inner code.
    // Null for a model that is not listed.
    virtual QString getModelName(const QString& code, const QString& subCode, const QString& innerCode) const;

    // The model set of a model key; null for a key without a set.
    virtual std::shared_ptr<AbPropModel> getModelProperty(const QString& code, const QString& subCode) const;
    // The model set of a registered printer's model; null for an unknown printer.
    virtual std::shared_ptr<AbPropModel> getModelProperty(int printerNo) const;
    virtual std::shared_ptr<AbPropModel> getModelProperty(const PrinterEnv& printer) const;
    // The model of a job folder ("ModelCode", "ModelSubCode").
    virtual std::shared_ptr<AbPropModel> getModelProperty(const PropJobDir& jobDir) const;
    // The plotter model set in the same four ways; null for a model that does not cut.
    virtual std::shared_ptr<AbPropPlotterModel> getPlotterModelProperty(const QString& code, const QString& subCode) const;
    virtual std::shared_ptr<AbPropPlotterModel> getPlotterModelProperty(int printerNo) const;
    virtual std::shared_ptr<AbPropPlotterModel> getPlotterModelProperty(const PrinterEnv& printer) const;
    virtual std::shared_ptr<AbPropPlotterModel> getPlotterModelProperty(const PropJobDir& jobDir) const;
    // The model sets in use by registered printers, each once, in printer order.
    virtual QList<std::shared_ptr<AbPropModel>> getRegisterModelProperties() const;

    // The picture and icon of a printer's model; a null image when there is none.
    virtual QImage getModelImage(int printerNo) const;
    virtual QImage getModelIconImage(int printerNo) const;

    // --- printers
    // The registered printer of that number, or null.
    virtual std::shared_ptr<PrinterEnv> getPrinter(int printerNo) const;
    virtual int getPrinterCount() const;
    // Snapshots in number order.
    virtual QList<std::shared_ptr<PrinterEnv>> getPrinterIterator() const;
    virtual QList<int> getPrinterNoIterator() const;
    // The number of the printer of that name (ignoring case), or -1.
    virtual int getPrinterNo(const QString& name) const;
    // The lowest number of a printer of exactly that code, sub code and inner code, or -1.
    virtual int getFirstPrinterNo(const QString& code, const QString& subCode, const QString& innerCode) const;
    // Whether another registered printer (not the one of that name) is of the same model
    // variant.
    virtual bool isOneOfModel(const QString& name) const;
    // The printer file of a printer; null here (the product variant keeps the files).
    virtual std::shared_ptr<PropPrinter> getPrinterProperty(int printerNo) const;
    // The largest number of printers that can be registered.
    int getMaxPrinter() const { return i_maxPrn; }

    // --- ports
    // The port kind stored for a printer; 0 for an unknown printer.
    virtual qint32 getCurrentPortCode(int printerNo) const;
    // The printer's set of its port kind / of a given kind; null for an unknown printer or kind.
    virtual std::shared_ptr<AbPropOutPort> getCurrentPortProperty(int printerNo) const;
    virtual std::shared_ptr<AbPropOutPort> getPortProperty(int printerNo, qint32 portCode) const;

    // --- current printer
    virtual void setCurrentPrinter(int printerNo);
    virtual int getCurrentPrinterNo() const;
    virtual std::shared_ptr<AbPropModel> getCurrentModelProperty() const;

    // --- checks of the registration dialogs: true when acceptable; otherwise the message text
    // goes into the holder.
    // A name: present, usable as a folder name and as a printer name, not registered yet
    // (ignoring case; the printer being edited counts too).
    virtual bool checkPrinterName(const QString& name, cmn::STRING& message) const;
    // Another printer (one whose name differs from the description's, ignoring case) on the
    // same parallel port; the null, 1394, file, USB 2.0 and printer-server kinds are never
    // refused here.
    virtual bool checkPortRedundance(const PrinterEnv& printer, qint32 portCode, cmn::STRING& message) const;
    // Another printer whose current port is the IEEE 1394 device of that number.
    virtual bool check1394PortRedundance(const PrinterEnv& printer, qint32 devicePortNo, cmn::STRING& message) const;
    // The same for a device id as the port manager names it ("00A0B0C0"), compared as text.
    virtual bool check1394PortRedundance(const PrinterEnv& printer, const QString& deviceId, cmn::STRING& message) const;
    // Another printer whose current port is the USB 2.0 printer of that name.
    virtual bool checkUsb2PortRedundance(const PrinterEnv& printer, const QString& usbName, cmn::STRING& message) const;

    // "{0}{1}" of model code and sub code.
    virtual QString _getModelKey(const QString& code, const QString& subCode) const;

protected:
    AbModelControler();

    // The base part of the start: the maximum number of printers and the model table read
    // from the profile database (a failure is reported; what was read stays).
    virtual void _initInstance();
    // Reads the model table: true when every listed model got its sets.
    bool _getAllModelInfo();
    // Makes the setup, plotter file and port sets of a printer and points them at its settings
    // folder; true when all of them exist.
    virtual bool _createPrinterProperties(int printerNo, PrinterEnv& printer, const AbPropModel& model);
    // The port kind stored in a printer's description; 0 for an unknown printer.
    virtual qint32 _getCurrentPortCode(int printerNo) const;
    // The lowest free number from 1 to the maximum; none when all are taken.
    virtual std::optional<int> _getNewPrinterKey() const;
    // The printer's settings folder.
    virtual QString _getPrinterEnvDir(int printerNo) const;
    // The model set (and plotter model set of a cutting model) attached to a description;
    // false when a set is missing.
    bool _attachModelProperties(PrinterEnv& printer) const;

    // A set of one port kind of a description: the kind's set pointed at the folder and saved,
    // or a new one made there when the description has none.
    static bool _preparePortProperty(PrinterEnv& printer, qint32 portCode, const QString& folder);

    // True without another printer; otherwise false with "EJ1_ENV081_PRNTER_USING" and its name.
    bool _isFreeOf(const std::shared_ptr<PrinterEnv>& other, cmn::STRING& text) const;
    // The printer whose name differs from the description's and whose port passes the test.
    std::shared_ptr<PrinterEnv> _findOtherPrinter(const PrinterEnv& printer,
                                                  const std::function<bool(const PrinterEnv&)>& test) const;

    mutable QRecursiveMutex i_lock;
    int i_nmPrn = 0;
    int i_maxPrn = 0;
    std::shared_ptr<PrinterEnv> i_curPrn;
    // Model key to model, every listed one and the supported ones.
    QMap<QString, ModelItem> i_itmAll_m;
    QMap<QString, ModelItem> i_itmSupo_m;
    // Printer number to its description, sorted by number.
    QMap<int, std::shared_ptr<PrinterEnv>> i_envPrn_m;
    // Model key to the model's capability set and plotter model set.
    QMap<QString, std::shared_ptr<AbPropModel>> i_propModel_m;
    QMap<QString, std::shared_ptr<AbPropPlotterModel>> i_propPlotterModel_m;
};

} // namespace rip
