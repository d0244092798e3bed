/*
 * Keeps the colour replacement tables of one ink setup as rows of text in a property set, and
 * moves and upgrades older files. Each of the six tables is described by a Table record; readTable
 * decodes its rows into a map and writeTable turns the map back into rows. The setters and
 * deleters read the whole table, change the map and write it back, with nothing cached between
 * calls. The stored ink count fixes how many amounts a row must have, so it has to be set before
 * ink or gradation rows are read or written.
 */
#include "rip/properties/PropColorReplace.h"

#include "rip/properties/IfAdjustStore.h"
#include "rip/properties/AdjustText.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/IndexedRows.h"
#include "rip/properties/LegacyMove.h"

#include <limits>
#include <stdexcept>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

const QString PART_SEPARATOR = QStringLiteral(";");
const QString LIST_SEPARATOR = QStringLiteral(",");

// No inkset and an inkset without a code both give 0, which then also appears in the path of the
// set.
qint32 codeOf(const IfSpecialInkset* inkset) { return inkset ? inkset->getCode().value_or(0) : 0; }

[[noreturn]] void badRow(const char* table, const QString& row, const QString& why)
{
    throw std::invalid_argument(QStringLiteral("%1 row \"%2\": %3").arg(L(table), row, why).toStdString());
}

// The parts of a row split at ";", empty parts at the end dropped.
QStringList partsOf(const QString& row)
{
    // The row "Red;10,20;" gives two parts, so its empty difference counts as none. An empty row
    // gives no parts at all.
    QStringList parts = row.split(PART_SEPARATOR);
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// Declared without a body, so that a number type needs its own specialization below.
template <class N>
N number(const char* table, const QString& row, const QString& text);

template <>
qint32 number<qint32>(const char* table, const QString& row, const QString& text)
{
    bool ok = false;
    const qint32 v = text.trimmed().toInt(&ok);
    if (!ok) badRow(table, row, QStringLiteral("\"%1\" is not a number").arg(text));
    return v;
}

template <>
float number<float>(const char* table, const QString& row, const QString& text)
{
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    if (!ok) badRow(table, row, QStringLiteral("\"%1\" is not a number").arg(text));
    return v;
}

template <>
double number<double>(const char* table, const QString& row, const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) badRow(table, row, QStringLiteral("\"%1\" is not a number").arg(text));
    return v;
}

// A list of exactly n numbers joined by ","; none (the row is skipped) for another length.
template <class N>
std::optional<QList<N>> numbers(const char* table, const QString& row, const QString& text, int n)
{
    const QStringList parts = text.split(LIST_SEPARATOR);
    // A wrong length gives none, while a malformed number throws. With n 0 the result is none as
    // well, because splitting an empty text still gives one part.
    if (parts.size() != n)
        return std::nullopt;
    QList<N> values;
    for (const QString& p : parts)
        values << number<N>(table, row, p);
    return values;
}

QString text(qint32 v) { return QString::number(v); }
QString text(float v) { return AbTextProperty::toText(v); }

template <class N>
QString join(const QList<N>& values)
{
    QStringList parts;
    for (const N v : values)
        parts << text(v);
    return parts.join(LIST_SEPARATOR);
}

// --- sources: names as they are; KCMY values as "K,C,M,Y" and the packed value.

template <class K>
std::optional<K> source(const char* table, const QString& row, const QString& part);

template <>
std::optional<QString> source<QString>(const char*, const QString&, const QString& part)
{
    return part;
}

template <>
std::optional<qint32> source<qint32>(const char* table, const QString& row, const QString& part)
{
    // Four values are needed, in the order K, C, M, Y: "0,0,255,255" packs to 65535.
    const std::optional<QList<qint32>> kcmy = numbers<qint32>(table, row, part, 4);
    if (!kcmy)
        return std::nullopt;
    return BmfUtil::packKcmy((*kcmy)[0], (*kcmy)[1], (*kcmy)[2], (*kcmy)[3]);
}

