#pragma once

#include "rip/properties/AbTextProperty.h"

namespace rip {

// A text property file that writes itself whenever a setter changes a value: the value counts
// as changed when there is no stored value or the stored one, read with the matching typed
// getter, differs (floating values as numbers, NaN always changed; date-times by the parsed
// stored value; texts exactly). The whole save sequence runs only on a change.
class AbAutoSaveTextProperty : public AbTextProperty {
public:
    using AbTextProperty::set;
    void set(const QString& key, double value) override;
    void set(const QString& key, float value) override;
    void set(const QString& key, qint32 value) override;
    void set(const QString& key, qint64 value) override;
    void set(const QString& key, const QString& value) override;
    void set(const QString& key, const QDateTime& value) override;
    void set(const QString& key, bool value) override;

protected:
    AbAutoSaveTextProperty() = default;
    // Saves after a change, or notes it while the defaults are filled (_setDefaultsHeld).
    void _saveChanged();
    AbAutoSaveTextProperty(const AbAutoSaveTextProperty& other) = default;
};

} // namespace rip
