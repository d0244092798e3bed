#include "rip/properties/PropPlotterModel013302.h"

namespace rip {

PropPlotterModel013302::PropPlotterModel013302(const ModelItem& item) : AbPropPlotterModel(item)
{
    _initFilled();
}

std::unique_ptr<AbTextProperty> PropPlotterModel013302::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPlotterModel013302(*this));
}

void PropPlotterModel013302::_setDefaults()
{
    AbPropPlotterModel::_setDefaults();
    const QString zgl = QString::fromLatin1(ZGL_IIC);
    if (!containsKey(QString::fromLatin1(CMD_PLOT)))
        _setZglCommand({zgl});
    _setIfAbsent(CMD_PLOT_DEFAULT, zgl);
    _setIfAbsent(CMD_STEP_SIZE_DEFAULT, 0.025);
    _setIfAbsent(O_SPEED_DEFAULT, qint32(30));
    _setIfAbsent(O_PRESS_DEFAULT, qint32(100));
    _setIfAbsent(O_OFFSET_DEFAULT, 0.3);
    _setIfAbsent(F_CG_TOMBO, true);
    _setIfAbsent(F_REPEAT_TOMBO, true);
    _setIfAbsent(F_AUTO_CUT_TOMBO, true);
    _setIfAbsent(F_CIRCLE_TOMBO, false);
}

} // namespace rip
