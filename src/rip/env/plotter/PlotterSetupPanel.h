#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace rip {

class AbPropPlotterModel;
class PlotterDialog;
class PropPlotter;

// The page of the cutting-plotter dialog: command language and its step size, and the default
// speed, pressure and cutter offset of cut jobs. Every change is written into the plotter file
// at once (the dialog hands the page a copy).
class PlotterSetupPanel final : public AbMappablePanel
{
public:
    static constexpr const char* LBL_CMD = "lb___c601";
    static constexpr const char* CMB_CMD = "mx900_cmd";
    static constexpr const char* LBL_STEP = "lb___c602";
    static constexpr const char* CMB_STEP = "mx901_stp";
    static constexpr const char* LBL_STEP_UNIT = "lb___u011";
    static constexpr const char* LBL_DEFAULT = "lb___v007";
    static constexpr const char* LBL_SPEED = "lb___u170";
    static constexpr const char* SPI_SPEED = "sn830_spd";
    static constexpr const char* LBL_SPEED_UNIT = "lb___u172";
    static constexpr const char* LBL_PRESS = "lb___u180";
    static constexpr const char* SPI_PRESS = "sn831_prs";
    static constexpr const char* LBL_PRESS_UNIT = "lb___u181";
    static constexpr const char* LBL_OFFSET = "lb___c825";
    static constexpr const char* SPI_OFFSET = "sn832_ofs";
    static constexpr const char* LBL_OFFSET_UNIT = "lb___u011";
    static constexpr double MIN_SPEED = 1;
    static constexpr double MAX_SPEED = 30;
    static constexpr double MIN_PRESS = 10;
    static constexpr double MAX_PRESS = 300;
    static constexpr double MIN_OFFSET = 0.0;
    static constexpr double MAX_OFFSET = 2.5;

    // Built at once (components, layout, spinner ranges).
    PlotterSetupPanel(PlotterDialog* dialog, const QString& name);

    using AbMappablePanel::update;

    // Takes the file to edit and its plotter model set, then fills the command and step lists.
    void forceSetTarget(std::shared_ptr<PropPlotter> plotter);
    // Shows the three defaults of the file.
    void forceDisp();

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setLimit();
    void _initCommand();
    void _initStepSize(const QString& command);

    PlotterDialog* i_mdtrPlotter;
    std::shared_ptr<PropPlotter> i_propPlotter;
    AbPropPlotterModel* i_propPlotterModel = nullptr;
    // The second unit label shares its name with the first; it is kept here.
    QWidget* i_lblOffsetUnit = nullptr;
};

} // namespace rip
