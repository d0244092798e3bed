#pragma once

#include "rip/properties/AbPropModel.h"

namespace rip {

// The capability sets of roll-fed models (product lines 01, 02, 05 and 07): "Is_Vertical" true.
class AbPropModelV : public AbPropModel {
protected:
    explicit AbPropModelV(const ModelItem& item) : AbPropModel(item) {}
    AbPropModelV(const AbPropModelV& other) = default;

    void _setDefaults() override;
};

} // namespace rip
