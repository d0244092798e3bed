#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/IfPrinterProperty.h"

namespace rip {

// The file of one registered printer in the printer root folder, "Printer_NN.properties": its
// name, model codes and names and the port kind it prints through. Loaded when present, else
// written with empty texts.
class PropPrinter final : public AbTextProperty, public IfPrinterProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Printer({0}) setting";
    static constexpr const char* CLASS_PREFIX = "PropPrinter";
    static constexpr const char* FILE_PREFIX = "Printer_";
    static constexpr const char* MY_FILE_NAME = "Printer_{0,number,##00}.properties";

    static constexpr const char* PRINTER_NAME = "PrinterName";
    static constexpr const char* MODEL_NAME = "ModelName";
    static constexpr const char* MODEL_CODE = "ModelCode";
    static constexpr const char* MODEL_SUB_CODE = "ModelSubCode";
    static constexpr const char* MODEL_INNER_CODE = "ModelInnerCode";
    static constexpr const char* MODEL_INNER_NAME = "ModelInnerName";
    static constexpr const char* PORT_CODE = "PortCode";

    // Shown by printing when the printer's "PortCode" names no port ({0} the printer name).
    static constexpr const char* MSG_NO_PORT = "EJ1_PRN020_NO_OUTPUT_PORT";

    explicit PropPrinter(int printerNo);

    int getPrinterNo() const { return i_nmPrn; }
    static QString getFileName(int printerNo);

    QString getPrinterName() const;
    void setPrinterName(const QString& name);

    QString getModelCode() const override;
    QString getModelInnerCode() const override;
    QString getModelInnerName() const override;
    QString getModelName() const override;
    QString getModelSubCode() const override;
    // "PortCode" as an int; OutPortLiteral::PORT_NONE (no port) when it is empty or not a number
    // (logged), so that nothing is printed into the null port by mistake.
    std::optional<qint32> getOutputPort() const override;
    bool savePrinterProperty() override;
    void setModelCode(const QString& v) override;
    void setModelInnerCode(const QString& v) override;
    void setModelInnerName(const QString& v) override;
    void setModelName(const QString& v) override;
    void setModelSubCode(const QString& v) override;
    // The port kind code; none stores an empty text (no port).
    void setOutputPort(std::optional<qint32> v) override;

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPrinter(const PropPrinter& other) = default;

    int i_nmPrn;
};

} // namespace rip
