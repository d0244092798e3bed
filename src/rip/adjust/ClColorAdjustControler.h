#pragma once

#include "rip/adjust/AbColorAdjustControler.h"

namespace rip {

// The store of the colour adjustment sets of colour jobs of one printer model
// ("Adjust/Color/<model>"): sets of device profiles of major version below 3 are
// PropColorAdjustV1_2, the others PropColorAdjustV3.
class ClColorAdjustControler final : public AbColorAdjustControler {
public:
    static std::shared_ptr<ClColorAdjustControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    CurvePtr _loadProperty(const QString& name, const ProfilePtr& profile) override;
    CurvePtr _newProperty(const QString& name, const ProfilePtr& profile) override;

protected:
    void _initConcrete() override;
    void _moveLegacyProperty(const QString& name) override;

private:
    explicit ClColorAdjustControler(const ModelItem& model) : AbColorAdjustControler(model) {}
    friend class AbAdjustControler;
};

} // namespace rip
