#include "rip/properties/PropModel.h"

namespace rip {

template <class Family>
PropModel<Family>::PropModel(const ModelItem& item, const QString& modelKey) : Family(item), i_sModelKey(modelKey)
{
    this->_initFilled();
}

template <class Family>
std::unique_ptr<AbTextProperty> PropModel<Family>::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropModel(*this));
}

template <class Family>
void PropModel<Family>::_setDefaults()
{
    Family::_setDefaults();
    this->_fillModelDefaults(i_sModelKey);
}

template class PropModel<AbPropModelV>;
template class PropModel<AbPropModelF>;

} // namespace rip
