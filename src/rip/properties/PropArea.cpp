#include "rip/properties/PropArea.h"

#include <QStringList>

namespace rip {

namespace {

const char* const CORNER_MODELS = "030201 030202 030203 030204 040202 060101 060102 060103 060104 060105 060106 060201";
const char* const CENTRED_MODELS = "040201 040203";
// The model whose presets before 1.01 are reset.
const char* const RESET_MODEL = "040201";
const char* const RESET_BELOW = "1.01";

constexpr qint32 IDX_PLCY_CORNER = 0;
constexpr qint32 IDX_PLCY_CENTER = 1;

bool listed(const char* models, const QString& key)
{
    return QString::fromLatin1(models).split(QLatin1Char(' ')).contains(key);
}

} // namespace

PropArea::PropArea(IfAdjustStore& store, const QString& name, bool removable, const ModelItem& item,
                   const QString& modelKey)
    : AbPropArea(store, name, item, QString::fromLatin1(MY_VERSION)), i_sModelKey(modelKey)
{
    _initArea(removable);
}

bool PropArea::isModelClass(const QString& modelKey)
{
    return listed(CORNER_MODELS, modelKey) || listed(CENTRED_MODELS, modelKey);
}

std::unique_ptr<AbTextProperty> PropArea::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropArea(*this));
}

bool PropArea::_isCentred() const
{
    return listed(CENTRED_MODELS, i_sModelKey);
}

void PropArea::_putDefaults(bool overwrite)
{
    const bool centred = _isCentred();
    const double scan = _getModelAreaScan();
    const double feed = _getModelAreaFeed();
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
    put(ORG_X, centred ? scan / 2.0 : 0.0);
    put(ORG_Y, centred ? feed / 2.0 : 0.0);
    put(PLCY_SCAN, centred ? IDX_PLCY_CENTER : IDX_PLCY_CORNER);
    put(PLCY_FEED, centred ? IDX_PLCY_CENTER : IDX_PLCY_CORNER);
    if (centred) {
        put(FIX_ORG_SCAN, IDX_FIX_CENTER);
        put(FIX_ORG_FEED, IDX_FIX_NONE);
    }
}

void PropArea::_setDefaults()
{
    AbPropArea::_setDefaults();
    _putDefaults(false);
}

void PropArea::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    if (i_sModelKey == QLatin1String(RESET_MODEL) && _isOlder(storedVersion, RESET_BELOW))
        _putDefaults(true);
    AbPropArea::_versionChange(storedVersion, currentVersion);
}

} // namespace rip
