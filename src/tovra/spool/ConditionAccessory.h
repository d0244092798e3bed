#pragma once

#include "rip/spool/AbConditionAccessory.h"

#include <QMap>

namespace tovra {

// The workstation's accessory of the spool file chooser: the printer list above the method
// and condition lists. Methods follow the printer's model (the separation methods only for a
// model that can separate), conditions the printer's condition store of the method; the
// condition chosen last per editable method is remembered in the application values, the
// printer chosen last only for this run of the program.
class ConditionAccessory final : public rip::AbConditionAccessory
{
public:
    static constexpr const char* LBL_PRINTER = "lb___a102";
    static constexpr const char* LST_PRINTER = "mx003____";

    explicit ConditionAccessory(rip::FileChooser* chooser);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The printer chosen last in any selector of this run (a null text: none yet).
    static QString getCurrentPrinterName();
    static void setCurrentPrinterName(const QString& name);

protected:
    void _buildPanel() override;
    void _createComponents() override;
    void _layoutComponents() override;
    void _initConcrete() override;
    void _updateCurrentCondition() override;

private:
    cmn::ListPane* _getPrinterPane() const;
    void _initPrinter();
    void _initMethod();
    void _initCondition();
    // The application value that remembers the condition of the current method; null for the
    // printer-data method.
    const char* _getConditionKey() const;

    // Printer name to printer number, sorted by name.
    QMap<QString, qint32> i_sPrn_m;

    static QString c_sCurPrn;
};

} // namespace tovra