QString sourceText(const QString& name) { return name; }

// The reverse of the KCMY source above, so a key that is written reads back the same. The unsigned
// cast covers K of 128 or more: -16777216 gives "255,0,0,0".
QString sourceText(qint32 kcmy)
{
    const auto byte = [kcmy](int shift) { return QString::number((quint32(kcmy) >> shift) & 0xFFu); };
    return QStringList{byte(24), byte(16), byte(8), byte(0)}.join(LIST_SEPARATOR);
}

// --- destinations: m ink amounts, three Lab numbers, or m upper and m lower amounts.

enum class Dest { Ink, Lab, Gradation };

// Describes one stored table: the word its row keys are built from, the key of its row count, and
// the layout of the part after the source.
struct Table {
    const char* word;
    const char* countKey;
    Dest dest;
};

const Table NAME_TO_INK{PropColorReplace::COLOR_NAME_TO_INK, PropColorReplace::COLOR_NAME_TO_INK_COUNT, Dest::Ink};
const Table NAME_TO_LAB{PropColorReplace::COLOR_NAME_TO_LAB, PropColorReplace::COLOR_NAME_TO_LAB_COUNT, Dest::Lab};
const Table VALUE_TO_INK{PropColorReplace::COLOR_VALUE_TO_INK, PropColorReplace::COLOR_VALUE_TO_INK_COUNT, Dest::Ink};
const Table VALUE_TO_LAB{PropColorReplace::COLOR_VALUE_TO_LAB, PropColorReplace::COLOR_VALUE_TO_LAB_COUNT, Dest::Lab};
const Table GRADATION_NAME{PropColorReplace::GRADATION_NAME_TO_INK, PropColorReplace::GRADATION_NAME_TO_INK_COUNT,
                           Dest::Gradation};
const Table GRADATION_VALUE{PropColorReplace::GRADATION_VALUE_TO_INK, PropColorReplace::GRADATION_VALUE_TO_INK_COUNT,
                            Dest::Gradation};
// Both the default counts and getEntryCount() go through this list, so a table left out of it
// would get no zero count and not be counted.
const Table* const ALL_TABLES[] = {&NAME_TO_INK, &NAME_TO_LAB, &VALUE_TO_INK, &VALUE_TO_LAB, &GRADATION_NAME,
                                   &GRADATION_VALUE};

// The length an entry's value must have in memory. With 4 inks that is 4 for ink, 3 for Lab and 8
// for a gradation, whose two halves share one list.
int destinationLength(const Table& t, int m)
{
    switch (t.dest) {
    case Dest::Ink: return m;
    case Dest::Lab: return 3;
    case Dest::Gradation: return 2 * m;
    }
    return 0;
}

// Differences are kept apart from the entries because a row may have none. A key can also be in
// differences alone, when its amounts had the wrong length; writeTable goes by the entries and
// leaves it out.
template <class K, class V>
struct Decoded {
    QMap<K, V> entries;
    QMap<K, double> differences;
};

