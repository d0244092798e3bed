/*
 * Fills two table models with finished texts, one for the page's colours and one for entries of
 * the replacement set that no page row took, and shows one of them in the table view.
 * forceSetReplaceInfo brings the page's colours and forceSetProperty the set; _listupReplaceProp
 * joins the two, first by name, then by value. The set may be read on the worker, and i_nListing
 * tells a late result from the current one. Because cells hold texts, new inks show in the rows
 * only after another listing.
 */
#include "rip/editor/color/replace/table/ReplaceTabler.h"

#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/editor/color/replace/table/ReplaceInfo.h"
#include "rip/editor/color/replace/table/ReplaceTableColumnModel.h"
#include "rip/editor/color/replace/table/ReplaceTableModel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropColorReplace.h"

#include <QHeaderView>
#include <QLocale>
#include <QStringList>
#include <QTableView>

#include <cmath>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Passes on the exception in flight, so it is called from inside a catch block.
void handleFailure()
{
    SimpleExceptionHandler::getInstance().handleCurrentException();
}


// The shortest decimal text of a number, with at least one fraction digit (50 is "50.0").
QString decimalText(double value)
{
    // Only plain whole numbers get the added ".0"; a text with an exponent, such as "1e+20", and
    // inf or nan stay as they are.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf"))
        && !text.contains(QLatin1String("nan")))
        text += QLatin1String(".0");
    return text;
}

} // namespace

ReplaceTabler::ReplaceTabler(QTableView* table, int target, ReplaceWorker* worker)
    : i_tblRep(table)
    , i_iTarget(target)
    , i_wrkList(worker)
    , i_tmdRepInfo(std::make_unique<ReplaceTableModel>(target))
    , i_tmdRepProp(std::make_unique<ReplaceTableModel>(target))
{
    // The column models read the key pattern from their table model, so they are built after it.
    // Both table models have the same target and therefore the same width keys: a width changed in
    // one view also applies to the other.
    i_tcmRepInfo = std::make_unique<ReplaceTableColumnModel>(i_tmdRepInfo.get());
    i_tcmRepProp = std::make_unique<ReplaceTableColumnModel>(i_tmdRepProp.get());
    _displayTableModel();
}

ReplaceTabler::~ReplaceTabler()
{
    // The listeners go first, so that no resize during teardown is stored. The view then lets go
    // of its model before the models are destroyed, but only if the model is one of these two.
    i_tcmRepInfo->detach();
    i_tcmRepProp->detach();
    if (i_tblRep != nullptr && (i_tblRep->model() == i_tmdRepInfo.get() || i_tblRep->model() == i_tmdRepProp.get()))
        i_tblRep->setModel(nullptr);
}

ReplaceTableModel* ReplaceTabler::getModel(int view) const
{
    return view == DSP_IMAGE_USED ? i_tmdRepInfo.get() : i_tmdRepProp.get();
}

ReplaceTableColumnModel* ReplaceTabler::getColumnModel(int view) const
{
    return view == DSP_IMAGE_USED ? i_tcmRepInfo.get() : i_tcmRepProp.get();
}

// ------------------------------------------------------------------ texts

int ReplaceTabler::percent(int value)
{
    // Maps 0..255 to 0..100, rounding halves up: 255 gives 100, and 128 gives 50 (50.196 + 0.5,
    // floored).
    return int(std::floor(value * 100.0 / 255.0 + 0.5));
}

QString ReplaceTabler::inputText(qint32 kcmy)
{
    // Unsigned, so that the shift of the top byte brings in no sign bits. The top byte is listed
    // last: 0x80FF0000 gives the channels 255, 0, 0, 128 and thus the percentages 100, 0, 0, 50.
    const quint32 v = quint32(kcmy);
    const int channel[] = {int((v >> 16) & 0xFFu), int((v >> 8) & 0xFFu), int(v & 0xFFu), int(v >> 24)};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << ColorLiteral::getColorShortName(i + 1) + QLatin1Char(':') + QString::number(percent(channel[i]));
    return parts.join(QLatin1Char(' '));
}

