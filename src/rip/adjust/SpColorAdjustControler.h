#pragma once

#include "rip/adjust/AbColorAdjustControler.h"

namespace rip {

// The store of the separation adjustment sets (PropSeparationAdjust) of the two separation
// methods of one printer model ("Adjust/Separation/<model>").
class SpColorAdjustControler final : public AbColorAdjustControler {
public:
    static std::shared_ptr<SpColorAdjustControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    CurvePtr _loadProperty(const QString& name, const ProfilePtr& profile) override;
    CurvePtr _newProperty(const QString& name, const ProfilePtr& profile) override;

protected:
    void _initConcrete() override;
    void _moveLegacyProperty(const QString& name) override;

private:
    explicit SpColorAdjustControler(const ModelItem& model) : AbColorAdjustControler(model) {}
    friend class AbAdjustControler;
};

} // namespace rip
