/*
 * Keeps a cut set as text keys and turns them into entries on demand. The constructor loads the
 * file or fills defaults; after that no decoded map is cached, so each lookup parses the rows
 * again. An entry edit reads all entries, changes the map and writes every row back, which means a
 * malformed number stops it before anything is written.
 */
#include "rip/properties/PropCut.h"

#include "rip/properties/IfAdjustStore.h"
#include "rip/properties/IndexedRows.h"

#include <stdexcept>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

qint32 toInt(const QString& field, const QString& row)
{
    bool ok = false;
    // Trimmed first, so " 1 " reads as 1, while empty text fails and throws.
    const qint32 v = field.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("cut entry \"" + row + "\": \"" + field + "\" is not a number").toStdString());
    return v;
}

double toDouble(const QString& field, const QString& row)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(("cut entry \"" + row + "\": \"" + field + "\" is not a number").toStdString());
    return v;
}

} // namespace

PropCut::PropCut(const IfAdjustStore& store, const QString& name) : i_ctlrAdj(&store), i_sCut(name)
{
    i_sHeader = L(HEADER);
    i_sPropVersion = L(MY_VERSION);
    i_sMyFullPath = store.getPropertyPath(name);
    const std::optional<bool> exists = _checkExistence();
    if (!exists)
        return;
    if (*exists)
        _loadProperty();
    else
        _setDefaults();
}

PropCut::~PropCut() = default;

std::unique_ptr<AbTextProperty> PropCut::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropCut(*this));
}

void PropCut::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setIfAbsent(CUT_MODE, qint32(0));
    _setIfAbsent(COLOR_NAME_CUT_COUNT, qint32(0));
}

PropCut::Entries PropCut::getColorNameCuts() const
{
    Entries entries;
    for (const QString& row : IndexedRows::read(*this, COLOR_NAME_CUT_COUNT, COLOR_NAME_CUT)) {
        // Empty fields are kept by split, so "Red;1;;-1;-1;-1.0" still has six fields and an empty
        // tool.
        const QStringList f = row.split(L(FIELD_SEPARATOR));
        if (f.size() != FIELD_COUNT)
            continue;
        // A colour that appears in two rows keeps the later one, since insert replaces.
        entries.insert(f[0], Entry{toInt(f[1], row), f[2], toInt(f[3], row), toInt(f[4], row), toDouble(f[5], row)});
    }
    return entries;
}

void PropCut::_setColorNameCuts(const Entries& entries)
{
    QStringList rows;
    // QMap iterates in key order, so the rows come out sorted by colour name whatever the order of
    // edits.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const Entry& e = it.value();
        rows << QStringList{it.key(), QString::number(e.cut), e.tool, QString::number(e.speed),
                            QString::number(e.pressure), toText(e.offset)}
                    .join(L(FIELD_SEPARATOR));
    }
    IndexedRows::write(*this, COLOR_NAME_CUT_COUNT, COLOR_NAME_CUT, rows);
}

std::optional<PropCut::Entry> PropCut::getColorNameCut(const QString& colorName) const
{
    const Entries entries = getColorNameCuts();
    const auto it = entries.constFind(colorName);
    if (it == entries.cend())
        return std::nullopt;
    return it.value();
}

bool PropCut::isCutName(const QString& colorName) const
{
    const std::optional<Entry> e = getColorNameCut(colorName);
    // A missing colour and one stored with cut 0 both give false.
    return e && e->cut != 0;
}

qint32 PropCut::getCutMode() const
{
    return getInteger(L(CUT_MODE));
}

void PropCut::setCutMode(qint32 mode)
{
    set(L(CUT_MODE), mode);
}

qint32 PropCut::getEntryCount() const
{
    // The stored count, not the number of usable entries: with three rows for different colours,
    // one of them with five fields, this gives 3 while getColorNameCuts returns 2.
    return getInteger(L(COLOR_NAME_CUT_COUNT));
}

void PropCut::setColorNameCut(const QString& colorName, const Entry& entry)
{
    Entries entries = getColorNameCuts();
    entries.insert(colorName, entry);
    _setColorNameCuts(entries);
}

void PropCut::deleteColorNameCut(const QString& colorName)
{
    Entries entries = getColorNameCuts();
    // Removing an unknown colour is no error, but the rows are still rewritten.
    entries.remove(colorName);
    _setColorNameCuts(entries);
}

} // namespace rip
