#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QString>

#include <memory>

namespace rip {

class AbPropModel;
class DbRecords;
class InkComponent;
class InkStat;

// Makes the ink lines of the ink page and names them.
class InkComponentFactory final : public AbComponentFactory, public FactorySingleton<InkComponentFactory> {
public:
    InkComponent* create(const QString& name, const QString& label, std::unique_ptr<InkStat> status,
                         std::shared_ptr<DbRecords> colors, int colorIndex, std::shared_ptr<AbPropModel> model,
                         int slotCount);

private:
    InkComponentFactory() = default;
    friend class FactorySingleton<InkComponentFactory>;
};

} // namespace rip
