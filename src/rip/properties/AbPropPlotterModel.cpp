#include "rip/properties/AbPropPlotterModel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/PropPlotterModel013302.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

QString AbPropPlotterModel::getClassName(const ModelItem& item)
{
    return L(CLASS_PREFIX) + item.getCode() + item.getSubCode();
}

std::shared_ptr<AbPropPlotterModel> AbPropPlotterModel::newInstance(const ModelItem& item)
{
    const QString name = getClassName(item);
    if (name == QLatin1String(PropPlotterModel013302::CLASS_NAME))
        return std::make_shared<PropPlotterModel013302>(item);
    throw ClassNotFoundException(name);
}

AbPropPlotterModel::AbPropPlotterModel(const ModelItem& item) : i_itmModel(item)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), item.getModel());
    i_sMyFullPath = _envFilePath(
        cmn::MessageFormat::format(L(FILE_PATTERN), L(MODEL_PREFIX), item.getCode(), item.getSubCode(), L(FILE_EXTENSION)));
}

AbPropPlotterModel::~AbPropPlotterModel() = default;

bool AbPropPlotterModel::_saveProperty(const QString& /*path*/)
{
    return true;
}

void AbPropPlotterModel::_setZglCommand(const QStringList& names)
{
    set(L(CMD_PLOT), names.join(L(LIST_SEPARATOR)));
}

QStringList AbPropPlotterModel::getZglCommand() const
{
    const QString text = getString(L(CMD_PLOT));
    return text.isEmpty() ? QStringList() : text.split(L(LIST_SEPARATOR));
}

} // namespace rip