// Decodes a whole table. A wrong count, a missing row, a missing destination or a malformed number
// throws; a source or value list of the wrong length just skips its row. A later row with the same
// source replaces the earlier entry.
template <class K, class V>
Decoded<K, V> readTable(const AbTextProperty& set, const Table& t, int m)
{
    using N = typename V::value_type;
    Decoded<K, V> out;
    const QStringList rows = IndexedRows::read(set, t.countKey, t.word);
    // A count above what the file holds fails the read at once: those rows cannot all be there.
    // Nor does a table have fewer than no rows: a count below zero leaves its rows out unseen.
    const int stated = IndexedRows::count(set, t.countKey);
    if (rows.size() < stated)
        throw std::invalid_argument(QStringLiteral("%1: the count %2 is more rows than the file holds")
                                        .arg(L(t.countKey)).arg(stated).toStdString());
    // Looks at the raw text and in 64 bits, so a negative beyond the 32-bit range is caught too.
    // Text that is not a number converts to 0 and passes this test.
    if (set.getString(L(t.countKey)).trimmed().toLongLong() < 0)
        throw std::invalid_argument(QStringLiteral("%1: the count %2 is below zero")
                                        .arg(L(t.countKey), set.getString(L(t.countKey)).trimmed()).toStdString());
    for (const QString& row : rows) {
        if (row.isNull())
            badRow(t.word, row, QStringLiteral("missing"));
        const QStringList parts = partsOf(row);
        // A gradation needs source, upper and lower amounts; the other layouts need source and
        // destination, with the difference of an ink row being optional.
        const int needed = t.dest == Dest::Gradation ? 3 : 2;
        if (parts.size() < needed)
            badRow(t.word, row, QStringLiteral("has no destination"));
        const std::optional<K> key = source<K>(t.word, row, parts[0]);
        if (!key)
            continue;
        // With two inks, "Red;10,20;1.5" has the difference 1.5, while "Red;10,20;" has none and
        // gets no entry in differences.
        if (t.dest == Dest::Ink && parts.size() > 2)
            out.differences.insert(*key, number<double>(t.word, row, parts[2]));
        // For a gradation this is the length of one half, not the 2 * m of destinationLength(),
        // since the halves are separate parts of the row.
        const int n = t.dest == Dest::Lab ? 3 : m;
        std::optional<QList<N>> values = numbers<N>(t.word, row, parts[1], n);
        if (!values)
            continue;
        if (t.dest == Dest::Gradation) {
            // The lower half is appended to the upper: with two inks "Sky;10,20;30,40" becomes
            // 10,20,30,40.
            const std::optional<QList<N>> lower = numbers<N>(t.word, row, parts[2], m);
            if (!lower)
                continue;
            *values += *lower;
        }
        out.entries.insert(*key, *values);
    }
    return out;
}

// Writes the whole table from the map, so the rows come out sorted by key and not in their former
// order. Entries whose length does not fit the layout are left out without a sign, which is why
// the setters check the length first.
template <class K, class V>
void writeTable(AbTextProperty& set, const Table& t, int m, const QMap<K, V>& entries,
                const QMap<K, double>& differences = {})
{
    QStringList rows;
    const int length = destinationLength(t, m);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const V& v = it.value();
        if (v.size() != length)
            continue;
        QString row = sourceText(it.key()) + PART_SEPARATOR;
        if (t.dest == Dest::Gradation) {
            // Splits the list at m, the place where readTable joined the two halves.
            row += join(v.mid(0, m)) + PART_SEPARATOR + join(v.mid(m));
        } else {
            row += join(v);
            if (t.dest == Dest::Ink) {
                // The separator is written even without a difference, giving "Red;10,20;", the
                // same form the upgrade to 2.00 gives to older rows.
                row += PART_SEPARATOR;
                const auto d = differences.constFind(it.key());
                if (d != differences.cend())
                    row += AbTextProperty::toText(d.value());
            }
        }
        rows << row;
    }
    IndexedRows::write(set, t.countKey, t.word, rows);
}

template <class K, class V>
std::optional<V> lookUp(const QMap<K, V>& map, const K& key)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return std::nullopt;
    // Returns a copy of the value, because the getters pass a temporary map that is gone once
    // their return statement ends.
    return it.value();
}

} // namespace

// ------------------------------------------------------------------ construction

PropColorReplace::PropColorReplace(IfAdjustStore& store, const QString& name, bool)
    : i_ctlrAdj(&store), i_sReplace(name)
{
    // The unnamed bool of this shared constructor only sets it apart from the one with store and
    // name that moves an older file.
    i_sPropVersion = L(MY_VERSION);
}

