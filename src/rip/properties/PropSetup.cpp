/*
 * Adds model-specific defaults to a printer setup, taken from one constant table. The constructor
 * stores the model key and then starts the base initialisation; _setDefaults() uses that key to
 * find its row. The static queries read the same table, so a change to a row's model list affects
 * them too.
 */
#include "rip/properties/PropSetup.h"

#include "rip/properties/IfSetupPrinter.h"

#include <QStringList>

namespace rip {

namespace {

// Means that no key is set at all, unlike 0, which is a real value: autoMediaWidth 0 stores false.
constexpr int ABSENT = -1;

// The setup defaults of a group of model classes.
struct SetupDefaults {
    const char* models;
    int autoMediaWidth;        // 0 false, 1 true, ABSENT
    int userMediaWidth;        // mm, ABSENT
    bool margins;              // "MarginRight" and "MarginLeft" 0.0
    const char* heaters;       // heater numbers whose "SpecifyHeater" and "TempHeater" are 0
    int inktype;               // ink positions 0 and 1; ABSENT: no "AutoInkset" and no ink keys
    int colorset;              // ink positions 0 and 1
    int colorsetInner02;       // the same for a printer whose inner model code is "02"
};

// Name each model key in one row only, since findDefaults() stops at the first match and a later
// row would be ignored.
const SetupDefaults DEFAULTS[] = {
    {"010201", 0, 1200, true, "", ABSENT, ABSENT, ABSENT},
    {"010301 010302", 1, 1200, true, "1 2", ABSENT, ABSENT, ABSENT},
    {"010401", 1, 1200, true, "", 5, 2, 2},
    {"010501", 1, 1200, true, "1 2 3", ABSENT, ABSENT, ABSENT},
    {"010502", 1, 3250, true, "1 2 3", ABSENT, ABSENT, ABSENT},
    {"012201", 1, 1200, true, "", ABSENT, ABSENT, ABSENT},
    {"013301 013302 013303", 1, 1620, true, "1 2 3", ABSENT, ABSENT, ABSENT},
    {"020201 020301", 1, 1600, true, "", 1, 2, 2},
    {"020202", 1, 1600, true, "", 3, 2, 2},
    {"020203", 1, 1600, true, "", 10, 2, 2},
    {"020501", 1, 1600, true, "1 2 3", ABSENT, ABSENT, ABSENT},
    {"050101", 1, 1100, true, "", ABSENT, ABSENT, ABSENT},
    {"050201", 1, 1610, true, "", ABSENT, ABSENT, ABSENT},
    {"070101", 1, 1600, true, "", 10, 1, 2},
    {"040201 040202 040203", ABSENT, ABSENT, false, "2", ABSENT, ABSENT, ABSENT},
    {"030201 030202 030203 030204 060101 060102 060103 060104 060105 060106 060201", ABSENT, ABSENT, false, "",
     ABSENT, ABSENT, ABSENT},
};

const char* const INNER_CODE_02 = "02";
constexpr int INK_POSITIONS = 2;

const SetupDefaults* findDefaults(const QString& modelKey)
{
    for (const SetupDefaults& d : DEFAULTS) {
        // Compares whole keys, so "0103" does not match "010301". Keep single spaces between the
        // models: a double space would make an empty entry that an empty model key matches.
        if (QString::fromLatin1(d.models).split(QLatin1Char(' ')).contains(modelKey))
            return &d;
    }
    return nullptr;
}

} // namespace

PropSetup::PropSetup(const QString& folder, IfSetupPrinter& printer, const QString& modelKey)
    : AbPropPrnSetup(folder, printer), i_sModelKey(modelKey)
{
    // Must stay in this constructor's body, where i_sModelKey is set and calls to _setDefaults()
    // reach this class.
    _initSetup();
}

bool PropSetup::isModelClass(const QString& modelKey)
{
    return findDefaults(modelKey) != nullptr;
}

QStringList PropSetup::getModelKeys()
{
    QStringList keys;
    for (const SetupDefaults& d : DEFAULTS)
        keys.append(QString::fromLatin1(d.models).split(QLatin1Char(' ')));
    return keys;
}

std::unique_ptr<AbTextProperty> PropSetup::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropSetup(*this));
}

void PropSetup::_setDefaults()
{
    AbPropPrnSetup::_setDefaults();
    const SetupDefaults* d = findDefaults(i_sModelKey);
    // A model key without a row keeps just the base defaults.
    if (!d)
        return;
    if (d->autoMediaWidth != ABSENT)
        _setIfAbsent(AUTO_MEDIA_WIDTH, d->autoMediaWidth == 1);
    if (d->userMediaWidth != ABSENT)
        _setIfAbsent(USER_MEDIA_WIDTH, static_cast<qint32>(d->userMediaWidth));
    if (d->margins) {
        _setIfAbsent(MARGIN_RIGHT, 0.0);
        _setIfAbsent(MARGIN_LEFT, 0.0);
    }
    // Splitting "" would otherwise give one empty part, which toInt() turns into 0, and keys for a
    // heater 0 would appear. "1 2" gives keys for heaters 1 and 2.
    for (const QString& heater : QString::fromLatin1(d->heaters).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        _setIfAbsent(numberedKey(SPECIFY_HEATER, heater.toInt()), qint32(0));
        _setIfAbsent(numberedKey(TEMP_HEATER, heater.toInt()), qint32(0));
    }
    if (d->inktype != ABSENT) {
        _setIfAbsent(AUTO_INKSET, false);
        // Without a printer the ordinary colour set applies.
        const bool inner02 = i_envPrn && i_envPrn->getInnerCode() == QLatin1String(INNER_CODE_02);
        for (int n = 0; n < INK_POSITIONS; ++n) {
            _setIfAbsent(numberedKey(INKTYPE, n), static_cast<qint32>(d->inktype));
            // For 070101 both positions get 2 with inner code "02" and 1 otherwise; the other rows
            // with inks hold 2 in both columns.
            _setIfAbsent(numberedKey(COLORSET, n), static_cast<qint32>(inner02 ? d->colorsetInner02 : d->colorset));
        }
    }
}

} // namespace rip
