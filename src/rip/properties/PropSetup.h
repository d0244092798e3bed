#pragma once

#include "rip/properties/AbPropPrnSetup.h"

#include <QStringList>

namespace rip {

// The setup of one model class ("PropSetup" + model key) with its model's defaults. Built
// through AbPropPrnSetup::newInstance.
class PropSetup final : public AbPropPrnSetup {
public:
    // Loads or creates the setup at once (see AbPropPrnSetup).
    PropSetup(const QString& folder, IfSetupPrinter& printer, const QString& modelKey);

    // Whether a model key has a setup class.
    static bool isModelClass(const QString& modelKey);
    // The model keys the rows of setup defaults name, in row order; a key named twice comes
    // twice.
    static QStringList getModelKeys();

    QString getModelKey() const { return i_sModelKey; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    // Each key of the model's defaults that is absent; the inner model code "02" of model
    // 070101 takes the colour set 2, any other 1.
    void _setDefaults() override;

private:
    PropSetup(const PropSetup& other) = default;

    QString i_sModelKey;
};

} // namespace rip
