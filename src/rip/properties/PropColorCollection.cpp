/*
 * Reads a colour collection from its property file and decodes the rows into CMYK and Lab colours.
 * The constructor sets the path and loads; the two colour getters then decode the stored text anew
 * on each call, so a malformed number shows up there and not at construction. Both getters share
 * the number parsers, which throw, and put(), which keeps the names unique.
 */
#include "rip/properties/PropColorCollection.h"

#include "rip/properties/IfPropertyStore.h"
#include "rip/properties/AdjustText.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/properties/IndexedRows.h"


#include <algorithm>
#include <stdexcept>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

[[noreturn]] void badNumber(const QString& row, const QString& field)
{
    throw std::invalid_argument(("colour entry \"" + row + "\": \"" + field + "\" is not a number").toStdString());
}

qint32 toInt(const QString& row, const QString& field)
{
    bool ok = false;
    const qint32 v = field.trimmed().toInt(&ok);
    if (!ok) badNumber(row, field);
    return v;
}

// Text outside the 16-bit range fails as well: 40000 is reported as not a number.
qint16 toShort(const QString& row, const QString& field)
{
    bool ok = false;
    const qint16 v = field.trimmed().toShort(&ok);
    if (!ok) badNumber(row, field);
    return v;
}

double toDouble(const QString& row, const QString& field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    if (!ok) badNumber(row, field);
    return v;
}

// Puts a colour in entry order; a name seen before keeps its place and takes the new colour.
template <class C>
void put(PropColorCollection::Colors<C>& colors, const QString& name, const C& color)
{
    // A linear search, because the list has to keep the order of the entries, which a map sorted
    // by name would lose.
    for (auto& entry : colors) {
        if (entry.first == name) {
            entry.second = color;
            return;
        }
    }
    colors.append({name, color});
}

} // namespace

PropColorCollection::PropColorCollection(IfPropertyStore& controler, const QString& name)
    : i_ctlrLib(&controler), i_sLibName(name)
{
    i_sHeader = L(HEADER);
    i_sPropVersion = L(MY_VERSION);
    i_sMyFullPath = AdjustText::format(IfPropertyStore::FILE_PATTERN, controler.getPropertyDir(),
                                       QString::fromLatin1(FILE_SEPARATOR), name, L(FILE_EXTENSION));
    // Header, version and path have to be set before this call, which loads from that path.
    _initFilled();
}

PropColorCollection::~PropColorCollection() = default;

std::unique_ptr<AbTextProperty> PropColorCollection::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropColorCollection(*this));
}

void PropColorCollection::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setIfAbsent(LAB_COLOR_COUNT, qint32(0));
    _setIfAbsent(CMYK_UNIT_PERCENT, false);
    _setIfAbsent(CMYK_COLOR_COUNT, qint32(0));
}

QString PropColorCollection::getCollectionName() const
{
    return getString(L(COLLECTION_NAME));
}

QString PropColorCollection::getCollectionSubName() const
{
    return getString(L(COLLECTION_SUB_NAME));
}

PropColorCollection::Colors<cmn::Cmyk> PropColorCollection::getCmykColors() const
{
    const bool percent = getBoolean(L(CMYK_UNIT_PERCENT));
    Colors<cmn::Cmyk> colors;
    for (const QString& row : IndexedRows::read(*this, CMYK_COLOR_COUNT, CMYK_COLOR)) {
        const QStringList f = row.split(L(FIELD_SEPARATOR));
        // The count must match exactly, so a row with a separator at its end has six fields and is
        // skipped.
        if (f.size() != 5)
            continue;
        if (percent) {
            const auto p = [&row](const QString& field) { return std::clamp(toInt(row, field), 0, 100); };
            // Fields are stored as C, M, Y, K but packed with K first. For Red;0;100;100;0 the
            // packed percents are 0,0,100,100 and the levels 0,0,255,255.
            const qint32 levels = BmfUtil::PerToKcmy(BmfUtil::packKcmy(p(f[4]), p(f[1]), p(f[2]), p(f[3])));
            // The cast to unsigned matters when K is 128 or more, as the packed value is then
            // negative.
            const auto level = [levels](int shift) { return qint16((quint32(levels) >> shift) & 0xFFu); };
            // Unpacks in the order C, M, Y, K, so K comes last here although it sits in the top
            // byte.
            put(colors, f[0], cmn::Cmyk(level(16), level(8), level(0), level(24)));
        } else {
            put(colors, f[0], cmn::Cmyk(toShort(row, f[1]), toShort(row, f[2]), toShort(row, f[3]), toShort(row, f[4])));
        }
    }
    return colors;
}

PropColorCollection::Colors<cmn::Lab> PropColorCollection::getLabColors() const
{
    Colors<cmn::Lab> colors;
    for (const QString& row : IndexedRows::read(*this, LAB_COLOR_COUNT, LAB_COLOR)) {
        const QStringList f = row.split(L(FIELD_SEPARATOR));
        if (f.size() != 4)
            continue;
        put(colors, f[0], cmn::Lab(toDouble(row, f[1]), toDouble(row, f[2]), toDouble(row, f[3])));
    }
    return colors;
}

} // namespace rip