PropColorReplace::PropColorReplace(IfAdjustStore& store, const QString& name,
                                   const std::shared_ptr<IfAdjustProfile>& profile, const IfSpecialInkset* inkset)
    : PropColorReplace(store, name, true)
{
    set(L(PROFILE_NAME), profile ? profile->getName() : QString(""));
    set(L(SPECIAL_INKSET), codeOf(inkset));
    set(L(SPECIAL_INK_COUNT), inkset ? qint32(inkset->getInks().size()) : qint32(0));
    set(L(SPECIAL_INK), inkset ? inkset->getInkcodesString() : QString(""));
    // Must follow the setting of SPECIAL_INK, which is read back there. Without a profile no ink
    // count is stored here.
    if (profile)
        _setMultiColorInk(*profile);
    i_sHeader = L(HEADER);
    // Comes after the attributes are set, so the special inkset is already there and is not looked
    // up in the store.
    _setDefaults();
    // The path is built from the stored profile name and inkset code, so both must be set by now.
    i_sMyFullPath = _getUniquePath();
}

PropColorReplace::PropColorReplace(IfAdjustStore& store, const QString& profileName,
                                   const IfSpecialInkset* inkset, const QString& name)
    : PropColorReplace(store, name, true)
{
    // Built from the arguments, because the keys that _getUniquePath() reads are not there until
    // the file is loaded.
    i_sMyFullPath = AdjustText::format(UNIQUE_PATH_PATTERN, store.getPropertyDir(), L(FILE_SEPARATOR), profileName,
                                       AdjustText::code(codeOf(inkset)), L(FILE_SEPARATOR), name, L(FILE_EXTENSION));
    i_sHeader = L(HEADER);
    _loadProperty();
}

PropColorReplace::PropColorReplace(IfAdjustStore& store, const QString& name) : PropColorReplace(store, name, true)
{
    // Points at the file directly in the store's folder; _moveUnique() loads it from there and
    // then moves it to its group.
    i_sMyFullPath = AdjustText::format(IfAdjustStore::FILE_PATTERN, store.getPropertyDir(), L(FILE_SEPARATOR), name,
                                       L(FILE_EXTENSION));
    i_sHeader = L(HEADER);
    _moveUnique();
}

PropColorReplace::~PropColorReplace() = default;

std::unique_ptr<AbTextProperty> PropColorReplace::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropColorReplace(*this));
}

// Lists the inks that a row has amounts for: the full-strength inks, then the special inks except
// white and clear. Four full-strength inks with one special colour and white give a count of 5. A
// special ink list that cannot be parsed adds nothing.
void PropColorReplace::_setMultiColorInk(const IfAdjustProfile& profile)
{
    QList<qint32> codes = profile.getFullStrengthInkCodes();
    for (const qint32 code : AdjustText::parseCodes(getString(L(SPECIAL_INK))).value_or(QList<qint32>())) {
        if (code != SPECIAL_INK_WHITE && code != SPECIAL_INK_CLEAR)
            codes << code;
    }
    set(L(MULTI_COLOR_INK_COUNT), qint32(codes.size()));
    set(L(MULTI_COLOR_INK), AdjustText::joinCodes(codes));
}

// ------------------------------------------------------------------ paths and moving

QString PropColorReplace::_getUniquePath() const
{
    return AdjustText::format(UNIQUE_PATH_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                              getString(L(PROFILE_NAME)), AdjustText::code(getInteger(L(SPECIAL_INKSET))),
                              L(FILE_SEPARATOR), i_sReplace, L(FILE_EXTENSION));
}

// Depends on the same two keys as _getUniquePath(), so it follows the stored profile name and
// inkset code and not the path the set was loaded from.
QString PropColorReplace::getDir() const
{
    return AdjustText::format(GROUP_DIR_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                              getString(L(PROFILE_NAME)), AdjustText::code(getInteger(L(SPECIAL_INKSET))));
}

