#pragma once

#include <QString>

#include <memory>

namespace rip {

class AbPropModel;

// What the settings files ask of the model controller above them (the process-wide
// AbModelControler of Controlers): the model set of a model key or of a registered printer.
// The start-up installs the answer as cmn::Installed<IfModelSets> (StoreServices::install());
// without it, as without a model controller, no model set is known.
class IfModelSets
{
public:
    virtual ~IfModelSets() = default;

    // The model set of a model key; null for a key without a set.
    virtual std::shared_ptr<AbPropModel> getModelProperty(const QString& code, const QString& subCode) const = 0;
    // The model set of a registered printer's model; null for an unknown printer.
    virtual std::shared_ptr<AbPropModel> getModelProperty(int printerNo) const = 0;
};

} // namespace rip
