#pragma once

#include "rip/properties/ModelItem.h"
#include "rip/properties/AbTextProperty.h"

#include <QStringList>

#include <memory>

namespace rip {

// What the cutter of a cutting printer model understands and its factory cut defaults. Exists
// only for models whose capability set has "F_Cutting" true.
//
// File: the Env folder, "PlotterModel" + code + sub code + ".properties". A file there is
// loaded and every key it lacks is filled; without one the defaults stay in memory and nothing
// is written.
class AbPropPlotterModel : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Plotter Model setting({0})";
    static constexpr const char* MODEL_PREFIX = "PlotterModel";
    static constexpr const char* CLASS_PREFIX = "PropPlotterModel";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}.{3}";
    static constexpr const char* LIST_SEPARATOR = ",";

    static constexpr const char* CMD_PLOT = "Cmd_Plot";
    static constexpr const char* CMD_PLOT_DEFAULT = "Cmd_PlotDefault";
    static constexpr const char* CMD_STEP_SIZE_DEFAULT = "Cmd_StepSizeDefault";
    static constexpr const char* O_SPEED_DEFAULT = "O_SpeedDefault";
    static constexpr const char* O_PRESS_DEFAULT = "O_PressDefault";
    static constexpr const char* O_OFFSET_DEFAULT = "O_OffsetDefault";
    static constexpr const char* F_CG_TOMBO = "F_CGTombo";
    static constexpr const char* F_REPEAT_TOMBO = "F_RepeatTombo";
    static constexpr const char* F_AUTO_CUT_TOMBO = "F_AutoCutTombo";
    static constexpr const char* F_CIRCLE_TOMBO = "F_CircleTombo";

    // The set of a model by its class name, "PropPlotterModel" + code + sub code. Raises
    // ClassNotFoundException for a model without a class.
    static std::shared_ptr<AbPropPlotterModel> newInstance(const ModelItem& item);
    static QString getClassName(const ModelItem& item);

    ~AbPropPlotterModel() override;

    // The set is never written: a file in the Env folder is only read (also when it is of an
    // older version). A save does nothing and succeeds.
    bool _saveProperty(const QString& path) override;
    using AbTextProperty::_saveProperty;

    const ModelItem& getModelItem() const { return i_itmModel; }
    QString getModelCode() const { return i_itmModel.getCode(); }
    QString getModelSubCode() const { return i_itmModel.getSubCode(); }

    // "Cmd_Plot" split at ","; empty when absent or empty.
    QStringList getZglCommand() const;

protected:
    explicit AbPropPlotterModel(const ModelItem& item);
    AbPropPlotterModel(const AbPropPlotterModel& other) = default;

    // Stores the names joined with "," under "Cmd_Plot", overwriting.
    virtual void _setZglCommand(const QStringList& names);

    ModelItem i_itmModel;
};

} // namespace rip
