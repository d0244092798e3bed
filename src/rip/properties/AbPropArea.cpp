#include "rip/properties/AbPropArea.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/Installed.h"
#include "cmn/util/MessageFormat.h"
#include "rip/properties/IfAdjustStore.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/IfModelSets.h"
#include "rip/properties/PropArea.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

QString AbPropArea::getClassName(const ModelItem& item)
{
    return L(CLASS_PREFIX) + item.getCode() + item.getSubCode();
}

std::shared_ptr<AbPropArea> AbPropArea::newInstance(IfAdjustStore& store, const QString& name, bool removable,
                                                    const ModelItem& item)
{
    const QString key = item.getCode() + item.getSubCode();
    if (!PropArea::isModelClass(key))
        throw ClassNotFoundException(getClassName(item));
    return std::make_shared<PropArea>(store, name, removable, item, key);
}

AbPropArea::AbPropArea(IfAdjustStore& store, const QString& name, const ModelItem& item, const QString& version)
    : i_ctlrAdj(&store), i_itmModel(item)
{
    i_sHeader = L(HEADER);
    i_sPropVersion = version;
    const std::shared_ptr<IfModelSets> models = cmn::Installed<IfModelSets>::get();
    i_propModel = models ? models->getModelProperty(item.getCode(), item.getSubCode()) : nullptr;
    if (!i_propModel)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no model set for ") + item.getCode() + item.getSubCode());
    i_sMyFullPath =
        cmn::MessageFormat::format(L(FILE_PATTERN), store.getPropertyDir(), L(FILE_SEPARATOR), name, L(FILE_EXTENSION));
}

AbPropArea::~AbPropArea() = default;

void AbPropArea::_setDefaults(bool removable)
{
    set(L(REMOVABLE), removable);
}

void AbPropArea::_setNewDefaults()
{
    _setDefaults();
    _setDefaults(i_bNewRemovable);
}

void AbPropArea::_initArea(bool removable)
{
    i_bNewRemovable = removable;
    const std::optional<bool> exists = _checkExistence();
    if (!exists)
        return;
    if (*exists) {
        _loadProperty();
        return;
    }
    _setDefaults();
    _setDefaults(removable);
}

double AbPropArea::_getModelAreaScan() const
{
    return i_propModel->getDouble(L(AbPropModel::AREA_SCAN));
}

double AbPropArea::_getModelAreaFeed() const
{
    return i_propModel->getDouble(L(AbPropModel::AREA_FEED));
}

} // namespace rip
