/*
 * Implements the edit document around one field list, which expands into the property table, the
 * accessors and many of the queries, and whose row flags steer comparison, staleness checks,
 * copies and defaults. Queries read members through _held(), which puts the table's default in
 * place of an absent value and logs that once per property. Tile geometry is built in steps: the
 * tile's rectangle is summed from the stored sizes, turned, widened by its overlaps and then
 * converted to dots. The methods share the document's lock and often call each other while holding
 * it, so the same thread must be able to take it again.
 */
#include "rip/properties/XmlEdit.h"

#include <algorithm>

#include "cmn/lang/InternalError.h"
#include "cmn/math/SizeCalc.h"
#include "cmn/util/ObjectUtil.h"
#include "rip/literal/CutLiteral.h"
#include "rip/properties/XmlFileSteps.h"
#include "rip/properties/XmlPlatformRecords.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlPropertyCompare.h"
#include "rip/properties/XmlRecords.h"
#include "rip/properties/XmlStores.h"

#include <QHash>
#include <QMutexLocker>

#include <stdexcept>
#include <vector>

namespace rip {

// The flags of the field list's rows.
using namespace xmleditfield;

namespace {

// One row of the field list. The flags are a bit set, and each walk picks its rows by masking
// them, so one property can belong to several groups.
struct EditProperty {
    QString name;
    unsigned flags;
    QString partner;   // PROFILE: the property of the profile's code
};

// The properties in document order with what the document does with them, and the stored name
// of each member (by its place in the object), filled once with the property table.
struct EditMeta {
    // Kept in the order of the field list; equals() reports the first difference in this order.
    std::vector<EditProperty> props;
    // The key is the byte offset of the member from the start of the object. It is the same in
    // each XmlEdit, so the address of a member is enough to find its name.
    QHash<std::ptrdiff_t, QString> names;
};

// The writable store, filled by the table builder. Readers go through editMeta() instead, because
// this function alone may hand out a store that is still empty.
EditMeta& editMetaStore()
{
    static EditMeta m;
    return m;
}

const EditMeta& editMeta()
{
    // Called for its side effect: building the table also fills the store. Without it, _nameOf()
    // could search an empty map and log a warning without the property's name.
    XmlEdit::xmlTable();
    return editMetaStore();
}

// A record or array held by reference (each document gets a default object of its own).
template <class V> constexpr bool isHeld = false;
template <class V> constexpr bool isHeld<std::shared_ptr<V>> = true;

template <class V>
std::function<std::shared_ptr<V>()> make(V v)
{
    // The lambda keeps its own copy of v, so the default outlives the builder, and each call
    // allocates a new object.
    return [v]() { return std::make_shared<V>(v); };
}

// Registers each property with the table and its flags with the walk.
class EditTableBuilder {
public:
    EditTableBuilder(XmlTable<XmlEdit>& t, const XmlEdit& prototype) : i_t(t), i_proto(prototype) {}

    // A row of the field list: its default (none, or one value) as the property's type takes it.
    template <class V, class... D>
    void add(const char* name, V XmlEdit::*m, unsigned flags, D... defaultValue)
    {
        static_assert(sizeof...(D) <= 1, "one default at the most");
        const QString n = _enter(name, m, flags);
        // A held record or array gets a factory as its default instead of a value, since a shared
        // pointer given as the default would tie the documents to one object.
        if constexpr (isHeld<V>) {
            if constexpr (sizeof...(D) == 0) i_t.field(n, m);
            else i_t.fieldWithDefault(n, m, make(defaultValue...));
        } else if constexpr (std::is_same_v<V, QString>) {
            if (flags & FILE_NAME) i_t.nameField(n, m, defaultValue...);
            else i_t.field(n, m, defaultValue...);
        } else {
            i_t.field(n, m, defaultValue...);
        }
        // Follows the registration because it refers to the property by its name in the table.
        if (flags & CLONE_SHARES) i_t.sharedOnClone(n);
    }
    void partner(const char* property, const char* partnerProperty)
    {
        // Searches the rows entered so far, so it has to run after the field list is expanded. A
        // name that matches no row changes nothing.
        for (EditProperty& p : editMetaStore().props)
            if (p.name == QLatin1String(property)) p.partner = QString::fromLatin1(partnerProperty);
    }

private:
    template <class V>
    QString _enter(const char* name, V XmlEdit::*m, unsigned flags)
    {
        const QString n = QString::fromLatin1(name);
        // The distance in bytes from the start of the prototype to this member. _nameOf() repeats
        // the subtraction on a live document and has to arrive at the same number.
        const std::ptrdiff_t offset =
            reinterpret_cast<const char*>(&(i_proto.*m)) - reinterpret_cast<const char*>(&i_proto);
        editMetaStore().props.push_back({n, flags, QString()});
        editMetaStore().names.insert(offset, n);
        return n;
    }

    XmlTable<XmlEdit>& i_t;
    // Used for its addresses; the builder reads no value from it. It must live as long as the
    // builder.
    const XmlEdit& i_proto;
};

// The member itself, of the type that a query reads: a row whose query does not fit its type
// does not compile (a converted copy would answer without the member's name for the log).
template <class Expected, class M>
const M& kept(const M& member)
{
    static_assert(std::is_same_v<Expected, M>, "the row's query does not fit its type");
    return member;
}

// Equality of two stored values: doubles by their bits, the size and rectangle records by their
// own equality (by number), lists element by element, texts exactly or ignoring case.
bool sameValue(const XmlValue& a, const XmlValue& b, bool ignoreCase)
{
    // There is no conversion between types: values of two types differ, whatever they hold.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case XmlValue::Type::String:
        return ignoreCase ? cmn::ObjectUtil::equalsIgnoreCase(a.toString(), b.toString())
                          : a.toString() == b.toString();
    case XmlValue::Type::List: {
        const QList<XmlValue>& x = a.toList();
        const QList<XmlValue>& y = b.toList();
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameValue(x[i], y[i], ignoreCase)) return false;
        return true;
    }
    case XmlValue::Type::Object: {
        // A null pointer means that the value holds some other record, so the next test is tried.
        // When a is a size and b is not, e is null and the two differ.
        if (const cmn::DimDouble* d = xmltraits::recordFromValue<cmn::DimDouble>(a)) {
            const cmn::DimDouble* e = xmltraits::recordFromValue<cmn::DimDouble>(b);
            return e && d->equals(e);
        }
        if (const cmn::RectDouble* r = xmltraits::recordFromValue<cmn::RectDouble>(a)) {
            const cmn::RectDouble* s = xmltraits::recordFromValue<cmn::RectDouble>(b);
            return s && r->equals(s);
        }
        return a.equals(b);
    }
    default:
        return a.equals(b);
    }
}

// A pattern switched off, or no pattern stored at all (both count as a switch on or off).
bool isOffOrAbsent(const XmlValue& v, qint32 off)
{
    return v.isNull() || (v.type() == XmlValue::Type::Int && v.toInt() == off);
}

bool isOn(const XmlValue& v)
{
    // An absent switch, or a value that is not a boolean, counts as off.
    return v.type() == XmlValue::Type::Boolean && v.toBoolean();
}

using xmlfile::logAt;

const char* const NO_TILE_TABLE = "XmlEdit: no tile rotation table";
const char* const NO_TILE_SIZE = "XmlEdit: no tile size";
const char* const NO_TILE = "XmlEdit: no such tile";
const char* const RGB = "RGB";
const char* const CMYK = "CMYK";

