/*
 * Answers what a printer model can do from a set of typed keys. newInstance() looks up the joined
 * code and sub code in the printer table and picks the vertical or the other variant.
 * _fillModelDefaults() adds compiled values for keys still absent, so values already present win.
 * Lists are kept as comma-joined text, written by the list setters and parsed again on each read.
 * The query methods combine keys into answers and leave the set unchanged.
 */
#include "rip/properties/AbPropModel.h"

#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/PrinterModels.h"
#include "rip/properties/PropModel.h"
#include "rip/properties/PropModelTable.h"
#include "rip/stat/AppStat.h"

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// One bad element rejects the whole text. split() keeps empty parts, so "1,,3" fails, and so does
// an empty text, which splits into one empty part.
QList<qint32> parseInts(const QString& text, const QString& separator)
{
    QList<qint32> values;
    for (const QString& part : text.split(separator)) {
        bool ok = false;
        const qint32 v = part.toInt(&ok);
        if (!ok)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("not a list of integers: ") + text);
        values.append(v);
    }
    return values;
}

QString joinInts(const QList<qint32>& values)
{
    QStringList texts;
    for (qint32 v : values)
        texts.append(QString::number(v));
    return texts.join(L(AbPropModel::LIST_SEPARATOR));
}

} // namespace

QString AbPropModel::getClassName(const ModelItem& item)
{
    return L(CLASS_PREFIX) + item.getCode() + item.getSubCode();
}

std::shared_ptr<AbPropModel> AbPropModel::newInstance(const ModelItem& item)
{
    const QString key = item.getCode() + item.getSubCode();
    const PrinterModels::Row* model = PrinterModels::find(key);
    if (!model)
        throw ClassNotFoundException(getClassName(item));
    if (model->isVertical())
        return std::make_shared<PropModel<AbPropModelV>>(item, key);
    return std::make_shared<PropModel<AbPropModelF>>(item, key);
}

AbPropModel::AbPropModel(const ModelItem& item) : i_itmModel(item)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), item.getModel());
    i_sMyFullPath = _envFilePath(
        cmn::MessageFormat::format(L(FILE_PATTERN), L(MODEL_PREFIX), item.getCode(), item.getSubCode(), L(FILE_EXTENSION)));
}

AbPropModel::~AbPropModel() = default;

bool AbPropModel::_saveProperty(const QString& /*path*/)
{
    return true;
}

void AbPropModel::_fillModelDefaults(const QString& modelKey)
{
    for (const PropModelTable::Default& d : PropModelTable::getDefaults(modelKey)) {
        // Must come before the switch: the list setters overwrite without looking, and a value
        // loaded from a file has to win over the compiled one.
        if (containsKey(d.key))
            continue;
        switch (d.kind) {
        case PropModelTable::Kind::Bool:
            set(d.key, d.value == QLatin1String("true"));
            break;
        case PropModelTable::Kind::Int:
            set(d.key, static_cast<qint32>(d.value.toInt()));
            break;
        case PropModelTable::Kind::Double:
            set(d.key, d.value.toDouble());
            break;
        case PropModelTable::Kind::Text:
            set(d.key, d.value);
            break;
        case PropModelTable::Kind::IntList:
            // These two lists are parsed and go through virtual setters; any other list is stored
            // as the table has it, unchecked.
            if (d.key == QLatin1String(O_DEF_DOT_SIZE))
                _setDotSizeDefault(parseInts(d.value, L(LIST_SEPARATOR)));
            else if (d.key == QLatin1String(O_UV_ILLUMINATION_VALUE))
                _setUvIlluminationValue(parseInts(d.value, L(LIST_SEPARATOR)));
            else
                set(d.key, d.value);
            break;
        // Rows are split at "/" and their elements at ",": "1,2,3,4,5/6,7,8,9,10" becomes two rows
        // of five. The setter writes its own fixed key, not d.key, so this kind fits only the
        // verso profile.
        case PropModelTable::Kind::Rows: {
            QList<QList<qint32>> rows;
            for (const QString& row : d.value.split(QLatin1Char('/')))
                rows.append(parseInts(row, L(LIST_SEPARATOR)));
            _setDuplexPrintVersoProfile(rows);
            break;
        }
        }
    }
}

// --- list keys

void AbPropModel::_setDotSizeDefault(const QList<qint32>& sizes)
{
    set(L(O_DEF_DOT_SIZE), joinInts(sizes));
}

// The stored text loses the row boundaries, and getDuplexPrintVersoProfile() cuts it again every
// VERSO_ROW_LENGTH elements. Each row must therefore have exactly that length; a row of four would
// take in the next row's first element.
void AbPropModel::_setDuplexPrintVersoProfile(const QList<QList<qint32>>& rows)
{
    QList<qint32> all;
    for (const QList<qint32>& row : rows)
        all += row;
    set(L(F_DUPLEX_PRINT_VERSO_PROFILE), joinInts(all));
}

void AbPropModel::_setUvIlluminationValue(const QList<qint32>& levels)
{
    set(L(O_UV_ILLUMINATION_VALUE), joinInts(levels));
}

