#pragma once

#include <QString>

#include <optional>

namespace rip {

// The current printer's model and port, written by the model controller into the environment
// document (and kept by each printer's own printer file).
class IfPrinterProperty {
public:
    virtual ~IfPrinterProperty() = default;

    virtual QString getModelCode() const = 0;
    virtual QString getModelInnerCode() const = 0;
    virtual QString getModelInnerName() const = 0;
    virtual QString getModelName() const = 0;
    virtual QString getModelSubCode() const = 0;
    virtual std::optional<qint32> getOutputPort() const = 0;
    virtual bool savePrinterProperty() = 0;
    virtual void setModelCode(const QString& v) = 0;
    virtual void setModelInnerCode(const QString& v) = 0;
    virtual void setModelInnerName(const QString& v) = 0;
    virtual void setModelName(const QString& v) = 0;
    virtual void setModelSubCode(const QString& v) = 0;
    virtual void setOutputPort(std::optional<qint32> v) = 0;
};

} // namespace rip