// Pairs inks and amounts by position and stops at the shorter list. Inks 1 and 4 with amounts 255
// and 51 give 100 and 20 percent after their short names.
QString ReplaceTabler::inkText(const QList<qint32>& inks, const QList<qint32>& amounts)
{
    QStringList parts;
    for (int i = 0; i < inks.size() && i < amounts.size(); ++i)
        parts << ColorLiteral::getColorShortName(inks.at(i)) + QLatin1Char(':') + QString::number(percent(amounts.at(i)));
    return parts.join(QLatin1Char(' '));
}

// A list of fewer than three numbers gives fewer parts, and an empty one an empty text.
QString ReplaceTabler::labText(const QList<float>& lab)
{
    LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    const char* keys[] = {LTR_L, LTR_A, LTR_B};
    QStringList parts;
    for (int i = 0; i < 3 && i < lab.size(); ++i)
        parts << literal.getString(L(keys[i])) + QLatin1Char(':')
                     + decimalText(cmn::SizeCalc::roundDecimal(double(lab.at(i)), 1));
    return parts.join(QLatin1Char(' '));
}

QString ReplaceTabler::differenceText(double difference)
{
    QString text = QLocale().toString(difference, 'f', 2);
    const QString point = QLocale().decimalPoint();
    // Zeros are cut only after a decimal point, which also stops the loop: 3.50 becomes "3.5" and
    // 10.00 becomes "10". The point is the locale's own, so it is looked up and not assumed to be
    // a dot.
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

// ------------------------------------------------------------------ rows

ReplaceInfo ReplaceTabler::_createReplaceInfo(const std::optional<qint32>& spot, const QString& name,
                                              const std::optional<qint32>& kcmy) const
{
    ReplaceInfo info(spot, kcmy);
    QString text;
    // The page's name for the spot takes precedence over the given name. The name cell is put in
    // every case, empty if nothing is known, while the input cell exists only when there is a
    // colour code.
    if (spot)
        text = i_sSpot_m.value(*spot, QString(""));
    else if (!name.isNull())
        text = name;
    info.put(L(ReplaceInfo::SPOT), text.isNull() ? QString("") : text);
    if (kcmy)
        info.put(L(ReplaceInfo::INPUT), inputText(*kcmy));
    return info;
}

void ReplaceTabler::_setReplaceData(ReplaceInfo& row, const QList<qint32>& amounts) const
{
    if (i_iTarget == TARGET_NORMAL) {
        row.put(L(ReplaceInfo::OUTPUT), inkText(i_cdInk_a, amounts));
        return;
    }
    // Gradation amounts hold the upper values of all inks, then the lower ones: with 4 inks,
    // entries 0 to 3 are upper and 4 to 7 lower. A list that is too short leaves the lower text
    // partly or wholly empty.
    const int n = int(i_cdInk_a.size());
    row.put(L(ReplaceInfo::OUTPUT_UPPER), inkText(i_cdInk_a, amounts.mid(0, n)));
    row.put(L(ReplaceInfo::OUTPUT_LOWER), inkText(i_cdInk_a, amounts.mid(n, n)));
}

void ReplaceTabler::_setReplaceLabData(ReplaceInfo& row, const QList<float>& lab) const
{
    row.put(L(ReplaceInfo::OUTPUT), labText(lab));
}

// Walks the map in key order, so the lowest spot index wins if two spots share a name.
std::optional<qint32> ReplaceTabler::_spotOfName(const QString& name) const
{
    for (auto it = i_sSpot_m.constBegin(); it != i_sSpot_m.constEnd(); ++it)
        if (it.value() == name)
            return it.key();
    return std::nullopt;
}

// A code given by the caller goes before the one the page lists for the spot.
std::optional<qint32> ReplaceTabler::_valueOfSpot(qint32 spot, const std::optional<qint32>& kcmy) const
{
    if (kcmy)
        return kcmy;
    const auto it = i_vlSpot_m.constFind(spot);
    return it != i_vlSpot_m.constEnd() ? std::optional<qint32>(it.value()) : std::nullopt;
}

// Collects the page's spot rows that have this colour code and no name. The pointers lead into the
// model's list, so they must be used before a row is added or removed.
QList<ReplaceInfo*> ReplaceTabler::_namelessSpotRows(qint32 value)
{
    QList<ReplaceInfo*> rows;
    for (int i = 0; i < i_tmdRepInfo->size(); ++i) {
        ReplaceInfo* row = i_tmdRepInfo->getReplace(i);
        const std::optional<qint32> spot = row->getSpot();
        if (spot && *spot > 0 && row->getKcmy() == value && i_sSpot_m.value(*spot).isEmpty())
            rows.append(row);
    }
    return rows;
}

// False for gradations in every case: their page values get rows from the start, whereas a normal
// value gets its row when an entry for it turns up.
bool ReplaceTabler::containsKcmy(const std::optional<qint32>& kcmy) const
{
    return i_iTarget == TARGET_NORMAL && i_vlKcmy_s && kcmy && i_vlKcmy_s->count(*kcmy) > 0;
}

// ------------------------------------------------------------------ listing

ReplaceTabler::Entries ReplaceTabler::readEntries(const PropColorReplace& set, int target)
{
    // Uses nothing but its arguments, so the worker can run it without the tabler. For gradations
    // the Lab and difference maps stay empty.
    Entries entries;
    if (target == TARGET_NORMAL) {
        entries.nameInks = set.getColorNameToInks();
        entries.nameLabs = set.getColorNameToLabs();
        entries.nameDiffs = set.getColorNameToInkDiffs();
        entries.valueInks = set.getColorValueToInks();
        entries.valueLabs = set.getColorValueToLabs();
        entries.valueDiffs = set.getColorValueToInkDiffs();
    } else {
        entries.nameInks = set.getGradationNameToInks();
        entries.valueInks = set.getGradationValueToInks();
    }
    return entries;
}

// Rebuilds the page's rows from nothing: the spots in index order, then, for gradations, the
// page's values in ascending order. Replacement cells are left to _listupReplaceProp, which has to
// follow.
void ReplaceTabler::_listupReplaceInfo()
{
    QMutexLocker guard(&i_tmdRepInfo->getLock());
    i_tmdRepInfo->clearReplace();
    for (auto it = i_vlSpot_m.constBegin(); it != i_vlSpot_m.constEnd(); ++it)
        i_tmdRepInfo->addReplace(_createReplaceInfo(it.key(), QString(), it.value()));
    if (i_iTarget == TARGET_GRADATION && i_vlKcmy_s)
        for (qint32 value : *i_vlKcmy_s)
            i_tmdRepInfo->addReplace(_createReplaceInfo(std::nullopt, QString(), value));
}

void ReplaceTabler::_listupReplaceProp(const std::optional<Entries>& entries)
{
    // Both locks are held for the whole join, the page model's first. Code that takes both has to
    // keep this order, or two threads could wait for each other.
    QMutexLocker guardInfo(&i_tmdRepInfo->getLock());
    QMutexLocker guardProp(&i_tmdRepProp->getLock());
    i_tmdRepProp->clearReplace();
    // Page rows stay and lose just their replacement cells, while the other model starts empty.
    // Without entries the listing ends in that state.
    i_tmdRepInfo->clearInkData();
    if (!entries)
        return;
    const bool normal = i_iTarget == TARGET_NORMAL;

    // A row takes its entry's texts: a Lab target over ink amounts, and the difference.
    auto fill = [&](ReplaceInfo& row, const QList<qint32>* inks, const QList<float>* lab, const double* diff) {
        if (lab != nullptr)
            _setReplaceLabData(row, *lab);
        else if (inks != nullptr)
            _setReplaceData(row, *inks);
        if (normal) {
            if (diff != nullptr)
                row.put(L(ReplaceInfo::COLOR_DIFFERENCE), differenceText(*diff));
            else
                row.remove(L(ReplaceInfo::COLOR_DIFFERENCE));
        }
    };

    // By name.
    QStringList names = entries->nameInks.keys();
    // Names that have only a Lab target are appended, so each name comes once; the sort below then
    // mixes them in.
    for (const QString& name : entries->nameLabs.keys())
        if (!entries->nameInks.contains(name))
            names << name;
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const std::optional<qint32> spot = _spotOfName(name);
        const auto inks = entries->nameInks.constFind(name);
        const auto lab = entries->nameLabs.constFind(name);
        const auto diff = entries->nameDiffs.constFind(name);
        const QList<qint32>* pInks = inks != entries->nameInks.constEnd() ? &*inks : nullptr;
        const QList<float>* pLab = lab != entries->nameLabs.constEnd() ? &*lab : nullptr;
        const double* pDiff = diff != entries->nameDiffs.constEnd() ? &*diff : nullptr;
        // A name the page knows fills the page's row. An unknown name, or a spot without a row,
        // goes to the other model instead.
        if (ReplaceInfo* row = spot ? i_tmdRepInfo->getReplace(spot, std::nullopt) : nullptr) {
            fill(*row, pInks, pLab, pDiff);
        } else {
            ReplaceInfo info = _createReplaceInfo(spot, name, std::nullopt);
            fill(info, pInks, pLab, pDiff);
            i_tmdRepProp->addReplace(info);
        }
    }

    // By value, in signed order.
    QList<qint32> values = entries->valueInks.keys();
    for (qint32 value : entries->valueLabs.keys())
        if (!entries->valueInks.contains(value))
            values << value;
    // A code whose top byte is 128 or more is negative as a signed number, so 0xFF000000 is listed
    // before 0x00FF0000.
    std::sort(values.begin(), values.end());
    for (qint32 value : values) {
        const auto inks = entries->valueInks.constFind(value);
        const auto lab = entries->valueLabs.constFind(value);
        const auto diff = entries->valueDiffs.constFind(value);
        const QList<qint32>* pInks = inks != entries->valueInks.constEnd() ? &*inks : nullptr;
        const QList<float>* pLab = lab != entries->valueLabs.constEnd() ? &*lab : nullptr;
        const double* pDiff = diff != entries->valueDiffs.constEnd() ? &*diff : nullptr;
        // The page's spots without a name are stored under their value.
        const QList<ReplaceInfo*> spots = _namelessSpotRows(value);
        // Filled before the addReplace calls below, since growing the list can move the rows and
        // leave these pointers dangling.
        for (ReplaceInfo* row : spots)
            fill(*row, pInks, pLab, pDiff);
        // One entry can fill both nameless spots and a value row of the same code, so this is
        // checked even when spots were found.
        if (ReplaceInfo* row = i_tmdRepInfo->getReplace(std::nullopt, value)) {
            fill(*row, pInks, pLab, pDiff);
        } else if (normal && containsKcmy(value)) {
            ReplaceInfo info = _createReplaceInfo(std::nullopt, QString(), value);
            fill(info, pInks, pLab, pDiff);
            // A normal page value gets its row here, on its first entry. The row is filled before
            // it is added because the model stores a copy.
            i_tmdRepInfo->addReplace(info);
        } else if (spots.isEmpty()) {
            ReplaceInfo info = _createReplaceInfo(std::nullopt, QString(), value);
            fill(info, pInks, pLab, pDiff);
            i_tmdRepProp->addReplace(info);
        }
    }
}