template <class L>
const typename L::value_type& at(const L& list, qint32 index)
{
    // The index is signed and may come from a tile counted from 1: tile 0 arrives as -1 and throws
    // here instead of reading outside the list.
    if (index < 0 || index >= list.size()) throw std::out_of_range(NO_TILE);
    return list.at(index);
}

} // namespace

XmlEdit::XmlEdit()
{
    // Sets the version and nothing else. The table must not be used here: building it constructs a
    // prototype document, so this constructor would re-enter the initialisation of the table.
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
}

// ------------------------------------------------------------------ the property table

const XmlTable<XmlEdit>& XmlEdit::xmlTable()
{
    // A static local is initialised once, even when several threads arrive together, and the rows
    // of editMetaStore() are entered in the same step. Code that runs during the build must not
    // call xmlTable() or editMeta(), because re-entering the initialisation is undefined.
    static const XmlTable<XmlEdit> t = [] {
        XmlTable<XmlEdit> t(QStringLiteral("XmlEdit"));
        // These go into the table but not into the rows of editMeta(), so the walks over the flags
        // do not visit them.
        addBaseProperties(t);
        const XmlEdit proto;
        EditTableBuilder b(t, proto);
        const QString empty = QLatin1String("");
        using cmn::DimDouble;
        using cmn::RectDouble;

// __VA_OPT__ writes the comma only when the row has a default. A row without one becomes a call
// with three arguments, and add() sees an empty pack.
#define XMLEDIT_ENTER(Type, Name, member, key, query, flags, ...) b.add(key, &XmlEdit::member, flags __VA_OPT__(, ) __VA_ARGS__);
        XMLEDIT_FIELDS(XMLEDIT_ENTER)
#undef XMLEDIT_ENTER
        b.partner("rgbProfileName", "rgbProfileCode");
        b.partner("cmykProfileName", "cmykProfileCode");
        return t;
    }();
    return t;
}

// ------------------------------------------------------------------ accessors

#define XMLEDIT_DEFINE_ACCESSORS(Type, Name, member, key, query, ...)                        \
    auto XmlEdit::get##Name() const -> Type { QMutexLocker l(&getLock()); return member; } \
    void XmlEdit::set##Name(const Type& v) { QMutexLocker l(&getLock()); member = v; }     \
    XMLEDIT_DEFINE_QUERY_##query(Type, Name, member)
// The query column of the field list picks one of these macros by token pasting, so INT in a row
// leads to XMLEDIT_DEFINE_QUERY_INT. An entry with no macro of that name does not compile. They
// may stand after the macro that uses them, because expansion happens at XMLEDIT_FIELDS below.
#define XMLEDIT_DEFINE_QUERY_INT(Type, Name, member) \
    qint32 XmlEdit::query##Name() const { return _int(kept<OptInt>(member)); }
#define XMLEDIT_DEFINE_QUERY_FLAG(Type, Name, member) \
    qint32 XmlEdit::query##Name() const { return _flag(kept<OptBool>(member)); }
#define XMLEDIT_DEFINE_QUERY_DBL(Type, Name, member) \
    double XmlEdit::query##Name() const { return _dbl(kept<OptDouble>(member)); }
#define XMLEDIT_DEFINE_QUERY_DOTS(Type, Name, member) \
    qint32 XmlEdit::query##Name(qint32 dpi) const { return _dot(kept<OptDouble>(member), dpi); }
#define XMLEDIT_DEFINE_QUERY_ARRAY(Type, Name, member) \
    QList<qint32> XmlEdit::query##Name() const { return _plain(kept<IntArrayRef>(member)); }
// Returns the member's own type, so the answer can still be absent when the table has no default
// for it.
#define XMLEDIT_DEFINE_QUERY_HELD(Type, Name, member) auto XmlEdit::query##Name() const -> Type { return _held(member); }
#define XMLEDIT_DEFINE_QUERY_NONE(Type, Name, member)

// The getters return the member as stored, absent included, and log nothing. The queries generated
// here read through _held(), so an absent member gives the default and a warning.
XMLEDIT_FIELDS(XMLEDIT_DEFINE_ACCESSORS)

#undef XMLEDIT_DEFINE_ACCESSORS

void XmlEdit::setRgbProfile(const OptInt& code, const QString& name)
{
    // Code and name change under one lock, so a thread that holds the lock cannot find the new
    // code beside the old name.
    QMutexLocker lock(&getLock());
    i_nRgbProfileCode = code;
    i_sRgbProfileName = name;
}

void XmlEdit::setCmykProfile(const OptInt& code, const QString& name)
{
    QMutexLocker lock(&getLock());
    i_nCmykProfileCode = code;
    i_sCmykProfileName = name;
}

// ------------------------------------------------------------------ absent values

QString XmlEdit::_nameOf(const void* member) const
{
    // The argument must be the address of a member of this very object. The address of a copy
    // gives an offset that stands for no property, and the log would lack the name. This is why
    // the readers below pass members on by reference.
    const std::ptrdiff_t offset = static_cast<const char*>(member) - reinterpret_cast<const char*>(this);
    return editMeta().names.value(offset);
}

// Returns the stored value, or the table's default when the member is absent. The default is not
// written back: the member stays absent, and its getter still shows that. The warning comes once
// per property for this document, however often the value is read.
template <class M>
M XmlEdit::_held(const M& member) const
{
    // Guards the set of names already logged as well as the member, since this const method adds
    // to that set.
    QMutexLocker lock(&getLock());
    if (!xmltraits::isAbsent(member)) return member;
    const QString name = _nameOf(&member);
    if (!i_sAbsentLogged.contains(name)) {
        i_sAbsentLogged.insert(name);
        logAt(cmn::Level::WARNING, LOG_ABSENT, {name, i_sFileVersion});
    }
    M value{};
    xmltraits::Traits<M>::fromValue(xmlTable().defaultValue(name), value);
    return value;
}

// The fallbacks here and below matter when the table has no default either; an absent value then
// reads as 0, false or an empty record.
qint32 XmlEdit::_int(const OptInt& member) const { return _held(member).value_or(0); }
double XmlEdit::_dbl(const OptDouble& member) const { return _held(member).value_or(0.0); }
bool XmlEdit::_bool(const OptBool& member) const { return _held(member).value_or(false); }

qint32 XmlEdit::_dot(const OptDouble& member, qint32 dpi) const
{
    return cmn::SizeCalc::dot(_dbl(member), double(dpi));
}

cmn::DimDouble XmlEdit::_dim(const DimRef& member) const
{
    // The copied shared pointer keeps the record alive after _held() has released the lock, even
    // if a setter replaces the member in the meantime.
    const DimRef d = _held(member);
    return d ? *d : cmn::DimDouble(0.0, 0.0);
}

cmn::RectDouble XmlEdit::_rect(const RectRef& member) const
{
    const RectRef r = _held(member);
    return r ? *r : cmn::RectDouble(0.0, 0.0, 0.0, 0.0);
}

// Keeps the positions: an absent element becomes 0 instead of being dropped, so {3, absent, 5}
// gives {3, 0, 5}. An array that is absent, also by default, gives an empty list.
QList<qint32> XmlEdit::_plain(const IntArrayRef& member) const
{
    QList<qint32> plain;
    if (const IntArrayRef a = _held(member)) {
        plain.reserve(a->size());
        for (const std::optional<qint32>& v : *a) plain.append(v.value_or(0));
    }
    return plain;
}

