#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/XmlDeviceRecords.h"

namespace rip {

class AbPropPlotterModel;

// The cutting-plotter settings of one printer: command language, step size and default cut
// speed, pressure and offset, initialised from the plotter model set. "Plotter.properties" in
// the printer's settings folder; without a folder it lives in memory. A stored file is loaded
// as it is (absent keys stay absent); a new one is written with the defaults.
class PropPlotter final : public AbTextProperty, public IfXmlPlotter {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Plotter setting";
    static constexpr const char* MY_FILE_NAME = "Plotter.properties";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}";

    static constexpr const char* COMMAND = "Command";
    static constexpr const char* STEP_SIZE = "StepSize";
    static constexpr const char* DEFAULT_SPEED = "DefaultSpeed";
    static constexpr const char* DEFAULT_PRESS = "DefaultPress";
    static constexpr const char* DEFAULT_OFFSET = "DefaultOffset";

    // The model set outlives the settings. An empty folder is the in-memory form.
    PropPlotter(const QString& folder, AbPropPlotterModel* model);
    explicit PropPlotter(AbPropPlotterModel* model);

    AbPropPlotterModel* getPropPlotterModel() const { return i_propPlotterModel; }

    QString queryZGLCommand() const override;
    double queryStepSize() const override;
    qint32 queryDefaultSpeed() const override;
    qint32 queryDefaultPress() const override;
    double queryDefaultOffset() const override;

    // Points the settings at "Plotter.properties" in that folder; neither loads nor saves.
    void setDir(const QString& folder);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPlotter(const PropPlotter& other) = default;

    AbPropPlotterModel* i_propPlotterModel;
};

} // namespace rip
