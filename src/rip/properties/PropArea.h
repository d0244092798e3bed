#pragma once

#include "rip/properties/AbPropArea.h"

namespace rip {

// The print-area preset of one flatbed model class ("PropArea" + model key). Models 040201 and
// 040203 centre their area (origin at its middle, centred placement, fixed centre origin across
// the scan); the others place it at the corner. Built through AbPropArea::newInstance.
class PropArea final : public AbPropArea {
public:
    static constexpr const char* MY_VERSION = "2.00";

    // Loads the preset, or fills a new one in memory (see AbPropArea).
    PropArea(IfAdjustStore& store, const QString& name, bool removable, const ModelItem& item,
             const QString& modelKey);

    static bool isModelClass(const QString& modelKey);

    QString getModelKey() const { return i_sModelKey; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    using AbPropArea::_setDefaults;
    // Each absent key.
    void _setDefaults() override;
    // Model 040201 below 1.01: every key back to its centred values, then the base step.
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;

private:
    PropArea(const PropArea& other) = default;

    bool _isCentred() const;
    // The model's defaults; overwriting or only where absent.
    void _putDefaults(bool overwrite);

    QString i_sModelKey;
};

} // namespace rip
