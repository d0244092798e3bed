#pragma once

#include <QString>

namespace rip {

// One registered printer: its model (code, sub code, inner code and their names) and the name
// the operator gave it.
class PrinterEnv {
public:
    PrinterEnv() = default;
    PrinterEnv(const QString& code, const QString& subCode, const QString& innerCode, const QString& model,
               const QString& innerModel);

    QString getCode() const { return i_sCode; }
    QString getSubCode() const { return i_sSubCode; }
    QString getInnerCode() const { return i_sInnerCode; }
    QString getModel() const { return i_sModel; }
    QString getInnerModel() const { return i_sInnerModel; }
    QString getPrinterName() const { return i_sPrinter; }

    void setCode(const QString& code) { i_sCode = code; }
    void setSubCode(const QString& subCode) { i_sSubCode = subCode; }
    void setInnerCode(const QString& innerCode) { i_sInnerCode = innerCode; }
    void setModel(const QString& model) { i_sModel = model; }
    void setInnerModel(const QString& innerModel) { i_sInnerModel = innerModel; }
    void setPrinterName(const QString& name) { i_sPrinter = name; }

private:
    QString i_sCode;
    QString i_sSubCode;
    QString i_sInnerCode;
    QString i_sModel;
    QString i_sInnerModel;
    QString i_sPrinter;
};

} // namespace rip