// Loads first, because the target folder is named by keys inside the file. False means the file
// was not loaded, names no usable profile, or was not moved.
bool PropColorReplace::_moveUnique()
{
    if (!_loadProperty())
        return false;
    if (!FileOperation::isPlainName(getString(L(PROFILE_NAME)))) {
        // Without a group folder to move to, the file stays where it is.
        try {
            // Thrown and caught on the spot, because the handler reports the exception being
            // handled and needs one to be active.
            throw std::invalid_argument((i_sMyFullPath + QStringLiteral(" names no device profile")).toStdString());
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        return false;
    }
    // The callback lets the move change this set's path, so that the object follows its file.
    return LegacyMove::move(*this, _getUniquePath(), [this](const QString& path) { i_sMyFullPath = path; });
}

// ------------------------------------------------------------------ defaults, check, upgrade

void PropColorReplace::_setSpecialInkset()
{
    // Stays 0 when the ink list is empty, the profile is not found or the profile has no inkset
    // with these inks.
    qint32 code = 0;
    try {
        const QString inks = getString(L(SPECIAL_INK));
        if (!inks.isEmpty()) {
            if (const std::shared_ptr<IfAdjustProfile> profile =
                    i_ctlrAdj->getColorProfileInfo(getString(L(PROFILE_NAME))))
                code = profile->getSpecialInksetCode(inks).value_or(0);
        }
    } catch (...) {
        // A failed lookup is reported but does not stop the defaults from being filled in; the
        // inkset then counts as 0.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        code = 0;
    }
    set(L(SPECIAL_INKSET), code);
}

// Fills in keys that are absent, so values from a file or set by the constructor are kept.
void PropColorReplace::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setIfAbsent(REPLACE_MODE, IDX_COLOR_REPLACE_MULTI);
    for (const Table* t : ALL_TABLES)
        _setIfAbsent(t->countKey, qint32(0));
    // The destination count of 1 and the list "4" belong together and must agree.
    _setIfAbsent(MONO_COLOR_SRC, qint32(4));
    _setIfAbsent(MONO_COLOR_DST_COUNT, qint32(1));
    _setIfAbsent(MONO_COLOR_DST, QStringLiteral("4"));
    // Tested by hand and not through _setIfAbsent, so that the store is asked for the profile only
    // when the code is really missing.
    if (!containsKey(L(SPECIAL_INKSET)))
        _setSpecialInkset();
}

bool PropColorReplace::_checkLoadConcrete(QString& message)
{
    const QString name = getString(L(PROFILE_NAME));
    if (i_ctlrAdj->isExistDeviceProfile(name))
        return true;
    // Appends to the message, so text that is already in it is kept.
    message += MsgLocalizer::getInstance().getFormatString(L(MSG_NO_PROFILE), name);
    return false;
}

// The steps run from the oldest version up, with the base step last. A malformed row makes the
// step below 1.02 throw, since it decodes the table.
void PropColorReplace::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    const int m = _inkCount();
    if (_isOlder(storedVersion, VERSION_1_02)) {
        QMap<qint32, Amounts> gradations;
        const QMap<qint32, Amounts> colors = readTable<qint32, Amounts>(*this, VALUE_TO_INK, m).entries;
        // The old amounts become the upper half and the lower half is zero: with two inks 10,20
        // becomes 10,20,0,0.
        for (auto it = colors.cbegin(); it != colors.cend(); ++it)
            gradations.insert(it.key(), it.value() + Amounts(m, 0));
        writeTable(*this, GRADATION_VALUE, m, gradations);
        // Empties the ink table after its rows have been taken over, so the same colours do not
        // stay in both tables.
        writeTable(*this, VALUE_TO_INK, m, QMap<qint32, Amounts>());
    }
    if (_isOlder(storedVersion, VERSION_2_00)) {
        // Just the two ink tables have a difference part. Rows are changed as text and not
        // decoded, so a row with bad numbers passes through unharmed.
        for (const Table* t : {&NAME_TO_INK, &VALUE_TO_INK}) {
            const QStringList rows = IndexedRows::read(*this, t->countKey, t->word);
            for (int i = 0; i < rows.size(); ++i) {
                const QString& row = rows[i];
                // "Red;10,20" becomes "Red;10,20;". The test of the row's end is needed because
                // partsOf() drops the empty last part, so a row already in the new form also
                // counts two parts.
                if (!row.isNull() && partsOf(row).size() < 3 && !row.endsWith(PART_SEPARATOR))
                    set(IndexedRows::key(t->word, i), row + PART_SEPARATOR);
            }
        }
    }
    AbTextProperty::_versionChange(storedVersion, currentVersion);
}

