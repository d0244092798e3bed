#pragma once

#include "rip/properties/ModelItem.h"
#include "rip/env/AbPrinterEnvDialog.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <memory>

namespace cmn {
class ListPane;
}

namespace rip {
class AbModelControler;
class AbPropModel;
class PrinterEnv;
class PrnStatIo;
} // namespace rip

namespace tovra {

// Where the operator chooses a printer's model, inner model, port kind, connected device and
// name. The dialog is handed a description (the management window's copy), writes the chosen
// values into it on OK and saves nothing. The port settings and the cutting-plotter settings
// open in their own dialogs from here and write into the same description.
//
// Three modes: new (registration: everything can be chosen), properties (model and name fixed)
// and environment (only the cutting-plotter settings). Each subclass fixes the mode and the
// question asked before the values are taken.
//
// Open it with AbOkDialog::open<PrinterRegisterDialog>(window, description). Without a supported
// model (or without a model set for the chosen one) the error is shown and the dialog does not
// open (or closes).
class AbPrinterSettingDialog : public rip::AbPrinterEnvDialog
{
public:
    static constexpr int MODE_NEW = 1;
    static constexpr int MODE_PROP = 2;
    static constexpr int MODE_ENV = 3;

    static constexpr const char* TITLE = "w004";
    static constexpr const char* LBL_MODEL = "lb___c301";
    static constexpr const char* LST_MODEL = "lt900____";
    static constexpr const char* CMP_IMAGE = "cp_______";
    static constexpr const char* BTN_PLOTTER = "bt830c600";
    static constexpr const char* LBL_INER = "lb___c184";
    static constexpr const char* LST_INER = "lt902____";
    static constexpr const char* LBL_PORT = "lb___c500";
    static constexpr const char* LST_PORT = "lt901____";
    static constexpr const char* BTN_PORT = "ac020o048";
    static constexpr const char* LBL_CNCT = "lb___c506";
    static constexpr const char* LST_CNCT = "lt903____";
    static constexpr const char* BTN_RFRH = "bt900o023";
    static constexpr const char* LBL_NAME = "lb___a102";
    static constexpr const char* TXT_NAME = "xf900____";

    static constexpr int WIDTH = 400;
    static constexpr const char* MSG_NOT_SPECIFY = "EJ0_ENV079_NOT_SPECIFY";
    // No model can be registered, or the chosen model has no model set.
    static constexpr const char* MSG_NO_MODEL = "EJ0_ENV092_NO_MODEL";
    static constexpr const char* MSG_CONFIRM_OK = "CJ0_MSC003_OK";
    // The entry of an IEEE 1394 device: its model and its engine status.
    static constexpr const char* PTN_1394_ENTRY = "{0} ( {1} )";

    ~AbPrinterSettingDialog() override;

    using rip::AbPrinterEnvDialog::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    int getMode() const { return i_iMode; }
    int getModelIndex() const { return i_idxModel; }
    qint32 getPortCode() const { return i_cdPort; }
    QList<qint32> getPortCodes() const { return i_cdPort_a; }

protected:
    AbPrinterSettingDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer, int mode);

    bool _concreteInitialize(const std::any& argument) override;
    void _buildContents() override;
    void _buildDialog() override;
    void _createContents() override;
    void _layoutContents() override;
    void _processOk() override;
    void _processCancel() override;
    virtual void _processPlotterProperty();
    virtual void _processPortProperty();
    // The question before the values are taken; 0 when the operator answers yes.
    virtual int _showRegisterConfirmDialog(const QString& printerName) = 0;
    // The further check of the mode before anything else on OK; true when it passes.
    virtual bool _checkBeforeOk(const QString&) { return true; }

    int i_iMode;

private:
    void _enableComponents();
    void _initInnerModel();
    // False when the chosen model has no model set (shown; the dialog is to close).
    bool _initPort();
    void _initConnectedPrinter();
    void _initPrinterName();
    void _initPlotter();
    QString _getModelStatus(const QString& portNo);
    // The selection of a list pane, -1 when none.
    int _selected(const char* name) const;
    cmn::ListPane* _list(const char* name) const;
    void _fill(const char* name, const QStringList& entries, int selected);
    std::shared_ptr<rip::AbPropModel> _modelProperty() const;
    void _refuse(const QString& text);

    std::unique_ptr<rip::PrnStatIo> i_procIo;
    rip::AbModelControler* i_ctlrModel = nullptr;
    QList<rip::ModelItem> i_itmModel_a;
    QList<QImage> i_imgModel_a;
    QStringList i_sModel_a;
    int i_idxModel = 0;
    int i_idxInner = 0;
    QList<qint32> i_cdPort_a;
    QStringList i_sPort_a;
    qint32 i_cdPort = 0;
    QString i_sInnerCode;
    QString i_sInnerName;
    // The entries of the connected-device list: IEEE 1394 port numbers or USB 2.0 printer names.
    QStringList i_s1394Desc_a;
    QStringList i_sUsb2Desc_a;
};

} // namespace tovra
