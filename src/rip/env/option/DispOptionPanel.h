#pragma once

#include "rip/env/option/AbOptionPanel.h"

namespace cmn {
class NumberSpinner;
class StoppableCheckBox;
class StoppableComboBox;
class StoppableSlider;
}

namespace rip {

// The display page: the long edge of job previews in dots (only with the outside RIP core),
// the printer status interval in seconds (only while automatic status update is on), tool
// tips, and the length and temperature units.
class DispOptionPanel final : public AbOptionPanel
{
public:
    static constexpr const char* LBL_PREVIEW = "lb___a021";
    static constexpr const char* SDR_PREVIEW = "sd____prv";
    static constexpr const char* LBL_INTERVAL = "lb___a201";
    static constexpr const char* SPN_INTERVAL = "sn800____";
    static constexpr const char* LBL_INTERVAL_UNIT = "lb___u053";
    static constexpr const char* CHK_TOOLTIP = "cb800a206";
    static constexpr const char* LBL_UNIT = "lb___u000";
    static constexpr const char* LBL_LENGTH = "lb___u010";
    static constexpr const char* CMB_LENGTH = "mx____len";
    static constexpr const char* LBL_TEMPERATURE = "lb___u020";
    static constexpr const char* CMB_TEMPERATURE = "mx____tmp";
    static constexpr int MIN_PREVIEW = 256;
    static constexpr int DEFAULT_PREVIEW = 428;
    static constexpr int MAX_PREVIEW = 600;
    static constexpr int PREVIEW_MINOR_TICK = 43;

    DispOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    cmn::StoppableSlider* i_sdrPreview = nullptr;
    cmn::NumberSpinner* i_spnInterval = nullptr;
    cmn::StoppableCheckBox* i_chkToolTip = nullptr;
    cmn::StoppableComboBox* i_cmbLength = nullptr;
    cmn::StoppableComboBox* i_cmbTemperature = nullptr;
};

} // namespace rip