QList<qint32> AbPropModel::_getIntList(const char* key) const
{
    const QString text = getString(L(key));
    // No list is not an error: without this test parseInts() would reject the empty text, and
    // reading an absent key would be reported.
    if (text.isEmpty())
        return {};
    try {
        return parseInts(text, L(LIST_SEPARATOR));
    } catch (...) {
        _exceptionHandler().handleCurrentException();
        return {};
    }
}

// --- derived answers

bool AbPropModel::_any(std::initializer_list<const char*> keys) const
{
    for (const char* key : keys) {
        if (getBoolean(L(key)))
            return true;
    }
    return false;
}

int AbPropModel::getAppliableHeaterCount() const
{
    int count = 0;
    for (const char* key : {D_PRE_HEATER_TEMP, D_PRINT_HEATER_TEMP, D_AFTER_HEATER_TEMP})
        count += getBoolean(L(key)) ? 1 : 0;
    return count;
}

QString AbPropModel::getDefaultCmykProfileName() const
{
    return getString(L(C_DEFAULT_CMYK_PROFILE));
}

QString AbPropModel::getDefaultRgbProfileName() const
{
    return getString(L(C_DEFAULT_RGB_PROFILE));
}

QList<qint32> AbPropModel::getDotSizeDefault() const
{
    return _getIntList(O_DEF_DOT_SIZE);
}

QList<QList<qint32>> AbPropModel::getDuplexPrintVersoProfile() const
{
    const QList<qint32> all = _getIntList(F_DUPLEX_PRINT_VERSO_PROFILE);
    QList<QList<qint32>> rows;
    for (qsizetype r = 0; r < all.size() / VERSO_ROW_LENGTH; ++r)
        rows.append(all.mid(r * VERSO_ROW_LENGTH, VERSO_ROW_LENGTH));
    return rows;
}

int AbPropModel::getHeaterStatusCount() const
{
    // A print heater counts as two whether or not the pre-heater key is set: print plus after
    // heater gives 3, pre-heater plus external heater gives 2, and 4 is the maximum.
    int count = getBoolean(L(S_PRINT_HEATER)) ? 2 : getBoolean(L(S_PRE_HEATER)) ? 1 : 0;
    for (const char* key : {S_AFTER_HEATER, S_EXTERNAL_HEATER})
        count += getBoolean(L(key)) ? 1 : 0;
    return count;
}

bool AbPropModel::getHighSpeedImageProcrssing(const QString& innerCode) const
{
    return getBoolean(L(O_HIGH_SPEED_IMAGE_PROCRSSING_) + innerCode);
}

QString AbPropModel::getModelCode() const
{
    return i_itmModel.getCode();
}

QString AbPropModel::getModelSubCode() const
{
    return i_itmModel.getSubCode();
}

QStringList AbPropModel::getUvIlluminationString() const
{
    const QString text = getString(L(O_UV_ILLUMINATION_VALUE));
    // Splitting an empty text would give one empty string instead of no entries. The parts are not
    // checked: "1,x" comes back as two strings here, while getUvIlluminationValue() returns an
    // empty list for it.
    return text.isEmpty() ? QStringList() : text.split(L(LIST_SEPARATOR));
}

QList<qint32> AbPropModel::getUvIlluminationValue() const
{
    return _getIntList(O_UV_ILLUMINATION_VALUE);
}

bool AbPropModel::isColorReplaceable() const
{
    return AppStat::getInstance().getCore() == 1;
}

bool AbPropModel::isDeviceAdjustable() const
{
    return _any({D_FEED_CORRECTION, D_PRE_HEATER_TEMP, D_PRINT_HEATER_TEMP, D_AFTER_HEATER_TEMP});
}

bool AbPropModel::isFlat() const
{
    // Goes through the virtual isVertical(), so an override of that changes both answers, and a
    // set without the key counts as flat.
    return !isVertical();
}

bool AbPropModel::isHeaterAdjustable() const
{
    return _any({D_PRE_HEATER_TEMP, D_PRINT_HEATER_TEMP, D_AFTER_HEATER_TEMP});
}

bool AbPropModel::isLayeredCompositionable() const
{
    return getBoolean(L(F_AUTO_SPECIAL_COLOR_COMPOSITION)) && getBoolean(L(F_COMPOSITION));
}

bool AbPropModel::isPagesJobEditable() const
{
    return true;
}

bool AbPropModel::isSeparationable() const
{
    return getBoolean(L(F_SEPARATION));
}

// Shares its first key with isLayeredCompositionable() and negates the second, so at most one of
// the two is true, and neither without the first key.
bool AbPropModel::isSimultaneouslyCompositionable() const
{
    return getBoolean(L(F_AUTO_SPECIAL_COLOR_COMPOSITION)) && !getBoolean(L(F_COMPOSITION));
}

// Reads the key, which a model file can override, not the table row that newInstance() went by.
bool AbPropModel::isVertical() const
{
    return getBoolean(L(IS_VERTICAL));
}

} // namespace rip
