#pragma once

#include "rip/properties/AbPropModel.h"

namespace rip {

// The capability sets of flatbed models (product lines 03, 04 and 06): "Is_Vertical" false.
class AbPropModelF : public AbPropModel {
protected:
    explicit AbPropModelF(const ModelItem& item) : AbPropModel(item) {}
    AbPropModelF(const AbPropModelF& other) = default;

    void _setDefaults() override;
};

} // namespace rip
