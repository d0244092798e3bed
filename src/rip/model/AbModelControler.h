#pragma once

#include <QString>

namespace rip {

class AbPropModel;

// The process-wide registry of printer models and registered printers (Controlers holds it).
class AbModelControler {
public:
    virtual ~AbModelControler() = default;

    // The capability set of a model (four-digit code, two-digit sub code); null for a model
    // without a set. The sets live as long as the controller.
    virtual AbPropModel* getModelProperty(const QString& code, const QString& subCode) = 0;
};

} // namespace rip
