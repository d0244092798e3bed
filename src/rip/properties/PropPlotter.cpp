#include "rip/properties/PropPlotter.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/AbPropPlotterModel.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropPlotter::PropPlotter(AbPropPlotterModel* model) : i_propPlotterModel(model)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    _setDefaults();
}

PropPlotter::PropPlotter(const QString& folder, AbPropPlotterModel* model) : i_propPlotterModel(model)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    if (folder.isEmpty()) {
        _setDefaults();
        return;
    }
    setDir(folder);
    _initProperty();
}

std::unique_ptr<AbTextProperty> PropPlotter::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPlotter(*this));
}

void PropPlotter::setDir(const QString& folder)
{
    i_sMyFullPath = cmn::MessageFormat::format(L(FILE_PATTERN), folder, L(FILE_SEPARATOR), L(MY_FILE_NAME));
}

void PropPlotter::_setDefaults()
{
    AbTextProperty::_setDefaults();
    if (!i_propPlotterModel)
        return;
    const AbPropPlotterModel& m = *i_propPlotterModel;
    if (!containsKey(L(COMMAND)))
        set(L(COMMAND), m.getString(L(AbPropPlotterModel::CMD_PLOT_DEFAULT)));
    if (!containsKey(L(STEP_SIZE)))
        set(L(STEP_SIZE), m.getDouble(L(AbPropPlotterModel::CMD_STEP_SIZE_DEFAULT)));
    if (!containsKey(L(DEFAULT_SPEED)))
        set(L(DEFAULT_SPEED), m.getInteger(L(AbPropPlotterModel::O_SPEED_DEFAULT)));
    if (!containsKey(L(DEFAULT_PRESS)))
        set(L(DEFAULT_PRESS), m.getInteger(L(AbPropPlotterModel::O_PRESS_DEFAULT)));
    if (!containsKey(L(DEFAULT_OFFSET)))
        set(L(DEFAULT_OFFSET), m.getDouble(L(AbPropPlotterModel::O_OFFSET_DEFAULT)));
}

QString PropPlotter::queryZGLCommand() const { return getString(L(COMMAND)); }
double PropPlotter::queryStepSize() const { return getDouble(L(STEP_SIZE)); }
qint32 PropPlotter::queryDefaultSpeed() const { return getInteger(L(DEFAULT_SPEED)); }
qint32 PropPlotter::queryDefaultPress() const { return getInteger(L(DEFAULT_PRESS)); }
double PropPlotter::queryDefaultOffset() const { return getDouble(L(DEFAULT_OFFSET)); }

} // namespace rip