// ------------------------------------------------------------------ the document as a whole

void XmlEdit::_setDefaults()
{
    _fillTableDefaults();
}

void XmlEdit::copyForPrinterChange(cmn::Copiable* target) const
{
    if (!checkCopyTarget(target)) return;
    auto* t = dynamic_cast<XmlEdit*>(target);
    // Thrown before anything is copied, so a target of another class is left as it was.
    if (!t) throw cmn::InternalError(BUG_DIFFERENT_COPY);
    t->i_sFileVersion = i_sFileVersion;
    t->i_sMyFullPath = i_sMyFullPath;
    // Rows flagged OWN stay behind: the target keeps its own values for them.
    for (const EditProperty& p : editMeta().props)
        if (!(p.flags & OWN)) xmlTable().copyProperty(*this, *t, p.name);
}

// Compares the field list's rows and stops at the first difference, which it reports by name. Rows
// flagged NOT_COMPARED and the base properties added by addBaseProperties() have no say in the
// result.
bool XmlEdit::equals(const AbXmlProperty* other) const
{
    if (other == this) return true;
    const auto* o = dynamic_cast<const XmlEdit*>(other);
    if (!o) return false;
    const XmlTable<XmlEdit>& t = xmlTable();
    for (const EditProperty& p : editMeta().props) {
        if (p.flags & NOT_COMPARED) continue;
        if (!sameValue(t.get(*this, p.name), t.get(*o, p.name), p.flags & IGNORE_CASE)) {
            XmlPropertyCompare::reportDifference(t, p.name);
            return false;
        }
    }
    return true;
}

// Tells whether this document has moved away from the stored one in a way that spoils the files of
// one kind, ripped or tile files. True at the first such change.
bool XmlEdit::_isStale(const XmlEdit& stored, unsigned kind) const
{
    const XmlTable<XmlEdit>& t = xmlTable();
    // These rows belong to the kind too, but count only for certain changes, which the branches
    // below sort out.
    const unsigned special = kind == RIP ? RIP_ON_OFF : TILE_ON_TO_OFF;
    for (const EditProperty& p : editMeta().props) {
        if (!(p.flags & (kind | special))) continue;
        const XmlValue mine = t.get(*this, p.name);
        const XmlValue theirs = t.get(stored, p.name);
        bool changed = false;
        // The row holds the profile's name and p.partner names the row of its code. "abc" against
        // "ABC" is no change, whatever the codes are. When this document has a name and the stored
        // one has none, that is a change.
        if (p.flags & PROFILE) {
            // By name when the edited document has one, otherwise by code.
            changed = !mine.isNull() ? !sameValue(mine, theirs, true)
                                     : !sameValue(t.get(*this, p.partner), t.get(stored, p.partner), false);
        } else if (p.flags & RIP_ON_OFF) {
            // Going from one pattern to another does not count. The values must differ and one of
            // them must be off or absent, as when a pattern is switched on or off.
            changed = !sameValue(mine, theirs, false) &&
                      (isOffOrAbsent(mine, IDX_PANEL_OFF) || isOffOrAbsent(theirs, IDX_PANEL_OFF));
        } else if (p.flags & TILE_ON_TO_OFF) {
            // One direction counts: on in the stored document, off or absent in this one.
            // Switching it on leaves the files valid as far as this row goes.
            changed = isOn(theirs) && !isOn(mine);
        } else {
            changed = !sameValue(mine, theirs, p.flags & IGNORE_CASE);
        }
        if (changed) return true;
    }
    return false;
}

bool XmlEdit::shouldRemoveRippedFile(const XmlEdit& stored) const
{
    return _isStale(stored, RIP);
}

bool XmlEdit::shouldRemoveTileFiles(const XmlEdit& stored) const
{
    return _isStale(stored, TILE);
}

// Brings the two tile divisions into 0 to MAX_TILE_DIV and returns one line of text for each value
// it changed; an empty list means that both were in range.
QStringList XmlEdit::_keepLimits()
{
    QStringList changed;
    const auto keep = [&changed](const char* name, OptInt& division) {
        // An absent division stays absent rather than becoming 0.
        if (!division || (*division >= 0 && *division <= MAX_TILE_DIV))
            return;
        // A scan division of -3 becomes 0 and is listed as "tileScanDivision -3 -> 0"; a value
        // above the limit becomes the limit.
        const qint32 kept = std::clamp(*division, qint32(0), MAX_TILE_DIV);
        changed.append(QStringLiteral("%1 %2 -> %3").arg(QLatin1String(name)).arg(*division).arg(kept));
        division = kept;
    };
    QMutexLocker lock(&getLock());
    keep("tileScanDivision", i_nTileScanDivision);
    keep("tileFeedDivision", i_nTileFeedDivision);
    return changed;
}

// Brings the stored profile codes in line with the names, going by the stores' present answer.
// True when at least one code was changed.
bool XmlEdit::convertProfileCode()
{
    bool changed = false;
    const std::shared_ptr<const IfXmlStores> stores = IfXmlStores::get();
    auto convert = [&](IfXmlStores::Profile profile, OptInt& code, const QString& name) {
        QMutexLocker lock(&getLock());
        // Without a name there is nothing to look up, and the code stays.
        if (name.isNull()) return;
        const OptInt found = stores->getProfileCode(profile, name);
        // An unknown name leaves the code alone too. An absent code differs from a found one, so
        // it is filled in and counts as a change.
        if (found && found != code) {
            code = found;
            changed = true;
        }
    };
    // The code goes in by reference, to be written; the name is a copy that the getter took under
    // the lock.
    convert(IfXmlStores::Profile::RGB, i_nRgbProfileCode, getRgbProfileName());
    convert(IfXmlStores::Profile::CMYK, i_nCmykProfileCode, getCmykProfileName());
    return changed;
}

// ------------------------------------------------------------------ upgrade

void XmlEdit::_versionChange(const QString& oldVersion, const QString& newVersion)
{
    // The steps run in ascending order, each on the result of those before it. A document of
    // version 1.05 skips the first two and starts with the 1.07 step.
    if (_isOlder(oldVersion, "1.02")) _upTo_1_02();
    if (_isOlder(oldVersion, "1.03")) _upTo_1_03();
    // When a profile name is still missing after this step, the upgrade ends here: neither the
    // 1.10 step nor the base class's part is run.
    if (_isOlder(oldVersion, "1.07") && !_upTo_1_07()) return;
    if (_isOlder(oldVersion, "1.10")) _upTo_1_10();
    AbXmlProperty::_versionChange(oldVersion, newVersion);
}

void XmlEdit::_upTo_1_02()
{
    // Absent, zero and negative counts become 1; a count of 1 or more stays.
    for (OptInt* counts : {&i_nPanelScanCounts, &i_nPanelFeedCounts})
        if (!*counts || **counts <= 0) *counts = 1;
}

void XmlEdit::_upTo_1_03()
{
    // Fills absent switches only; a stored true stays true.
    for (OptBool* overlap : {&i_bTileOverlapTop, &i_bTileOverlapLeft, &i_bTileOverlapBottom, &i_bTileOverlapRight})
        if (!*overlap) *overlap = false;
}

