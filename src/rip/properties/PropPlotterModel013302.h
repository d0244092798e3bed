#pragma once

#include "rip/properties/AbPropPlotterModel.h"

namespace rip {

// The cutter of model 013302.
class PropPlotterModel013302 final : public AbPropPlotterModel {
public:
    static constexpr const char* CLASS_NAME = "PropPlotterModel013302";
    static constexpr const char* ZGL_IIC = "ZGL-IIc";

    // Loads and fills, or fills in memory (see AbPropPlotterModel).
    explicit PropPlotterModel013302(const ModelItem& item);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPlotterModel013302(const PropPlotterModel013302& other) = default;
};

} // namespace rip