// Both models are announced, whichever is shown, since a listing can change rows in each.
void ReplaceTabler::_fireChanged()
{
    i_tmdRepInfo->fireTableDataChanged();
    i_tmdRepProp->fireTableDataChanged();
    if (i_tblRep != nullptr)
        i_tblRep->viewport()->update();
}

void ReplaceTabler::_displayTableModel()
{
    if (i_tblRep == nullptr)
        return;
    ReplaceTableModel* model = getShownModel();
    (i_idxDisp == DSP_IMAGE_USED ? i_tcmRepProp : i_tcmRepInfo)->detach();
    // QTableView makes a new selection model in setModel and leaves the old one to the caller, so
    // it is fetched beforehand and deleted once control is back in the event loop.
    QItemSelectionModel* old = i_tblRep->selectionModel();
    i_tblRep->setModel(model);
    if (old != nullptr && old != i_tblRep->selectionModel())
        old->deleteLater();
    // Comes after setModel, because the header has the new model's columns only then. The other
    // view's listener was detached above, so one listener is left on the shared header.
    getColumnModel(i_idxDisp)->initTableColumns(i_tblRep->horizontalHeader());
}

// ------------------------------------------------------------------ operations

void ReplaceTabler::forceSetInks(const QList<qint32>& inks)
{
    // Rows already listed keep their texts; forceListupReplaceProp writes them with the new inks.
    i_cdInk_a = inks;
    i_tmdRepInfo->fireTableStructureChanged();
    i_tmdRepProp->fireTableStructureChanged();
    getColumnModel(i_idxDisp)->initTableColumns(i_tblRep != nullptr ? i_tblRep->horizontalHeader() : nullptr);
}