// Finds the missing profile names from the stored codes. True when both names are filled at the
// end, whether they were stored or found now.
bool XmlEdit::_upTo_1_07()
{
    const std::shared_ptr<const IfXmlStores> stores = IfXmlStores::get();
    auto derive = [&](IfXmlStores::Profile profile, const OptInt& code, QString& name) {
        // Tests for null, not for empty: a name stored as an empty text is not looked up, and the
        // step then answers false.
        if (!name.isNull()) return;
        const QString found = stores->getProfileName(profile, code);
        if (!found.isEmpty()) name = found;
    };
    derive(IfXmlStores::Profile::RGB, i_nRgbProfileCode, i_sRgbProfileName);
    derive(IfXmlStores::Profile::CMYK, i_nCmykProfileCode, i_sCmykProfileName);
    return !i_sRgbProfileName.isEmpty() && !i_sCmykProfileName.isEmpty();
}

void XmlEdit::_upTo_1_10()
{
    // Set whatever was stored before, unlike the earlier steps, which keep usable values.
    i_bPageNest = false;
}

// ------------------------------------------------------------------ group copies

namespace {
void applyGroup(const XmlEdit& from, XmlEdit& to, unsigned group)
{
    // A row is copied when it shares at least one bit with the group.
    for (const EditProperty& p : editMeta().props)
        if (p.flags & group) XmlEdit::xmlTable().copyFreshProperty(from, to, p.name);
}

// Gives the absent properties of a group their defaults; with reset, makes them absent first.
void defaultGroup(XmlEdit& e, unsigned group, bool reset)
{
    const XmlTable<XmlEdit>& t = XmlEdit::xmlTable();
    for (const EditProperty& p : editMeta().props) {
        if (!(p.flags & group)) continue;
        // Has to come before the fill, which would otherwise find a stored value; in the reverse
        // order the property would end up absent.
        if (reset) t.resetProperty(e, p.name);
        t.fillDefault(e, p.name);
    }
}
} // namespace

void XmlEdit::applyBasics(XmlEdit& target) const
{
    applyGroup(*this, target, A_BASICS);
}

void XmlEdit::applyColorMatching(XmlEdit& target) const
{
    // Leaving the target its profile works only while the profile rows stay out of A_COLOR;
    // otherwise this line would already have copied them.
    applyGroup(*this, target, A_COLOR);
    // An input profile travels as its code and name together, and only with its name: a source
    // without one leaves the target its own profile.
    auto apply = [](const char* kind, const OptInt& code, const QString& name, auto set) {
        // Tests for null; in that case the target's setter is not called, so its code stays as
        // well as its name.
        if (name.isNull()) logAt(cmn::Level::WARNING, LOG_NO_PROFILE_TO_APPLY, {QString::fromLatin1(kind)});
        else set(code, name);
    };
    apply(RGB, getRgbProfileCode(), getRgbProfileName(),
          [&](const OptInt& c, const QString& n) { target.setRgbProfile(c, n); });
    apply(CMYK, getCmykProfileCode(), getCmykProfileName(),
          [&](const OptInt& c, const QString& n) { target.setCmykProfile(c, n); });
}

void XmlEdit::applySpecialColorAdjust(XmlEdit& target) const
{
    applyGroup(*this, target, A_SPECIAL);
}

void XmlEdit::applyCut(XmlEdit& target) const
{
    applyGroup(*this, target, A_CUT);
}

void XmlEdit::applyLabelPrint(XmlEdit& target) const
{
    applyGroup(*this, target, A_LABEL);
}

// ------------------------------------------------------------------ rotation, scale, trims, edges

double XmlEdit::calcTrimedScanMm() const
{
    // A width of 100 with trims of 5 and 10 gives 85. The one lock over the three reads makes them
    // belong to the same state of the document.
    QMutexLocker lock(&getLock());
    return _dim(i_dmScale).getWidth() - (_dbl(i_dTrimRight) + _dbl(i_dTrimLeft));
}

double XmlEdit::calcTrimedFeedMm() const
{
    QMutexLocker lock(&getLock());
    return _dim(i_dmScale).getHeight() - (_dbl(i_dTrimBottom) + _dbl(i_dTrimTop));
}

double XmlEdit::calcExtendedScanMm() const
{
    QMutexLocker lock(&getLock());
    // Continuing with 85 and edges of 2 on both sides gives 89. The inner call takes the lock a
    // second time.
    return calcTrimedScanMm() + _dbl(i_dEdgeLeft) + _dbl(i_dEdgeRight);
}

double XmlEdit::calcExtendedFeedMm() const
{
    QMutexLocker lock(&getLock());
    return calcTrimedFeedMm() + _dbl(i_dEdgeTop) + _dbl(i_dEdgeBottom);
}

// Returns a reference into the document, so a caller that writes through it must hold the lock
// meanwhile. RIGHT leaves the switch and takes the last return.
XmlEdit::OptDouble& XmlEdit::_trim(Side side)
{
    switch (side) {
    case TOP: return i_dTrimTop;
    case LEFT: return i_dTrimLeft;
    case BOTTOM: return i_dTrimBottom;
    case RIGHT: break;
    }
    return i_dTrimRight;
}

const XmlEdit::OptDouble& XmlEdit::_trim(Side side) const
{
    // Reuses the switch above. The cast is harmless to the document, because that method writes
    // nothing and the result is const again.
    return const_cast<XmlEdit*>(this)->_trim(side);
}

double XmlEdit::_sideFactor(Side outputSide) const
{
    const cmn::DimDouble ratio = _dim(i_dmScaleRatio);
    // The ratios are percentages, and trims on the left and right follow the width. With a ratio
    // of 200 by 50 the left side gets 2.0 and the top 0.5.
    return (outputSide == LEFT || outputSide == RIGHT ? ratio.getWidth() : ratio.getHeight()) / 100.0;
}

bool XmlEdit::mapSourceSide(qint32 rotate, bool mirror, Side source, Side& output)
{
    // The output side each source side (top, left, bottom, right) ends up on: the mirror swaps
    // left and right, then the image turns.
    static const Side SIDES[4][2][4] = {
        {{TOP, LEFT, BOTTOM, RIGHT}, {TOP, RIGHT, BOTTOM, LEFT}},   // 0
        {{LEFT, BOTTOM, RIGHT, TOP}, {LEFT, TOP, RIGHT, BOTTOM}},   // 90
        {{BOTTOM, RIGHT, TOP, LEFT}, {BOTTOM, LEFT, TOP, RIGHT}},   // 180
        {{RIGHT, TOP, LEFT, BOTTOM}, {RIGHT, BOTTOM, LEFT, TOP}},   // 270
    };
    // Stays -1 for no angle that goes on: anything but the four quarter turns returns false and
    // leaves output untouched.
    int turn = -1;
    switch (rotate) {
    case IDX_ROTATE_0: turn = 0; break;
    case IDX_ROTATE_90: turn = 1; break;
    case IDX_ROTATE_180: turn = 2; break;
    case IDX_ROTATE_270: turn = 3; break;
    default: return false;
    }
    // The sides serve as indexes, so their values must run in the order top, left, bottom, right.
    // At 90 degrees the source's left side ends at the bottom, but with the mirror it ends at the
    // top.
    output = SIDES[turn][mirror ? 1 : 0][source];
    return true;
}

bool XmlEdit::_outputSide(Side sourceSide, Side& outputSide) const
{
    return mapSourceSide(_int(i_nRotate), _bool(i_bMirror), sourceSide, outputSide);
}

