#pragma once

#include "rip/adjust/AbAdjustControler.h"

namespace rip {

class PropCut;

// The store of the cut sets of one printer model: "<name>.properties" in the model's folder of
// "Adjust/Cut". Its default set name is "" (an empty set).
class CutControler final : public AbAdjustControler {
public:
    static std::shared_ptr<CutControler> newInstance(const ModelItem& model,
                                                             std::optional<int> printerNo = std::nullopt);

    // The loaded set, or the set built now (its file loaded when it exists) and registered;
    // null for a name that cannot name a set file (see _isUsableName).
    std::shared_ptr<PropCut> getProperty(const QString& name);
    // A fresh set object (its file loaded when it exists; one that cannot be read gives a new
    // set, whose save replaces it) registered in place of a loaded one.
    std::shared_ptr<PropCut> newProperty(const QString& name);

    QString getDefaultPropertyName() const override { return QString(""); }

protected:
    void _initConcrete() override;

private:
    explicit CutControler(const ModelItem& model) : AbAdjustControler(model) {}
    friend class AbAdjustControler;

    // The set of getProperty built and registered (its file loaded when it exists).
    std::shared_ptr<PropCut> _makeProperty(const QString& name);
};

} // namespace rip
