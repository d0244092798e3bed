#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "PlotterDialog.properties" of the plotter dialog; written without a header line, and keys missing from the file read as their defaults.
class PropPlotterDialog final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "PlotterDialog.properties";

    static PropPlotterDialog& getInstance() { return PropSingleton<PropPlotterDialog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPlotterDialog>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _initInstance() override { _initOverDefaults(); }

    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropPlotterDialog();
    friend class PropSingleton<PropPlotterDialog>;
};

} // namespace rip