XmlEdit::OptDouble XmlEdit::getTrim(Side side) const
{
    QMutexLocker lock(&getLock());
    return _trim(side);
}

void XmlEdit::setTrim(Side side, const OptDouble& v)
{
    QMutexLocker lock(&getLock());
    _trim(side) = v;
}

// Gives the trim of one side of the source image in the source's own size. Trims are stored by
// output side and at output scale, so the side is mapped first and the scale divided out. At 90
// degrees without mirror the source's top is the output's left: with a width ratio of 200 and a
// stored left trim of 10 the answer is 5. For any other angle than the four it is 0.
double XmlEdit::_getOrgTrim(Side sourceSide) const
{
    Side out = TOP;
    if (!_outputSide(sourceSide, out)) return 0.0;
    return _dbl(_trim(out)) / _sideFactor(out);
}

// The reverse of _getOrgTrim(): in its example, 5 for the source's top stores 10 as the left trim.
// An angle outside the four quarter turns changes nothing.
void XmlEdit::_setOrgImageTrim(Side sourceSide, double mm)
{
    Side out = TOP;
    if (!_outputSide(sourceSide, out)) return;
    const double trim = mm * _sideFactor(out);
    QMutexLocker lock(&getLock());
    _trim(out) = trim;
}

double XmlEdit::getOrgTrimTop() const { return _getOrgTrim(TOP); }
double XmlEdit::getOrgTrimLeft() const { return _getOrgTrim(LEFT); }
double XmlEdit::getOrgTrimBottom() const { return _getOrgTrim(BOTTOM); }
double XmlEdit::getOrgTrimRight() const { return _getOrgTrim(RIGHT); }
void XmlEdit::setOrgImageTrimTop(double mm) { _setOrgImageTrim(TOP, mm); }
void XmlEdit::setOrgImageTrimLeft(double mm) { _setOrgImageTrim(LEFT, mm); }
void XmlEdit::setOrgImageTrimBottom(double mm) { _setOrgImageTrim(BOTTOM, mm); }
void XmlEdit::setOrgImageTrimRight(double mm) { _setOrgImageTrim(RIGHT, mm); }

qint32 XmlEdit::queryScaleScan(qint32 dpi) const { return cmn::SizeCalc::dot(_dim(i_dmScale).getWidth(), double(dpi)); }
qint32 XmlEdit::queryScaleFeed(qint32 dpi) const { return cmn::SizeCalc::dot(_dim(i_dmScale).getHeight(), double(dpi)); }
double XmlEdit::queryScaleScanRatio() const { return _dim(i_dmScaleRatio).getWidth(); }
double XmlEdit::queryScaleFeedRatio() const { return _dim(i_dmScaleRatio).getHeight(); }

// Takes pointers because _dbl() needs the members themselves: the name for the log is found by
// address, and a list of values would hold copies.
qint32 XmlEdit::_anyNonZero(std::initializer_list<const OptDouble*> members) const
{
    QMutexLocker lock(&getLock());
    for (const OptDouble* m : members)
        if (!(_dbl(*m) == 0.0)) return 1;   // -0.0 is 0.0; NaN is not
    return 0;
}

qint32 XmlEdit::queryTriming() const
{
    return _anyNonZero({&i_dTrimTop, &i_dTrimLeft, &i_dTrimBottom, &i_dTrimRight});
}

qint32 XmlEdit::queryTrimLeft(qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    // This is the width that remains, not the trim: a width of 100 and a left trim of 10 give the
    // dots of 90.
    return cmn::SizeCalc::dot(_dim(i_dmScale).getWidth() - _dbl(i_dTrimLeft), double(dpi));
}

qint32 XmlEdit::queryTrimTop(qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    // Likewise the height less the top trim.
    return cmn::SizeCalc::dot(_dim(i_dmScale).getHeight() - _dbl(i_dTrimTop), double(dpi));
}

qint32 XmlEdit::queryEdgeExtending() const
{
    return _anyNonZero({&i_dEdgeTop, &i_dEdgeLeft, &i_dEdgeBottom, &i_dEdgeRight});
}

// ------------------------------------------------------------------ copies, pages, panels, marks

void XmlEdit::_initPaneling()
{
    // Fills in absent panel settings and keeps the stored ones.
    defaultGroup(*this, PANELING, false);
}

void XmlEdit::initPaneling()
{
    // Puts all panel settings back to their defaults, stored ones included.
    defaultGroup(*this, PANELING, true);
}

qint32 XmlEdit::queryDuplicate() const { return _int(i_nDuplicateCount); }
qint32 XmlEdit::queryPaneling() const { return _int(i_nPanelType); }
// One stored size serves both directions; the scan and feed answers differ by the dpi passed in.
// The line width below works the same way.
qint32 XmlEdit::queryRegisterMarkSizeScan(qint32 dpi) const { return _dot(i_dRegisterMarkSize, dpi); }
qint32 XmlEdit::queryRegisterMarkSizeFeed(qint32 dpi) const { return _dot(i_dRegisterMarkSize, dpi); }
qint32 XmlEdit::queryRegisterMarkLineWidthScan(qint32 dpi) const { return _dot(i_dRegisterMarkLineWidth, dpi); }
qint32 XmlEdit::queryRegisterMarkLineWidthFeed(qint32 dpi) const { return _dot(i_dRegisterMarkLineWidth, dpi); }

// ------------------------------------------------------------------ tiling

void XmlEdit::_initTiling()
{
    // Fills in absent tile settings and keeps the stored ones.
    defaultGroup(*this, TILING, false);
}

void XmlEdit::initTiling()
{
    // Puts all tile settings back to their defaults, stored ones included.
    defaultGroup(*this, TILING, true);
}

// Column and row count from 0, and the table is indexed by column first. It is read directly, not
// through _held(), so no default stands in: an absent table or cell throws std::logic_error, and
// an index outside the table throws std::out_of_range.
qint32 XmlEdit::_tileRotation(qint32 column, qint32 row) const
{
    QMutexLocker lock(&getLock());
    if (!i_nTileRotates_a) throw std::logic_error(NO_TILE_TABLE);
    const std::optional<qint32>& rotation = at(at(*i_nTileRotates_a, column), row);
    if (!rotation) throw std::logic_error(NO_TILE_TABLE);
    return *rotation;
}

// The rectangle of a tile before its turn, within the scaled image. The two position lists are
// used as the widths of the columns and the heights of the rows, and a missing list or size
// throws.
cmn::RectDouble XmlEdit::_tileRect(qint32 column, qint32 row) const
{
    QMutexLocker lock(&getLock());
    const DoubleArrayRef scan = _held(i_dTileScanPositions_a);
    const DoubleArrayRef feed = _held(i_dTileFeedPositions_a);
    if (!scan || !feed) throw std::logic_error(NO_TILE_SIZE);
    auto size = [](const DoubleArray& sizes, qint32 index) {
        const std::optional<double>& v = at(sizes, index);
        if (!v) throw std::logic_error(NO_TILE_SIZE);
        return *v;
    };
    const double width = size(*scan, column);
    const double height = size(*feed, row);
    double before = 0.0;
    // Adds up the columns before this one. With widths 100, 50 and 70 and a work area that starts
    // at 5, column 2 gets x = 5 + 150 = 155 and a width of 70.
    for (qint32 c = 0; c < column; ++c) before += size(*scan, c);
    double below = 0.0;
    for (qint32 r = 0; r < row; ++r) below += size(*feed, r);
    const cmn::RectDouble work = _rect(i_rcTileWorkSize);
    return cmn::RectDouble(work.getX() + before, work.getY() + below, width, height);
}

