#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropPrintPanel.h"

namespace rip {

class AbDeviceProfileControler;
class XmlPrint;

// Whether a job is printed with a calibration of its device profile and, when it is, the
// calibration's type and date.
class CalibrationInfoPanel final : public AbPropertyInfoPanel, public IfPropPrintPanel
{
public:
    static constexpr const char* LBL_CALIB = "lb___c222";
    static constexpr const char* TXT_CALIB = "xf____clb";
    static constexpr const char* LBL_TYPE = "lb___c221";
    static constexpr const char* TXT_TYPE = "xf____typ";
    static constexpr const char* LBL_DATE = "lb___c219";
    static constexpr const char* TXT_DATE = "xf_____dt";

    // Calibration modes of the print parameters.
    static constexpr qint32 MODE_NONE = 0;
    static constexpr qint32 MODE_CODE = 1;
    static constexpr qint32 MODE_NEWEST = 2;

    CalibrationInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model, int method);

    void forceSetProperty(std::shared_ptr<XmlPrint> document) override { i_prmPrint = std::move(document); }
    void forceDisp() override { _dispOrClear(i_prmPrint != nullptr); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    AbDeviceProfileControler* i_ctlrProf = nullptr;
    std::shared_ptr<XmlPrint> i_prmPrint;
};

} // namespace rip
