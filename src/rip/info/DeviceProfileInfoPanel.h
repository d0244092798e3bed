#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropPrintPanel.h"

namespace rip {

class AbDeviceProfileControler;
class XmlPrint;

// The device profile a job is printed with: ink type and colour set, media, resolution, profile
// version, other conditions and the profile's name, read from the profile database. A profile
// the database does not hold shows empty fields under the title.
class DeviceProfileInfoPanel final : public AbPropertyInfoPanel, public IfPropPrintPanel
{
public:
    static constexpr const char* LBL_TITL = "lb___c201";
    static constexpr const char* LBL_INKS = "lb___c202";
    static constexpr const char* TXT_INKS = "xf____ink";
    static constexpr const char* LBL_MDIA = "lb___c203";
    static constexpr const char* TXT_MDIA = "xf____mda";
    static constexpr const char* LBL_RESO = "lb___c204";
    static constexpr const char* TXT_RESO = "xf____res";
    static constexpr const char* LBL_VER = "lb___c842";
    static constexpr const char* TXT_VER = "xf____ver";
    static constexpr const char* LBL_OTHR = "lb___c299";
    static constexpr const char* TXT_OTHR = "xf____oth";
    static constexpr const char* LBL_FILE = "lb___c217";
    static constexpr const char* TXT_FILE = "xf____fle";

    DeviceProfileInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model, int method);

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