// Turns a rectangle together with the whole scaled image. For an image of 100 by 200 and a
// rectangle at (10, 20) of 30 by 40, 90 degrees gives (20, 60) of 40 by 30, 180 gives (60, 140) of
// 30 by 40, and 270 gives (140, 10) of 40 by 30.
cmn::RectDouble XmlEdit::_turn(const cmn::RectDouble& r, qint32 rotation) const
{
    const cmn::DimDouble scale = _dim(i_dmScale);
    const double w = scale.getWidth();
    const double h = scale.getHeight();
    switch (rotation) {
    case IDX_ROTATE_0: return r;
    case IDX_ROTATE_90: return cmn::RectDouble(r.getY(), (w - r.getWidth()) - r.getX(), r.getHeight(), r.getWidth());
    case IDX_ROTATE_180:
        return cmn::RectDouble((w - r.getWidth()) - r.getX(), (h - r.getHeight()) - r.getY(), r.getWidth(), r.getHeight());
    case IDX_ROTATE_270: return cmn::RectDouble((h - r.getHeight()) - r.getY(), r.getX(), r.getHeight(), r.getWidth());
    default: break;
    }
    // Any other angle keeps just the size and puts the rectangle at the origin; 45, for one, swaps
    // width and height because it is no multiple of 180.
    const bool across = rotation % 180 != 0;
    return cmn::RectDouble(0.0, 0.0, across ? r.getHeight() : r.getWidth(), across ? r.getWidth() : r.getHeight());
}

cmn::RectDouble XmlEdit::getRotatedTileRect(qint32 column, qint32 row, qint32 rotation) const
{
    // The angle given replaces the tile's own, which is not looked up here.
    return _turn(_tileRect(column, row), rotation);
}

cmn::RectDouble XmlEdit::getRotatedTileRect(qint32 column, qint32 row) const
{
    return getRotatedTileRect(column, row, _tileRotation(column, row));
}

cmn::RectDouble XmlEdit::getRotatedTileRect(const QPoint& tile) const
{
    // A QPoint names a tile counting from 1, with the column in x and the row in y, while the
    // column and row overloads count from 0. Tile (1, 1) is column 0, row 0; the other QPoint
    // overloads convert in the same way.
    return getRotatedTileRect(tile.x() - 1, tile.y() - 1);
}

cmn::RectDouble XmlEdit::getRotatedTileWorkRect(qint32 rotation) const
{
    // Goes through the same turn as the tiles, so the two rectangles can be compared in one set of
    // coordinates.
    return _turn(_rect(i_rcTileWorkSize), rotation);
}

cmn::RectDouble XmlEdit::getRotatedTileWorkRect(qint32 column, qint32 row) const
{
    return getRotatedTileWorkRect(_tileRotation(column, row));
}

cmn::RectDouble XmlEdit::getRotatedTileWorkRect(const QPoint& tile) const
{
    return getRotatedTileWorkRect(tile.x() - 1, tile.y() - 1);
}

double XmlEdit::_turnedCorner(qint32 rotation, const OptDouble& own, const OptDouble& other) const
{
    // A quarter turn trades the feed and scan corners.
    return rotation % 180 != 0 ? _dbl(other) : _dbl(own);
}