// A count that is missing, malformed, zero or negative gives 0, and then no ink or gradation row
// can be decoded.
int PropColorReplace::_inkCount() const
{
    bool ok = false;
    const int m = getString(L(MULTI_COLOR_INK_COUNT)).trimmed().toInt(&ok);
    return ok && m > 0 ? m : 0;
}

// ------------------------------------------------------------------ colour name to ink

QMap<QString, PropColorReplace::Amounts> PropColorReplace::getColorNameToInks() const
{
    return readTable<QString, Amounts>(*this, NAME_TO_INK, _inkCount()).entries;
}

// Decodes the whole table for one name; for many lookups it is cheaper to take the map once.
std::optional<PropColorReplace::Amounts> PropColorReplace::getColorNameToInk(const QString& name) const
{
    return lookUp(getColorNameToInks(), name);
}

QMap<QString, double> PropColorReplace::getColorNameToInkDiffs() const
{
    return readTable<QString, Amounts>(*this, NAME_TO_INK, _inkCount()).differences;
}

// None stands both for an unknown name and for a row without a difference.
std::optional<double> PropColorReplace::getColorNameToInkDiff(const QString& name) const
{
    return lookUp(getColorNameToInkDiffs(), name);
}

bool PropColorReplace::setColorNameToInk(const QString& name, const Amounts& amounts,
                                         const std::optional<double>& difference)
{
    const int m = _inkCount();
    // Refused before the table is read, since writeTable would drop such an entry and the call
    // would still look successful.
    if (amounts.size() != m)
        return false;
    // If a stored row is malformed this throws before anything is changed.
    Decoded<QString, Amounts> table = readTable<QString, Amounts>(*this, NAME_TO_INK, m);
    table.entries.insert(name, amounts);
    if (difference)
        table.differences.insert(name, *difference);
    else
        table.differences.remove(name);
    writeTable(*this, NAME_TO_INK, m, table.entries, table.differences);
    return true;
}

// Stores the entries that fit and returns false if one did not: with two inks, a name with one
// amount is refused while the others are still written. Unlike the single setter, it keeps the old
// difference of a name that gets none here.
bool PropColorReplace::setColorNameToInk(const QMap<QString, Amounts>& amounts, const QMap<QString, double>& differences)
{
    const int m = _inkCount();
    Decoded<QString, Amounts> table = readTable<QString, Amounts>(*this, NAME_TO_INK, m);
    bool all = true;
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it) {
        if (it.value().size() == m)
            table.entries.insert(it.key(), it.value());
        else
            all = false;
    }
    for (auto it = differences.cbegin(); it != differences.cend(); ++it) {
        // Checked after the amounts are merged, so a difference is taken for new names and for
        // names already in the table, and ignored for others.
        if (table.entries.contains(it.key()))
            table.differences.insert(it.key(), it.value());
    }
    writeTable(*this, NAME_TO_INK, m, table.entries, table.differences);
    return all;
}

// An unknown name changes no entry, but the table is still written again.
void PropColorReplace::deleteColorNameToInk(const QString& name)
{
    const int m = _inkCount();
    Decoded<QString, Amounts> table = readTable<QString, Amounts>(*this, NAME_TO_INK, m);
    table.entries.remove(name);
    table.differences.remove(name);
    writeTable(*this, NAME_TO_INK, m, table.entries, table.differences);
}

// ------------------------------------------------------------------ colour name to Lab

QMap<QString, PropColorReplace::LabValues> PropColorReplace::getColorNameToLabs() const
{
    // The ink count is passed for the common signature; a Lab row has three numbers whatever the
    // count.
    return readTable<QString, LabValues>(*this, NAME_TO_LAB, _inkCount()).entries;
}

