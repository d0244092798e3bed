#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

class AbPropModel;
class PropPlotter;
class XmlEnv;

// One registered printer: its model (code, sub code, inner model), the operator's name for it,
// the port kind it prints through and its model capability set.
class PrinterEnv final {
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
    qint32 getPortCode() const { return i_cdPort; }
    std::shared_ptr<AbPropModel> getPropModel() const { return i_propModel; }

    void setCode(const QString& v) { i_sCode = v; }
    void setSubCode(const QString& v) { i_sSubCode = v; }
    void setInnerCode(const QString& v) { i_sInnerCode = v; }
    void setModel(const QString& v) { i_sModel = v; }
    void setInnerModel(const QString& v) { i_sInnerModel = v; }
    void setPrinterName(const QString& v) { i_sPrinter = v; }
    void setPortCode(qint32 v) { i_cdPort = v; }
    void setPropModel(std::shared_ptr<AbPropModel> v) { i_propModel = std::move(v); }

    // A copy of the application's environment document switched to this printer's model and
    // port, handed to the native libraries for every call made for this printer. Null while
    // there is no environment document.
    std::shared_ptr<XmlEnv> getAppEnvClone() const;

    // The printer's cutting-plotter settings; null for a printer without a cutting plotter.
    std::shared_ptr<PropPlotter> getPropPlotter() const { return i_propPlotter; }
    void setPropPlotter(std::shared_ptr<PropPlotter> v) { i_propPlotter = std::move(v); }

private:
    QString i_sCode;
    QString i_sSubCode;
    QString i_sInnerCode;
    QString i_sModel;
    QString i_sInnerModel;
    QString i_sPrinter;
    std::shared_ptr<AbPropModel> i_propModel;
    qint32 i_cdPort = 0;
    std::shared_ptr<PropPlotter> i_propPlotter;
};

} // namespace rip