// own is the corner as named, other the one it trades places with in a quarter turn. Both must be
// members, as _dbl() finds the name for the log by address. The dots query holds the lock across
// the look-up of the rotation and the reading of the corner, so that they fit together.
#define XMLEDIT_TILE_CORNER(Name, own, other)                                                         \
    double XmlEdit::getTileRotatedCorner##Name(qint32 rotation) const                                 \
    { return _turnedCorner(rotation, own, other); }                                                   \
    double XmlEdit::getTileRotatedCorner##Name(qint32 column, qint32 row) const                       \
    { return getTileRotatedCorner##Name(_tileRotation(column, row)); }                                \
    double XmlEdit::getTileRotatedCorner##Name(const QPoint& tile) const                              \
    { return getTileRotatedCorner##Name(tile.x() - 1, tile.y() - 1); }                                \
    qint32 XmlEdit::queryTileCorner##Name(qint32 column, qint32 row, qint32 dpi) const                \
    {                                                                                                 \
        QMutexLocker lock(&getLock());                                                                \
        return cmn::SizeCalc::dot(getTileRotatedCorner##Name(column, row), double(dpi));              \
    }

// Feed in pairs with scan in, and feed out with scan out: a tile turned by 90 or 270 degrees
// answers FeedIn with the stored ScanIn value.
XMLEDIT_TILE_CORNER(FeedIn, i_dTileCornerFeedIn, i_dTileCornerScanIn)
XMLEDIT_TILE_CORNER(FeedOut, i_dTileCornerFeedOut, i_dTileCornerScanOut)
XMLEDIT_TILE_CORNER(ScanIn, i_dTileCornerScanIn, i_dTileCornerFeedIn)
XMLEDIT_TILE_CORNER(ScanOut, i_dTileCornerScanOut, i_dTileCornerFeedOut)

#undef XMLEDIT_TILE_CORNER

bool XmlEdit::_tileOverlaps(qint32 column, qint32 row, qint32 rotation, Side turnedSide) const
{
    // The side of the tile before the turn that each turned side (top, left, bottom, right) is.
    static const Side BEFORE[4][4] = {
        {TOP, LEFT, BOTTOM, RIGHT},   // 0
        {RIGHT, TOP, LEFT, BOTTOM},   // 90
        {BOTTOM, RIGHT, TOP, LEFT},   // 180
        {LEFT, BOTTOM, RIGHT, TOP},   // 270
    };
    // The table below needs a row number; an angle outside the four quarter turns has none and
    // answers no overlap.
    int turn = -1;
    switch (rotation) {
    case IDX_ROTATE_0: turn = 0; break;
    case IDX_ROTATE_90: turn = 1; break;
    case IDX_ROTATE_180: turn = 2; break;
    case IDX_ROTATE_270: turn = 3; break;
    default: return false;
    }
    QMutexLocker lock(&getLock());
    // A side overlaps when its switch is on and a neighbour lies there. Columns count from the
    // right and rows from the bottom, so with 3 columns, column 2 has no left neighbour and column
    // 0 no right one. After a turn of 90 the top side is the former right side, so it is the
    // column that is tested.
    switch (BEFORE[turn][turnedSide]) {
    case TOP: return row != _int(i_nTileFeedDivision) - 1 && _bool(i_bTileOverlapTop);
    case LEFT: return column != _int(i_nTileScanDivision) - 1 && _bool(i_bTileOverlapLeft);
    case BOTTOM: return row != 0 && _bool(i_bTileOverlapBottom);
    case RIGHT: break;
    }
    return column != 0 && _bool(i_bTileOverlapRight);
}

// SIDE is the side as seen after the turn; _tileOverlaps() leads it back to the stored switch.
#define XMLEDIT_TILE_OVERLAP(Name, SIDE)                                                              \
    bool XmlEdit::getTileRotatedOverlap##Name(qint32 column, qint32 row, qint32 rotation) const       \
    { return _tileOverlaps(column, row, rotation, SIDE); }                                            \
    bool XmlEdit::getTileRotatedOverlap##Name(qint32 column, qint32 row) const                        \
    { return getTileRotatedOverlap##Name(column, row, _tileRotation(column, row)); }                  \
    bool XmlEdit::getTileRotatedOverlap##Name(const QPoint& tile) const                               \
    { return getTileRotatedOverlap##Name(tile.x() - 1, tile.y() - 1); }                               \
    qint32 XmlEdit::queryTileOverlap##Name(qint32 column, qint32 row) const                           \
    {                                                                                                 \
        QMutexLocker lock(&getLock());                                                                \
        return getTileRotatedOverlap##Name(column, row) ? 1 : 0;                                      \
    }

XMLEDIT_TILE_OVERLAP(Top, TOP)
XMLEDIT_TILE_OVERLAP(Left, LEFT)
XMLEDIT_TILE_OVERLAP(Bottom, BOTTOM)
XMLEDIT_TILE_OVERLAP(Right, RIGHT)

#undef XMLEDIT_TILE_OVERLAP

cmn::RectDouble XmlEdit::getRotatedTileImageRect(qint32 column, qint32 row) const
{
    // Held over the whole calculation, so that the rectangles, switches and overlap all come from
    // one state of the document.
    QMutexLocker lock(&getLock());
    const cmn::RectDouble r = getRotatedTileRect(column, row);
    const cmn::RectDouble w = getRotatedTileWorkRect(column, row);
    // Each side takes this much at most, and no more than the distance to the edge of the work
    // area. With an overlap of 10, a tile that begins 4 from the edge grows by 4 on that side.
    const double o = _dbl(i_dTileOverlap);
    // Rectangles run from the right (x) and the bottom (y).
    const double right = getTileRotatedOverlapRight(column, row) ? std::min(o, r.getX() - w.getX()) : 0.0;
    const double bottom = getTileRotatedOverlapBottom(column, row) ? std::min(o, r.getY() - w.getY()) : 0.0;
    const double left = getTileRotatedOverlapLeft(column, row)
                            ? std::min(o, (w.getX() + w.getWidth()) - (r.getX() + r.getWidth()))
                            : 0.0;
    const double top = getTileRotatedOverlapTop(column, row)
                           ? std::min(o, (w.getY() + w.getHeight()) - (r.getY() + r.getHeight()))
                           : 0.0;
    // The origin moves by the right and bottom parts, the size grows by both sides. A tile at x 50
    // with a width of 100, widened by 10 on the right and 4 on the left, gets x 40 and a width of
    // 114.
    return cmn::RectDouble(r.getX() - right, r.getY() - bottom, r.getWidth() + left + right,
                           r.getHeight() + top + bottom);
}

cmn::RectDouble XmlEdit::getRotatedTileImageRect(const QPoint& tile) const
{
    return getRotatedTileImageRect(tile.x() - 1, tile.y() - 1);
}

qint32 XmlEdit::queryTileScanPosition(qint32 column, qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    // The tile's own position, without overlaps; the TileImage queries include them.
    return cmn::SizeCalc::dot(getRotatedTileRect(column, row).getX(), double(dpi));
}

qint32 XmlEdit::queryTileFeedPosition(qint32 column, qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    return cmn::SizeCalc::dot(getRotatedTileRect(column, row).getY(), double(dpi));
}

qint32 XmlEdit::queryTileImageScanPosition(qint32 column, qint32 row, qint32 dpi) const
{
    // No lock is needed here: the call does its reading under the lock and returns a value of its
    // own.
    return cmn::SizeCalc::dot(getRotatedTileImageRect(column, row).getX(), double(dpi));
}

qint32 XmlEdit::queryTileImageFeedPosition(qint32 column, qint32 row, qint32 dpi) const
{
    return cmn::SizeCalc::dot(getRotatedTileImageRect(column, row).getY(), double(dpi));
}

qint32 XmlEdit::queryTileImageScanSize(qint32 column, qint32 row, qint32 dpi) const
{
    return cmn::SizeCalc::dot(getRotatedTileImageRect(column, row).getWidth(), double(dpi));
}

qint32 XmlEdit::queryTileImageFeedSize(qint32 column, qint32 row, qint32 dpi) const
{
    return cmn::SizeCalc::dot(getRotatedTileImageRect(column, row).getHeight(), double(dpi));
}

qint32 XmlEdit::queryTileScanSize(qint32 column, qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    return cmn::SizeCalc::dot(getRotatedTileRect(column, row).getWidth(), double(dpi));
}

qint32 XmlEdit::queryTileFeedSize(qint32 column, qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    return cmn::SizeCalc::dot(getRotatedTileRect(column, row).getHeight(), double(dpi));
}

qint32 XmlEdit::queryTileRotatedScaleScan(qint32 column, qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    const cmn::DimDouble scale = _dim(i_dmScale);
    // A quarter turn lays the image's height along the scan direction. A scaled image of 100 by
    // 200 gives the dots of 200 here for a tile turned by 90, and those of 100 in the feed query
    // below.
    const bool across = _tileRotation(column, row) % 180 != 0;
    return cmn::SizeCalc::dot(across ? scale.getHeight() : scale.getWidth(), double(dpi));
}

qint32 XmlEdit::queryTileRotatedScaleFeed(qint32 column, qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    const cmn::DimDouble scale = _dim(i_dmScale);
    const bool across = _tileRotation(column, row) % 180 != 0;
    return cmn::SizeCalc::dot(across ? scale.getWidth() : scale.getHeight(), double(dpi));
}

qint32 XmlEdit::queryTileRotate(qint32 column, qint32 row) const
{
    return _tileRotation(column, row);
}

qint32 XmlEdit::queryTileFinalRotate(qint32 column, qint32 row) const
{
    QMutexLocker lock(&getLock());
    // The tile's turn comes on top of the document's: 270 and 180 make 450, which is 90.
    return (_tileRotation(column, row) + _int(i_nRotate)) % 360;
}

qint32 XmlEdit::queryTileOverlapScan(qint32 dpi) const { return _dot(i_dTileOverlap, dpi); }
qint32 XmlEdit::queryTileOverlapFeed(qint32 dpi) const { return _dot(i_dTileOverlap, dpi); }

qint32 XmlEdit::queryTileEdgeBottom(qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    // Rows count from the bottom, so row 0 alone has this edge; the others answer 0.
    return row == 0 ? _dot(i_dTileEdgeBottom, dpi) : 0;
}

qint32 XmlEdit::queryTileEdgeTop(qint32 row, qint32 dpi) const
{
    QMutexLocker lock(&getLock());
    // The top row is the last one: row 2 of a feed division of 3.
    return row == _int(i_nTileFeedDivision) - 1 ? _dot(i_dTileEdgeTop, dpi) : 0;
}

// ------------------------------------------------------------------ colour matching and sets

bool XmlEdit::_isUsableFileName(const QString& member, const QString& name, const QString& group) const
{
    // Both parts have to pass, since the stores are asked by group and name. The member is passed
    // beside the name so that the log can tell which property is meant.
    if (isSafeStoredName(name) && isSafeStoredName(group)) return true;
    logAt(cmn::Level::WARNING, LOG_BAD_SET_NAME, {_nameOf(&member), name, group});
    return false;
}

// The input profile of the stored name: its file exists / it is installed. An absent or empty
// name has neither; a name that cannot be a file name has no file.
bool XmlEdit::isExistRgbProfile() const
{
    // One copy serves all the tests, so a change by another thread cannot slip in between them.
    const QString name = getRgbProfileName();
    return !name.isEmpty() && _isUsableFileName(i_sRgbProfileName, name, QString()) &&
           IfXmlStores::get()->isProfileExist(IfXmlStores::Profile::RGB, name);
}

bool XmlEdit::isExistCmykProfile() const
{
    const QString name = getCmykProfileName();
    return !name.isEmpty() && _isUsableFileName(i_sCmykProfileName, name, QString()) &&
           IfXmlStores::get()->isProfileExist(IfXmlStores::Profile::CMYK, name);
}

bool XmlEdit::isInstalledRgbProfile() const
{
    const QString name = getRgbProfileName();
    return !name.isEmpty() && IfXmlStores::get()->isProfileInstalled(IfXmlStores::Profile::RGB, name);
}

bool XmlEdit::isInstalledCmykProfile() const
{
    const QString name = getCmykProfileName();
    return !name.isEmpty() && IfXmlStores::get()->isProfileInstalled(IfXmlStores::Profile::CMYK, name);
}

bool XmlEdit::_isExistSet(const QString& member, const QString& group,
                         const std::function<bool(const QString& name)>& exists) const
{
    const QString name = _held(member);
    // No name means that no set is chosen, so nothing can be missing and the answer is true. A
    // name that fails the check answers false without asking the store.
    if (name.isEmpty()) return true;
    return _isUsableFileName(member, name, group) && exists(name);
}

// Gives a null text when no set is named or when the name or group is not usable; otherwise the
// path is whatever the store answers.
QString XmlEdit::_setPath(const QString& member, const QString& group, IfXmlStores::Set set, qint32 code) const
{
    QString name;
    {
        QMutexLocker lock(&getLock());
        name = _held(member);
        if (name.isEmpty() || !_isUsableFileName(member, name, group)) return QString();
    }
    // Not under the document's lock: the first look-up makes the printer's store, which may
    // ask the operator.
    return IfXmlStores::get()->getSetPath(set, getPrinterNo(), group, code, name);
}

bool XmlEdit::isExistColorAdjustFile(const XmlPrint& print) const
{
    // The device profile's name of the print document is the group, so it is checked along with
    // the set's name.
    return _isExistSet(i_sColorAdjustFile, print.getDeviceProfileName(), [&](const QString& name) {
        return IfXmlStores::get()->isExistSet(IfXmlStores::Set::COLOR_ADJUST, getPrinterNo(), &print, name);
    });
}

bool XmlEdit::isExistSeparationAdjustFile(const XmlPrint& print) const
{
    return _isExistSet(i_sSeparationAdjustFile, print.getDeviceProfileName(), [&](const QString& name) {
        return IfXmlStores::get()->isExistSet(IfXmlStores::Set::SEPARATION_ADJUST, getPrinterNo(), &print, name);
    });
}

bool XmlEdit::isExistColorReplaceFile(const XmlPrint& print) const
{
    return _isExistSet(i_sColorReplaceFile, print.getDeviceProfileName(), [&](const QString& name) {
        return IfXmlStores::get()->isExistSet(IfXmlStores::Set::COLOR_REPLACE, getPrinterNo(), &print, name);
    });
}

bool XmlEdit::isExistSpecialColorAdjustFile(const XmlPrint& print) const
{
    // An absent or 0 special colour set needs no adjust file, so true is returned even if the
    // stored name leads nowhere.
    if (print.getSpecialColorset().value_or(0) == 0) return true;
    return _isExistSet(i_sSpecialColorAdjustFile, QString(), [&](const QString& name) {
        return IfXmlStores::get()->isExistSet(IfXmlStores::Set::SPECIAL_COLOR_ADJUST, getPrinterNo(), &print, name);
    });
}

qint32 XmlEdit::queryIllustIntent() const
{
    QMutexLocker lock(&getLock());
    // The stored intent counts only with ICM matching; any other method answers the fixed intent.
    return _int(i_nIllustMatching) == IDX_MCH_ICM ? _int(i_nIllustIntent) : IDX_INTNT_GLAYBALANCE;
}

qint32 XmlEdit::queryImageIntent() const
{
    QMutexLocker lock(&getLock());
    return _int(i_nImageMatching) == IDX_MCH_ICM ? _int(i_nImageIntent) : IDX_INTNT_GLAYBALANCE;
}

QString XmlEdit::queryRgbProfile() const
{
    QMutexLocker lock(&getLock());
    // A null text when matching is off. The name is read directly, so an absent one is returned as
    // it is, without a warning.
    return _bool(i_bRgbMatching) ? i_sRgbProfileName : QString();
}

QString XmlEdit::queryCmykProfile() const
{
    QMutexLocker lock(&getLock());
    return _bool(i_bCmykMatching) ? i_sCmykProfileName : QString();
}

QString XmlEdit::queryColorAdjustFilePath(const QString& deviceProfileName) const
{
    return _setPath(i_sColorAdjustFile, deviceProfileName, IfXmlStores::Set::COLOR_ADJUST, 0);
}

QString XmlEdit::querySeparationAdjustFilePath(const QString& deviceProfileName) const
{
    return _setPath(i_sSeparationAdjustFile, deviceProfileName, IfXmlStores::Set::SEPARATION_ADJUST, 0);
}

QString XmlEdit::queryColorReplaceFilePath(const QString& deviceProfileName, qint32 specialInksetCode) const
{
    return _setPath(i_sColorReplaceFile, deviceProfileName, IfXmlStores::Set::COLOR_REPLACE, specialInksetCode);
}

QString XmlEdit::querySpecialColorAdjustFilePath(qint32 specialColorsetCode) const
{
    // Matches isExistSpecialColorAdjustFile(): without a special colour set there is no file to
    // use.
    if (specialColorsetCode == 0) return QString();
    return _setPath(i_sSpecialColorAdjustFile, QString(), IfXmlStores::Set::SPECIAL_COLOR_ADJUST, specialColorsetCode);
}

// ------------------------------------------------------------------ cut

bool XmlEdit::isExistCutFile() const
{
    return _isExistSet(i_sCutFile, QString(), [&](const QString& name) {
        // The look-up gets no print document, unlike those of the colour sets.
        return IfXmlStores::get()->isExistSet(IfXmlStores::Set::CUT, getPrinterNo(), nullptr, name);
    });
}

QString XmlEdit::queryCutFilePath() const
{
    return _setPath(i_sCutFile, QString(), IfXmlStores::Set::CUT, 0);
}

// ------------------------------------------------------------------ job label

qint32 XmlEdit::queryIsPrintLabelString() const { return _flag(i_LabelPrint); }
// One stored size answers for both directions.
double XmlEdit::queryPrintLabelCharacterScan() const { return _dbl(i_LabelSize); }
double XmlEdit::queryPrintLabelCharacterFeed() const { return _dbl(i_LabelSize); }
qint32 XmlEdit::queryPrintLabelStringLine() const { return _int(i_PrintLabelStringLine); }
// Hands out the reference, not a copy of the list: a stored list is shared between the caller and
// the document.
XmlEdit::StringArrayRef XmlEdit::queryPrintLabelString() const { return _held(i_PrintLabelString_a); }

} // namespace rip
