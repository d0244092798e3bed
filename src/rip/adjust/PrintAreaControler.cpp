/*
 * Creates, registers and hands out a printer model's print-area presets, and makes sure during
 * setup that the default one exists. Setup sets the folder and then checks the default; afterwards
 * getProperty and newProperty both go through _newProperty, the one place where presets are built
 * and failures become null. The lock guards the default name and the read-only names.
 */
#include "rip/adjust/PrintAreaControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/LiteralText.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/XmlEnv.h"

#include <QMutexLocker>

namespace rip {

std::shared_ptr<PrintAreaControler> PrintAreaControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<PrintAreaControler>(model, printerNo);
}

void PrintAreaControler::_initConcrete()
{
    i_sDirProp = i_envApp->queryPrintAreaDir();
    // Needs the folder set just above, since the check looks for the default preset there and may
    // save it.
    _checkDefaultProperty();
}

void PrintAreaControler::_checkDefaultProperty()
{
    const QString name = LiteralText::get(DEFAULT_NAME);
    if (!isExistProperty(name)) {
        const std::shared_ptr<AbPropArea> preset = _newProperty(name, false);
        // Setup stops here for a model that has no preset; the save that follows uses the pointer
        // without a further test.
        if (!preset)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no print-area preset for model ") + getModelKey(i_itmModel));
        preset->saveProperty();
    }
    QMutexLocker lock(&i_lock);
    i_sPropDefault = name;
    i_sReadonly_s.insert(name);
}

std::shared_ptr<AbPropArea> PrintAreaControler::_newProperty(const QString& name, bool removable)
{
    if (!_isUsableName(name))
        return nullptr;
    try {
        // Building and registering share the try block, so a failure in either is reported to the
        // handler and gives null.
        std::shared_ptr<AbPropArea> preset = AbPropArea::newInstance(*this, name, removable, i_itmModel);
        _addProperty(name, preset);
        return preset;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

std::optional<IfXmlAreaStore::Area> PrintAreaControler::getArea(const QString& name)
{
    const std::shared_ptr<AbPropArea> area = getProperty(name);
    // There is no area when the name is unusable or the preset could not be built.
    if (!area)
        return std::nullopt;
    const auto L = [](const char* key) { return QString::fromLatin1(key); };
    Area a;
    a.x = area->getDouble(L(AbPropArea::AREA_X));
    a.y = area->getDouble(L(AbPropArea::AREA_Y));
    a.scan = area->getDouble(L(AbPropArea::AREA_SCAN));
    a.feed = area->getDouble(L(AbPropArea::AREA_FEED));
    a.originX = area->getDouble(L(AbPropArea::ORG_X));
    a.originY = area->getDouble(L(AbPropArea::ORG_Y));
    a.policyScan = area->getInteger(L(AbPropArea::PLCY_SCAN));
    a.policyFeed = area->getInteger(L(AbPropArea::PLCY_FEED));
    return a;
}

std::shared_ptr<AbPropArea> PrintAreaControler::getProperty(const QString& name)
{
    if (auto loaded = std::dynamic_pointer_cast<AbPropArea>(_getLoadedProperty(name)))
        return loaded;
    return _newProperty(name, true);
}

std::shared_ptr<AbPropArea> PrintAreaControler::newProperty(const QString& name)
{
    // The loaded presets are not consulted, so this gives a new object even for a name in use;
    // holders of the earlier one keep theirs.
    std::shared_ptr<AbPropArea> set = _newProperty(name, true);
    if (set)
        set->renewUnreadable();
    return set;
}

bool PrintAreaControler::isReadonlyProperty(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    return i_sReadonly_s.contains(name);
}

QString PrintAreaControler::getDefaultPropertyName() const
{
    QMutexLocker lock(&i_lock);
    return i_sPropDefault;
}

} // namespace rip