void ReplaceTabler::forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                                        const std::set<qint32>& values)
{
    try {
        i_sSpot_m = spotNames;
        i_vlSpot_m = spotValues;
        i_vlKcmy_s = values;
        // Makes a reading that is still under way on the worker outdated, since it was started for
        // the former page.
        ++i_nListing;
        _listupReplaceInfo();
        // Page rows must be there before the set is joined, as entries are matched against them.
        // The set is read here directly, not on the worker.
        _listupReplaceProp(i_propRep ? std::optional<Entries>(readEntries(*i_propRep, i_iTarget)) : std::nullopt);
        _fireChanged();
        i_bJobChanged = false;
    } catch (...) {
        _fireChanged();
        handleFailure();
        _tellUnreadable(i_propRep);
    }
}

void ReplaceTabler::forceSetProperty(const std::shared_ptr<PropColorReplace>& set)
{
    if (set == i_propRep)
        return;
    i_propRep = set;
    // While the flag is set, the new set is only remembered; forceSetReplaceInfo lists it together
    // with the new page's colours and clears the flag.
    if (i_bJobChanged)
        return;
    const quint64 listing = ++i_nListing;
    // Without a worker the set is read and listed at once.
    if (i_wrkList == nullptr) {
        try {
            _listupReplaceProp(set ? std::optional<Entries>(readEntries(*set, i_iTarget)) : std::nullopt);
        } catch (...) {
            handleFailure();
            _tellUnreadable(set);
        }
        _fireChanged();
        return;
    }
    const int target = i_iTarget;
    struct Listed {
        std::optional<Entries> entries;
        bool unreadable = false;
    };
    // The reading part captures the set and the target but not this, so it does not depend on the
    // tabler's lifetime; the shared pointer keeps the set alive. A failure is caught there and
    // carried over as a flag, to be reported by the second part.
    i_wrkList->post<Listed>(
        [set, target]() -> Listed {
            if (!set)
                return {};
            try {
                return {readEntries(*set, target), false};
            } catch (...) {
                handleFailure();
                return {std::nullopt, true};
            }
        },
        [this, set, listing, alive = std::weak_ptr<int>(i_oAlive)](Listed listed) {
            // The lifetime check has to come first, because i_nListing is a member and must not be
            // read once the tabler is gone. A differing number means that a later listing or a
            // clear has replaced this request.
            if (alive.expired() || listing != i_nListing)
                return;
            if (listed.unreadable) {
                // The views keep what they listed.
                _tellUnreadable(set);
                return;
            }
            _listupReplaceProp(listed.entries);
            _fireChanged();
        });
}

