#pragma once

#include "rip/condition/AbConditionControler.h"

namespace rip {

// The conditions of one printer for the printer-data file method (3): a folder with
// "Condition.properties" and one printer-data-file hot folder each (negative numbers, no
// printer queue); no parameter documents, no window, no copying.
class VxConditionControler final : public AbConditionControler {
public:
    explicit VxConditionControler(int printerNo);

    // A condition with its hot folder; true and nothing else when its folder exists. When no
    // hot folder can be bound the condition is removed again and false answered.
    bool addCondition(const QString& name, bool removable, QWidget* component) override;
    // Does nothing; true.
    bool copyCondition(const QString& source, const QString& target, QWidget* component) override;
    // Unbinds the hot folder, then deletes the condition folder.
    bool removeCondition(const QString& name, QWidget* component) override;

    // Binds a new printer-data-file hot folder named like the condition. A folder of that name
    // under the hot-folder root that is not the condition's own is refused with a warning.
    bool _addHot(const QString& name, PropCondition& condition, QWidget* component);
    bool _removeHot(const QString& name, PropCondition& condition, QWidget* component);
};

} // namespace rip
