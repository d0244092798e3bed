#include "rip/properties/PropPlotter.h"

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

QString PropPlotter::queryZGLCommand() const { return getString(L(COMMAND)); }
double PropPlotter::queryStepSize() const { return getDouble(L(STEP_SIZE)); }
qint32 PropPlotter::queryDefaultSpeed() const { return getInteger(L(DEFAULT_SPEED)); }
qint32 PropPlotter::queryDefaultPress() const { return getInteger(L(DEFAULT_PRESS)); }
double PropPlotter::queryDefaultOffset() const { return getDouble(L(DEFAULT_OFFSET)); }

} // namespace rip
