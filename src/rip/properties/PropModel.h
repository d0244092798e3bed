#pragma once

#include "rip/properties/AbPropModelF.h"
#include "rip/properties/AbPropModelV.h"

namespace rip {

// The capability set of one model class ("PropModel" + model key): the family's defaults, then
// the model's own compiled defaults (PropModelTable), each only where the key is absent.
// Built through AbPropModel::newInstance.
template <class Family>
class PropModel final : public Family {
public:
    // Loads or fills the set at once (see AbPropModel).
    PropModel(const ModelItem& item, const QString& modelKey);

    // The key of the model class whose defaults the set takes.
    QString getModelKey() const { return i_sModelKey; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropModel(const PropModel& other) = default;

    QString i_sModelKey;
};

extern template class PropModel<AbPropModelV>;
extern template class PropModel<AbPropModelF>;

} // namespace rip
