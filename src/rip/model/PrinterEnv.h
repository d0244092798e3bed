#pragma once

#include "cmn/lang/Copiable.h"
#include "rip/properties/IfSetupPrinter.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

class AbPropModel;
class AbPropOutPort;
class AbPropPlotterModel;
class AbPropPrnSetup;
class PropPlotter;
class PropPort1284;
class PropPort1394;
class PropPortFile;
class PropPortNull;
class PropPortPsvr;
class PropPortUsb2;
class PropPortUsbPara;
class XmlEnv;

// One registered printer: its model (code, sub code, inner model), the operator's name for it,
// the port kind it prints through, and the property sets that belong to it (model set, plotter
// model set, setup, cutting-plotter file and one set per port kind). The sets are made and
// pointed at the printer's settings folder by the model controller; the description only
// references them. Dialogs edit a deep copy (clone) and the management window copies the
// edited copy back (copy).
class PrinterEnv final : public cmn::Copiable, public IfSetupPrinter {
public:
    PrinterEnv() = default;
    PrinterEnv(const QString& code, const QString& subCode, const QString& innerCode, const QString& model,
               const QString& innerModel);
    ~PrinterEnv() override;

    QString getCode() const override { return i_sCode; }
    QString getSubCode() const override { return i_sSubCode; }
    QString getInnerCode() const override { return i_sInnerCode; }
    QString getModel() const override { return i_sModel; }
    QString getInnerModel() const { return i_sInnerModel; }
    QString getPrinterName() const { return i_sPrinter; }
    qint32 getPortCode() const { return i_cdPort; }
    std::shared_ptr<AbPropModel> getPropModel() const { return i_propModel; }
    std::shared_ptr<AbPropPlotterModel> getPropPlotterModel() const { return i_propPlotterModel; }
    std::shared_ptr<PropPort1284> getProp1284() const { return i_prop1284; }
    std::shared_ptr<PropPort1394> getProp1394() const { return i_prop1394; }
    std::shared_ptr<PropPortFile> getPropFile() const { return i_propFile; }
    std::shared_ptr<PropPortNull> getPropNull() const { return i_propNull; }
    std::shared_ptr<PropPortPsvr> getPropPsvr() const { return i_propPsvr; }
    std::shared_ptr<PropPortUsb2> getPropUsb2() const { return i_propUsb2; }
    std::shared_ptr<PropPortUsbPara> getPropUsbPara() const { return i_propUsbPara; }
    std::shared_ptr<AbPropPrnSetup> getPropSetup() const { return i_propSetup; }
    // Null: the model does not cut.
    std::shared_ptr<PropPlotter> getPropPlotter() const { return i_propPlotter; }

    void setCode(const QString& v) { i_sCode = v; }
    void setSubCode(const QString& v) { i_sSubCode = v; }
    void setInnerCode(const QString& v) { i_sInnerCode = v; }
    void setModel(const QString& v) { i_sModel = v; }
    void setInnerModel(const QString& v) { i_sInnerModel = v; }
    void setPrinterName(const QString& v) { i_sPrinter = v; }
    void setPortCode(qint32 v) { i_cdPort = v; }
    void setPropModel(std::shared_ptr<AbPropModel> v) { i_propModel = std::move(v); }
    void setPropPlotterModel(std::shared_ptr<AbPropPlotterModel> v) { i_propPlotterModel = std::move(v); }
    void setProp1284(std::shared_ptr<PropPort1284> v) { i_prop1284 = std::move(v); }
    void setProp1394(std::shared_ptr<PropPort1394> v) { i_prop1394 = std::move(v); }
    void setPropFile(std::shared_ptr<PropPortFile> v) { i_propFile = std::move(v); }
    void setPropNull(std::shared_ptr<PropPortNull> v) { i_propNull = std::move(v); }
    void setPropPsvr(std::shared_ptr<PropPortPsvr> v) { i_propPsvr = std::move(v); }
    void setPropUsb2(std::shared_ptr<PropPortUsb2> v) { i_propUsb2 = std::move(v); }
    void setPropUsbPara(std::shared_ptr<PropPortUsbPara> v) { i_propUsbPara = std::move(v); }
    void setPropSetup(std::shared_ptr<AbPropPrnSetup> v) { i_propSetup = std::move(v); }
    void setPropPlotter(std::shared_ptr<PropPlotter> v) { i_propPlotter = std::move(v); }

    // A fresh set of each of the seven port kinds, with its defaults in memory and bound to no
    // file (for the empty description handed to the registration dialog).
    void createDefaultPortProperties();

    // The set of that port kind; null for an unknown kind or a kind the description has no set
    // of (the plain USB kind never has one).
    std::shared_ptr<AbPropOutPort> getPortProperty(qint32 portCode) const;
    // The set of the port kind in use.
    std::shared_ptr<AbPropOutPort> getCurrentPortProperty() const { return getPortProperty(i_cdPort); }

    // A copy of the application's environment document switched to this printer's model and
    // port, handed to the native libraries for every call made for this printer. Null while
    // there is no environment document.
    std::shared_ptr<XmlEnv> getAppEnvClone() const;

    // A deep copy: the texts and the port code, and a copy of every set present, so that
    // editing the copy leaves this description and its sets untouched. A set that cannot be
    // copied is cmn::InternalError "BUG(Clone)".
    std::shared_ptr<PrinterEnv> clone() const;
    // Writes every field into the target (a PrinterEnv): texts, port code and the references
    // to the sets, which the target then shares.
    void copy(cmn::Copiable* target) const override;
    // True for the same object, or when all texts and sets are equal (absent only equal to
    // absent; sets compare their class and table) and the port codes are the same.
    bool equals(const PrinterEnv* other) const;

private:
    QString i_sCode;
    QString i_sSubCode;
    QString i_sInnerCode;
    QString i_sModel;
    QString i_sInnerModel;
    QString i_sPrinter;
    std::shared_ptr<AbPropModel> i_propModel;
    std::shared_ptr<AbPropPlotterModel> i_propPlotterModel;
    qint32 i_cdPort = 0;
    std::shared_ptr<PropPort1394> i_prop1394;
    std::shared_ptr<PropPort1284> i_prop1284;
    std::shared_ptr<PropPortUsbPara> i_propUsbPara;
    std::shared_ptr<PropPortFile> i_propFile;
    std::shared_ptr<PropPortUsb2> i_propUsb2;
    std::shared_ptr<PropPortNull> i_propNull;
    std::shared_ptr<PropPortPsvr> i_propPsvr;
    std::shared_ptr<AbPropPrnSetup> i_propSetup;
    std::shared_ptr<PropPlotter> i_propPlotter;
};

} // namespace rip
