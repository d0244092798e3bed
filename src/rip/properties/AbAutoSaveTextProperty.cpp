#include "rip/properties/AbAutoSaveTextProperty.h"

#include <cmath>

namespace rip {

void AbAutoSaveTextProperty::_saveChanged()
{
    if (_isSaveHeld())
        _noteHeldSave();
    else
        _saveProperty();
}

void AbAutoSaveTextProperty::set(const QString& key, double value)
{
    const bool changed = getString(key).isNull() || std::isnan(value) || getDouble(key) != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

void AbAutoSaveTextProperty::set(const QString& key, float value)
{
    const bool changed = getString(key).isNull() || std::isnan(value) || getFloat(key) != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

void AbAutoSaveTextProperty::set(const QString& key, qint32 value)
{
    const bool changed = getString(key).isNull() || getInteger(key) != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

void AbAutoSaveTextProperty::set(const QString& key, qint64 value)
{
    const bool changed = getString(key).isNull() || getLong(key) != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

void AbAutoSaveTextProperty::set(const QString& key, const QString& value)
{
    const QString stored = getString(key);
    const bool changed = stored.isNull() || stored != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

void AbAutoSaveTextProperty::set(const QString& key, const QDateTime& value)
{
    const bool changed = getString(key).isNull() || getDate(key) != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

void AbAutoSaveTextProperty::set(const QString& key, bool value)
{
    const bool changed = getString(key).isNull() || getBoolean(key) != value;
    AbTextProperty::set(key, value);
    if (changed)
        _saveChanged();
}

} // namespace rip
