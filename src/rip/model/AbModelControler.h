#pragma once

#include "rip/model/ModelItem.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace rip {

class AbPropModel;
class PrinterEnv;

// The process-wide registry of printer models and registered printers: one model capability
// set per model key (model code and sub code, "{0}{1}") and one printer description per
// printer number. Reached through Controlers::getModelControler().
class AbModelControler {
public:
    virtual ~AbModelControler() = default;

    AbModelControler(const AbModelControler&) = delete;
    AbModelControler& operator=(const AbModelControler&) = delete;

    // The registered printer of that number, or null.
    virtual std::shared_ptr<PrinterEnv> getPrinter(int printerNo) const;

    // The model set of a model key; null for a key without a set.
    virtual std::shared_ptr<AbPropModel> getModelProperty(const QString& code, const QString& subCode) const;
    // The model set of a registered printer's model; null for an unknown printer.
    virtual std::shared_ptr<AbPropModel> getModelProperty(int printerNo) const;
    virtual std::shared_ptr<AbPropModel> getModelProperty(const PrinterEnv& printer) const;

    // The registered printer numbers in ascending order (a snapshot).
    virtual QList<int> getPrinterNoIterator() const;

    // The model item (code, sub code, name) of a registered printer; none for a number without
    // a printer.
    virtual std::optional<ModelItem> getModelItem(int printerNo) const;

    // The number of registered printers.
    virtual int getPrinterCount() const;
    // The model sets of the registered printers' models (each set once).
    virtual QList<std::shared_ptr<AbPropModel>> getRegisterModelProperties() const;

protected:
    AbModelControler() = default;

    // "{0}{1}" of model code and sub code.
    virtual QString _getModelKey(const QString& code, const QString& subCode) const;

    mutable QMutex i_lock;
    // Printer number to its description, sorted by number.
    QMap<int, std::shared_ptr<PrinterEnv>> i_envPrn_m;
    // Model key to the model's capability set.
    QMap<QString, std::shared_ptr<AbPropModel>> i_propModel_m;
};

} // namespace rip
