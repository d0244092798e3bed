/*
 * Fills the print-area preset of a flatbed model from the PrinterModels table. The model key
 * decides through _isCentred between a centred and a corner layout, and _putDefaults writes the
 * matching values. _setDefaults uses it to fill gaps, _versionChange to overwrite old values.
 */
#include "rip/properties/PropArea.h"

#include "rip/literal/PrinterModels.h"

namespace rip {

namespace {

// The model whose presets before 1.01 are reset.
const char* const RESET_MODEL = "040201";
const char* const RESET_BELOW = "1.01";

constexpr qint32 IDX_PLCY_CORNER = 0;
constexpr qint32 IDX_PLCY_CENTER = 1;

// The table of a flatbed model; null for any other key.
const PrinterModels::Area* tableOf(const QString& modelKey)
{
    const PrinterModels::Row* model = PrinterModels::find(modelKey);
    // An unknown key and a known model without an area table both end as null, so isModelClass is
    // false for either.
    return model ? model->area : nullptr;
}

} // namespace

PropArea::PropArea(AbAdjustControler& store, const QString& name, bool removable, const ModelItem& item,
                   const QString& modelKey)
    : AbPropArea(store, name, item, QString::fromLatin1(MY_VERSION)), i_sModelKey(modelKey)
{
    // Runs in the body, after i_sModelKey is set, because the defaults look up the model by that
    // key.
    _initArea(removable);
}

bool PropArea::isModelClass(const QString& modelKey)
{
    return tableOf(modelKey) != nullptr;
}

std::unique_ptr<AbTextProperty> PropArea::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropArea(*this));
}

bool PropArea::_isCentred() const
{
    const PrinterModels::Area* table = tableOf(i_sModelKey);
    return table && table->origin == PrinterModels::Area::CENTRE;
}

void PropArea::_putDefaults(bool overwrite)
{
    const bool centred = _isCentred();
    const double scan = _getModelAreaScan();
    const double feed = _getModelAreaFeed();
    // The auto parameter keeps each value's own type, so lengths go in as double and policies as
    // qint32.
    const auto put = [this, overwrite](const char* key, auto value) {
        if (overwrite)
            set(QString::fromLatin1(key), value);
        else
            _setIfAbsent(key, value);
    };
    put(AREA_X, 0.0);
    put(AREA_Y, 0.0);
    put(AREA_SCAN, scan);
    put(AREA_FEED, feed);
    // For a centred area of 600 by 400 the origin becomes (300, 200); otherwise it is (0, 0).
    put(ORG_X, centred ? scan / 2.0 : 0.0);
    put(ORG_Y, centred ? feed / 2.0 : 0.0);
    put(PLCY_SCAN, centred ? IDX_PLCY_CENTER : IDX_PLCY_CORNER);
    put(PLCY_FEED, centred ? IDX_PLCY_CENTER : IDX_PLCY_CORNER);
    // Corner models get no fixed-origin keys from this method.
    if (centred) {
        put(FIX_ORG_SCAN, IDX_FIX_CENTER);
        put(FIX_ORG_FEED, IDX_FIX_NONE);
    }
}

void PropArea::_setDefaults()
{
    AbPropArea::_setDefaults();
    // Runs after the base defaults and fills only keys that are still absent.
    _putDefaults(false);
}

void PropArea::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    // The reset comes before the base step, so that step already finds the centred values.
    if (i_sModelKey == QLatin1String(RESET_MODEL) && _isOlder(storedVersion, RESET_BELOW))
        _putDefaults(true);
    AbPropArea::_versionChange(storedVersion, currentVersion);
}

} // namespace rip
