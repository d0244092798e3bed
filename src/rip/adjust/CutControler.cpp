/*
 * Serves cut sets by name from the base's table and builds one when none is loaded. Both
 * getProperty and newProperty build through _makeProperty, but newProperty skips the lookup, so
 * callers of the replaced set go on holding a separate object.
 */
#include "rip/adjust/CutControler.h"

#include "rip/properties/PropCut.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

std::shared_ptr<CutControler> CutControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<CutControler>(model, printerNo);
}

void CutControler::_initConcrete()
{
    i_sDirProp = i_envApp->queryCutDir();
}

std::shared_ptr<PropCut> CutControler::getProperty(const QString& name)
{
    if (auto loaded = std::dynamic_pointer_cast<PropCut>(_getLoadedProperty(name)))
        return loaded;
    return _makeProperty(name);
}

std::shared_ptr<PropCut> CutControler::_makeProperty(const QString& name)
{
    if (!_isUsableName(name))
        return nullptr;
    // Registered only after construction, so a constructor that throws leaves the table as it was.
    auto set = std::make_shared<PropCut>(*this, name);
    _addProperty(name, set);
    return set;
}

std::shared_ptr<PropCut> CutControler::newProperty(const QString& name)
{
    std::shared_ptr<PropCut> set = _makeProperty(name);
    if (set)
        set->renewUnreadable();
    return set;
}

} // namespace rip
