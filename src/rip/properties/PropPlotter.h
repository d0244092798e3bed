#pragma once

#include "rip/properties/AbTextProperty.h"

namespace rip {

class AbPropPlotterModel;

// The cutting-plotter settings of one printer: command language, step size and default cut
// speed, pressure and offset. This form lives in memory and takes its values through set();
// the plotter model's defaults and the settings file come with the printer settings.
class PropPlotter final : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Plotter setting";
    static constexpr const char* MY_FILE_NAME = "Plotter.properties";

    static constexpr const char* COMMAND = "Command";
    static constexpr const char* STEP_SIZE = "StepSize";
    static constexpr const char* DEFAULT_SPEED = "DefaultSpeed";
    static constexpr const char* DEFAULT_PRESS = "DefaultPress";
    static constexpr const char* DEFAULT_OFFSET = "DefaultOffset";

    // The model set (may be null) outlives the settings.
    explicit PropPlotter(AbPropPlotterModel* model);

    AbPropPlotterModel* getPropPlotterModel() const { return i_propPlotterModel; }

    QString queryZGLCommand() const;
    double queryStepSize() const;
    qint32 queryDefaultSpeed() const;
    qint32 queryDefaultPress() const;
    double queryDefaultOffset() const;

private:
    AbPropPlotterModel* i_propPlotterModel;
};

} // namespace rip