std::optional<PropColorReplace::LabValues> PropColorReplace::getColorNameToLab(const QString& name) const
{
    return lookUp(getColorNameToLabs(), name);
}

bool PropColorReplace::setColorNameToLab(const QString& name, const LabValues& lab)
{
    if (lab.size() != 3)
        return false;
    QMap<QString, LabValues> table = getColorNameToLabs();
    table.insert(name, lab);
    writeTable(*this, NAME_TO_LAB, _inkCount(), table);
    return true;
}

void PropColorReplace::deleteColorNameToLab(const QString& name)
{
    QMap<QString, LabValues> table = getColorNameToLabs();
    table.remove(name);
    writeTable(*this, NAME_TO_LAB, _inkCount(), table);
}

// ------------------------------------------------------------------ colour value to ink

QMap<qint32, PropColorReplace::Amounts> PropColorReplace::getColorValueToInks() const
{
    return readTable<qint32, Amounts>(*this, VALUE_TO_INK, _inkCount()).entries;
}

// The key is the packed colour with K in the top byte, so K 0, C 0, M 255, Y 255 is looked up as
// 65535.
std::optional<PropColorReplace::Amounts> PropColorReplace::getColorValueToInk(qint32 kcmy) const
{
    return lookUp(getColorValueToInks(), kcmy);
}

QMap<qint32, double> PropColorReplace::getColorValueToInkDiffs() const
{
    return readTable<qint32, Amounts>(*this, VALUE_TO_INK, _inkCount()).differences;
}

std::optional<double> PropColorReplace::getColorValueToInkDiff(qint32 kcmy) const
{
    return lookUp(getColorValueToInkDiffs(), kcmy);
}

// Follows the same rules as the setter by name: exactly one amount per ink, and no difference
// given means the stored one is removed.
bool PropColorReplace::setColorValueToInk(qint32 kcmy, const Amounts& amounts, const std::optional<double>& difference)
{
    const int m = _inkCount();
    if (amounts.size() != m)
        return false;
    Decoded<qint32, Amounts> table = readTable<qint32, Amounts>(*this, VALUE_TO_INK, m);
    table.entries.insert(kcmy, amounts);
    if (difference)
        table.differences.insert(kcmy, *difference);
    else
        table.differences.remove(kcmy);
    writeTable(*this, VALUE_TO_INK, m, table.entries, table.differences);
    return true;
}

void PropColorReplace::deleteColorValueToInk(qint32 kcmy)
{
    const int m = _inkCount();
    Decoded<qint32, Amounts> table = readTable<qint32, Amounts>(*this, VALUE_TO_INK, m);
    table.entries.remove(kcmy);
    table.differences.remove(kcmy);
    writeTable(*this, VALUE_TO_INK, m, table.entries, table.differences);
}

// ------------------------------------------------------------------ colour value to Lab

QMap<qint32, PropColorReplace::LabValues> PropColorReplace::getColorValueToLabs() const
{
    return readTable<qint32, LabValues>(*this, VALUE_TO_LAB, _inkCount()).entries;
}

std::optional<PropColorReplace::LabValues> PropColorReplace::getColorValueToLab(qint32 kcmy) const
{
    return lookUp(getColorValueToLabs(), kcmy);
}

bool PropColorReplace::setColorValueToLab(qint32 kcmy, const LabValues& lab)
{
    // Checked here so that the caller learns of a wrong length, which writeTable would pass over.
    if (lab.size() != 3)
        return false;
    QMap<qint32, LabValues> table = getColorValueToLabs();
    table.insert(kcmy, lab);
    writeTable(*this, VALUE_TO_LAB, _inkCount(), table);
    return true;
}

void PropColorReplace::deleteColorValueToLab(qint32 kcmy)
{
    QMap<qint32, LabValues> table = getColorValueToLabs();
    table.remove(kcmy);
    writeTable(*this, VALUE_TO_LAB, _inkCount(), table);
}