// Lists the current set again in the calling thread, also when the set object is the same, which
// forceSetProperty would ignore.
void ReplaceTabler::forceListupReplaceProp()
{
    try {
        ++i_nListing;
        _listupReplaceProp(i_propRep ? std::optional<Entries>(readEntries(*i_propRep, i_iTarget)) : std::nullopt);
    } catch (...) {
        handleFailure();
        _tellUnreadable(i_propRep);
    }
    _fireChanged();
}

void ReplaceTabler::_tellUnreadable(const std::shared_ptr<PropColorReplace>& set)
{
    // A damaged file lists nothing; the name of the file says which set it is.
    if (!set || i_propUnreadable.exchange(set.get()) == set.get())
        return;
    EditorControler::getInstance().showWarning(
        MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(AbTextProperty::MSG_READ), set->getPath()));
}

void ReplaceTabler::forceSetDsplayIndex(int view)
{
    if (view == i_idxDisp)
        return;
    // The index changes first, as _displayTableModel takes both the model to show and the listener
    // to detach from it.
    i_idxDisp = view;
    _displayTableModel();
}

void ReplaceTabler::forceReplaceDataUpdate(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                           const std::optional<double>& difference)
{
    // Brings a single page row up to date after its entry was set or removed, without a full
    // listing: find or create the row, look up the entry under the key it is stored by, then write
    // or clear the cells.
    const bool normal = i_iTarget == TARGET_NORMAL;
    const bool bySpot = spot && *spot > 0;
    {
        QMutexLocker guard(&i_tmdRepInfo->getLock());
        ReplaceInfo* row = nullptr;
        if (bySpot) {
            row = i_tmdRepInfo->getReplace(spot, std::nullopt);
        } else {
            row = i_tmdRepInfo->getReplace(std::nullopt, kcmy);
            if (row == nullptr && normal && containsKcmy(kcmy)) {
                // The model keeps a copy of the added row, so the row is looked up again to get a
                // pointer to the stored one.
                i_tmdRepInfo->addReplace(_createReplaceInfo(std::nullopt, QString(), kcmy));
                row = i_tmdRepInfo->getReplace(std::nullopt, kcmy);
            }
        }
        // The entry is stored under the spot's page name, or under the value where the page
        // gives the spot no name (as the setup panels key it).
        const QString name = bySpot ? i_sSpot_m.value(*spot) : QString();
        // For a nameless spot without a given code, the page's code for that spot becomes the key;
        // for a named spot the name is used and this value is not consulted.
        const std::optional<qint32> value = bySpot && name.isEmpty() ? _valueOfSpot(*spot, kcmy) : kcmy;
        std::optional<QList<qint32>> inks;
        std::optional<QList<float>> lab;
        if (i_propRep && !name.isEmpty()) {
            inks = normal ? i_propRep->getColorNameToInk(name) : i_propRep->getGradationNameToInk(name);
            if (normal)
                lab = i_propRep->getColorNameToLab(name);
        } else if (i_propRep && value) {
            inks = normal ? i_propRep->getColorValueToInk(*value) : i_propRep->getGradationValueToInk(*value);
            if (normal)
                lab = i_propRep->getColorValueToLab(*value);
        }
        if (row != nullptr) {
            if (inks)
                _setReplaceData(*row, *inks);
            else if (lab)
                _setReplaceLabData(*row, *lab);
            else {
                // No entry is left. A normal value row is removed altogether, as it exists only
                // for its entry, while spot and gradation rows belong to the page and stay with
                // empty replacement cells.
                row->clearInkData();
                if (normal && !bySpot && containsKcmy(kcmy))
                    i_tmdRepInfo->removeReplace(row);
                // The row may just have been removed, so the pointer is dropped, which also skips
                // the difference below.
                row = nullptr;
            }
            if (row != nullptr && normal) {
                if (difference)
                    row->put(L(ReplaceInfo::COLOR_DIFFERENCE), differenceText(*difference));
                else
                    row->remove(L(ReplaceInfo::COLOR_DIFFERENCE));
            }
        }
    }
    getShownModel()->fireTableDataChanged();
    if (i_tblRep != nullptr)
        i_tblRep->viewport()->update();
}

void ReplaceTabler::forceReplaceDataClear()
{
    // A reading still under way must not fill the tables again after they were cleared.
    ++i_nListing;
    i_tmdRepInfo->clearReplace();
    i_tmdRepProp->clearReplace();
    _fireChanged();
    // The page's names, spots and values go, but the set in i_propRep stays. Handing in the same
    // set again therefore lists nothing; the next forceSetReplaceInfo does.
    i_sSpot_m.clear();
    i_vlSpot_m.clear();
    i_vlKcmy_s.reset();
}

} // namespace rip