// ------------------------------------------------------------------ gradations

QMap<QString, PropColorReplace::Amounts> PropColorReplace::getGradationNameToInks() const
{
    return readTable<QString, Amounts>(*this, GRADATION_NAME, _inkCount()).entries;
}

std::optional<PropColorReplace::Amounts> PropColorReplace::getGradationNameToInk(const QString& name) const
{
    return lookUp(getGradationNameToInks(), name);
}

// Takes the upper amounts of all inks first and then the lower ones, in one list: with 4 inks that
// is 8 values, the first 4 being upper.
bool PropColorReplace::setGradationNameToInk(const QString& name, const Amounts& upperAndLower)
{
    const int m = _inkCount();
    if (upperAndLower.size() != 2 * m)
        return false;
    QMap<QString, Amounts> table = getGradationNameToInks();
    table.insert(name, upperAndLower);
    writeTable(*this, GRADATION_NAME, m, table);
    return true;
}

void PropColorReplace::deleteGradationNameToInk(const QString& name)
{
    QMap<QString, Amounts> table = getGradationNameToInks();
    table.remove(name);
    writeTable(*this, GRADATION_NAME, _inkCount(), table);
}

// Also holds the colours that the upgrade from below 1.02 took over from the ink table, with lower
// amounts of zero.
QMap<qint32, PropColorReplace::Amounts> PropColorReplace::getGradationValueToInks() const
{
    return readTable<qint32, Amounts>(*this, GRADATION_VALUE, _inkCount()).entries;
}

std::optional<PropColorReplace::Amounts> PropColorReplace::getGradationValueToInk(qint32 kcmy) const
{
    return lookUp(getGradationValueToInks(), kcmy);
}

bool PropColorReplace::setGradationValueToInk(qint32 kcmy, const Amounts& upperAndLower)
{
    const int m = _inkCount();
    // Twice the ink count, as both halves are needed; a list with the upper half alone is refused.
    if (upperAndLower.size() != 2 * m)
        return false;
    QMap<qint32, Amounts> table = getGradationValueToInks();
    table.insert(kcmy, upperAndLower);
    writeTable(*this, GRADATION_VALUE, m, table);
    return true;
}

void PropColorReplace::deleteGradationValueToInk(qint32 kcmy)
{
    QMap<qint32, Amounts> table = getGradationValueToInks();
    table.remove(kcmy);
    writeTable(*this, GRADATION_VALUE, _inkCount(), table);
}

// ------------------------------------------------------------------ other operations

qint32 PropColorReplace::getEntryCount() const
{
    // Adds up the stored counts without decoding rows, so rows that the getters skip are counted
    // too. The sum is 64-bit because six 32-bit counts can exceed the range of the result, which
    // is capped at its maximum.
    qint64 n = 0;
    for (const Table* t : ALL_TABLES)
        n += IndexedRows::count(*this, t->countKey);
    return qint32(qMin<qint64>(n, std::numeric_limits<qint32>::max()));
}

qint32 PropColorReplace::getMonoColorSrc() const
{
    return getInteger(L(MONO_COLOR_SRC));
}

void PropColorReplace::setMonoColorSrc(qint32 ink)
{
    set(L(MONO_COLOR_SRC), ink);
}

QList<qint32> PropColorReplace::getMonoColorDst() const
{
    // A text that does not parse gives an empty list, the same as no destination.
    return AdjustText::parseCodes(getString(L(MONO_COLOR_DST))).value_or(QList<qint32>());
}

// Writes count and list together so that they agree; no list at all is stored as count 0 with an
// empty text.
void PropColorReplace::setMonoColorDst(const std::optional<QList<qint32>>& inks)
{
    set(L(MONO_COLOR_DST_COUNT), inks ? qint32(inks->size()) : qint32(0));
    set(L(MONO_COLOR_DST), inks ? AdjustText::joinCodes(*inks) : QString(""));
}

} // namespace rip
