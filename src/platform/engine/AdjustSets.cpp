/*
 * Reads adjustment files and turns them into tables that change ink amounts. PropertyFile::read()
 * parses the key and value lines; readCurve() and the row reader of ColorReplace build on it,
 * giving curves of 256 entries and lists of replacement colours. ColorAdjust::apply() sends a
 * pixel through tone, ink ratio and limit in that order, while SpecialAdjust and ColorReplace are
 * looked up and return a null pointer when they hold nothing for an ink or colour. An unreadable
 * file or a malformed curve ends in an EngineError, whereas a malformed replacement row is
 * skipped.
 */
#include "platform/engine/AdjustSets.h"

#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace platform::engine {

namespace {

// The file's curve keys number the inks from 1, in the order cyan, magenta, yellow, black, so ink
// i of a loop from 0 is CYAN + i.
constexpr int CYAN = 1;
// Entries of every curve of a set (inputs 0 to 255).
constexpr int CURVE_ENTRIES = 256;
constexpr int BLACK = 4;

// A marker colour of a gradation: one ink high, the three others at 2 or 3.
bool isLowInk(int v)
{
    return v == 2 || v == 3;
}

Lut identityLut()
{
    Lut l{};
    for (int i = 0; i < 256; ++i)
        l[size_t(i)] = quint8(i);
    return l;
}

// out = second(first(x))
Lut compose(const Lut& first, const Lut& second)
{
    Lut l{};
    for (int i = 0; i < 256; ++i)
        l[size_t(i)] = second[first[size_t(i)]];
    return l;
}

bool isIdentity(const Lut& l)
{
    for (int i = 0; i < 256; ++i) {
        if (l[size_t(i)] != i)
            return false;
    }
    return true;
}

// Does not return, and callers rely on that: they go on after the call as if the tested condition
// held.
[[noreturn]] void badFile(const QString& path, const QString& why)
{
    throw EngineError(ERR_ADJUST, QStringLiteral("Adjustment file %1: %2").arg(path, why));
}

// Tone change of one ink: a density shift d (-100..100) weighted toward the highlights (1),
// the middle tones (2) or the shadows (3), then a contrast c (-100..100). Paper white and full
// ink stay where they are.
double toneOf(double t, double density, int type, double contrast)
{
    // Each weight is 0 at both ends and reaches 1 at its peak: at 1/3 for type 1, at 2/3 for type
    // 3 and at 1/2 otherwise. The factor 27/4 brings the two lopsided curves to that height.
    double w;
    switch (type) {
    case 1: w = 27.0 / 4.0 * t * (1 - t) * (1 - t); break;
    case 3: w = 27.0 / 4.0 * t * t * (1 - t); break;
    default: w = 4.0 * t * (1 - t); break;
    }
    // Full density moves the peak by a quarter of the range: t 0.5 with density 100 and type 2
    // becomes 0.75.
    t += std::clamp(density, -100.0, 100.0) / 100.0 * 0.25 * w;
    t = std::clamp(t, 0.0, 1.0);
    // Pushes values away from the middle for a positive contrast and toward it for a negative one:
    // with 100, 0.25 becomes 0.0625 and 0.75 becomes 0.9375, while 0, 0.5 and 1 stay.
    t += std::clamp(contrast, -100.0, 100.0) / 100.0 * (2 * t - 1) * 2 * t * (1 - t);
    return std::clamp(t, 0.0, 1.0);
}

// Reads exactly count numbers separated by commas. Amounts outside 0 to 255 are cut, so 300 counts
// as 255, but a wrong number of entries or a word clears ok, and the list must then not be used.
// Empty text is not ok even for a count of 0, as splitting it gives one empty part.
QList<quint8> amountsOf(const QString& text, int count, bool* ok)
{
    QList<quint8> out;
    const QStringList parts = text.split(QLatin1Char(','));
    *ok = parts.size() == count;
    for (const QString& p : parts) {
        bool one = false;
        const int v = p.trimmed().toInt(&one);
        *ok = *ok && one;
        out.append(quint8(std::clamp(v, 0, 255)));
    }
    return out;
}

// Packs four amounts into one key, the first in the top byte: 255,3,3,3 gives 0xFF030303. The
// lookups of ColorReplace take pixels packed the same way.
bool kcmyOf(const QString& text, quint32* key)
{
    bool ok = false;
    const QList<quint8> v = amountsOf(text, 4, &ok);
    if (!ok)
        return false;
    *key = quint32(v.at(0)) << 24 | quint32(v.at(1)) << 16 | quint32(v.at(2)) << 8 | quint32(v.at(3));
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------

PropertyFile PropertyFile::read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        badFile(path, f.errorString());
    PropertyFile out;
    out.i_sPath = path;
    const QString text = QString::fromLatin1(f.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Collects a line with its continuations. While it holds text the next line belongs to it, so
    // a # at the start of a continuation is data and not a comment.
    QString logical;
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (logical.isEmpty()) {
            const QString t = line.trimmed();
            if (t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char('!'))) {
                // The first comment with text becomes the header, in which ColorAdjust::read()
                // looks for the format mark.
                if (out.i_sHeader.isEmpty())
                    out.i_sHeader = t.mid(1).trimmed();
                continue;
            }
            if (t.isEmpty())
                continue;
            line = line.trimmed();
        } else {
            line = line.trimmed();
        }
        // A line ending in an odd number of backslashes continues on the next line.
        int slashes = 0;
        for (int i = line.size() - 1; i >= 0 && line.at(i) == QLatin1Char('\\'); --i)
            ++slashes;
        // One backslash at the end is dropped and the next line joined on; two are an escaped
        // backslash, and the line ends there.
        if (slashes % 2 == 1) {
            logical += line.left(line.size() - 1);
            continue;
        }
        logical += line;
        // key, separator, value
        QString key;
        QString value;
        int i = 0;
        bool inValue = false;
        bool sepSeen = false;
        // Walks the line once, first through the key, then through the value. The line a\:b = c
        // gives the key a:b and the value c, since an escaped separator stays in the key.
        for (; i < logical.size(); ++i) {
            QChar ch = logical.at(i);
            if (!inValue) {
                if (ch == QLatin1Char('\\') && i + 1 < logical.size()) {
                    key += logical.at(++i);
                    continue;
                }
                if (ch == QLatin1Char('=') || ch == QLatin1Char(':') || ch.isSpace()) {
                    inValue = true;
                    // When a blank ends the key, an = or : may still follow as the real separator
                    // and is swallowed once. So a = =b has the value =b.
                    sepSeen = ch != QLatin1Char(' ') && ch != QLatin1Char('\t');
                    continue;
                }
                key += ch;
                continue;
            }
            if (value.isEmpty() && (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')))
                continue;
            if (value.isEmpty() && !sepSeen && (ch == QLatin1Char('=') || ch == QLatin1Char(':'))) {
                sepSeen = true;
                continue;
            }
            if (ch == QLatin1Char('\\') && i + 1 < logical.size()) {
                const QChar e = logical.at(++i);
                if (e == QLatin1Char('t'))
                    value += QLatin1Char('\t');
                else if (e == QLatin1Char('n'))
                    value += QLatin1Char('\n');
                else if (e == QLatin1Char('r'))
                    value += QLatin1Char('\r');
                else if (e == QLatin1Char('f'))
                    value += QLatin1Char('\f');
                else if (e == QLatin1Char('u') && i + 4 < logical.size()) {
                    bool ok = false;
                    const ushort code = logical.mid(i + 1, 4).toUShort(&ok, 16);
                    if (ok) {
                        value += QChar(code);
                        i += 4;
                    }
                } else
                    value += e;
                continue;
            }
            value += ch;
        }
        // A key that occurs twice keeps its last value.
        out.i_m.insert(key, value);
        logical.clear();
    }
    return out;
}

// The fallback serves a missing key as well as a value that is no integer, because both fail the
// conversion.
int PropertyFile::intValue(const QString& key, int fallback) const
{
    bool ok = false;
    const int v = i_m.value(key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

QList<int> PropertyFile::intList(const QString& key) const
{
    QList<int> out;
    return parseIntList(i_m.value(key), &out) ? out : QList<int>();
}

// LimitCurve with ink 4 gives LimitCurve_0004.
QString inkKey(const QString& word, int ink)
{
    return QStringLiteral("%1_%2").arg(word).arg(ink, 4, 10, QLatin1Char('0'));
}

// LimitCurve with segment 1 and ink 2 gives LimitCurve_01_0002.
QString inkKey(const QString& word, int segment, int ink)
{
    return QStringLiteral("%1_%2_%3").arg(word).arg(segment, 2, 10, QLatin1Char('0')).arg(ink, 4, 10, QLatin1Char('0'));
}

// A missing or blank curve returns false and leaves out untouched, so callers can put a default
// there first and ignore the result. A curve that is there but wrong in length or range throws.
bool readCurve(const PropertyFile& file, const QString& key, int outMax, Lut& out)
{
    const QString text = file.value(key).trimmed();
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != CURVE_ENTRIES)
        badFile(file.path(), QStringLiteral("the curve %1 has %2 entries, not %3").arg(key).arg(parts.size()).arg(CURVE_ENTRIES));
    for (int i = 0; i < CURVE_ENTRIES; ++i) {
        bool ok = false;
        const int n = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            badFile(file.path(), QStringLiteral("the curve %1 holds %2").arg(key, parts.at(i)));
        if (n < 0 || n > outMax)
            badFile(file.path(), QStringLiteral("the curve %1 holds %2, outside 0 to %3").arg(key).arg(n).arg(outMax));
        // Brings either scale to 0 to 255: with outMax 65535 the entry 32768 becomes 127.5 and
        // rounds to 128, with 255 the entry stays as it is.
        out[size_t(i)] = quint8(std::lround(n * 255.0 / outMax));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

ColorAdjust ColorAdjust::read(const QString& path, bool images)
{
    const PropertyFile f = PropertyFile::read(path);
    ColorAdjust a;
    // The newer format is known by its header or, failing that, by curve names that belong to it.
    // The choice sets both the value range of the curves and the set of curves read, so a wrong
    // one would make valid curves fail.
    bool v3 = f.header().contains(QLatin1String("v3"));
    for (auto it = f.all().cbegin(); it != f.all().cend() && !v3; ++it)
        v3 = it.key().startsWith(QLatin1String("LimitCurve_01_")) || it.key().startsWith(QLatin1String("LinearCurve_"));
    const int outMax = v3 ? 65535 : 255;
    const QString p = images ? QStringLiteral("r_") : QStringLiteral("v_");
    static const char* const colour[4] = {"Cyan", "Magenta", "Yellow", "Black"};
    const double total = f.intValue(QStringLiteral("g_TotalDensity"), 0);
    const double contrast = f.intValue(p + QStringLiteral("Contrast"), 0);
    for (int i = 0; i < 4; ++i) {
        const double density = f.intValue(p + QLatin1String(colour[i]), 0);
        // Black takes no Type key and is weighted toward the middle tones.
        const int type = i < 3 ? f.intValue(p + QLatin1String(colour[i]) + QStringLiteral("Type"), 2) : 2;
        Lut tone{};
        for (int v = 0; v < 256; ++v) {
            // The total density goes first, on the middle tones and without contrast; the ink's
            // own density and the contrast then work on that result.
            double t = toneOf(v / 255.0, total, 2, 0);
            t = toneOf(t, density, type, contrast);
            tone[size_t(v)] = quint8(std::lround(t * 255));
        }
        a.i_tone[size_t(i)] = tone;
        const int ink = CYAN + i;
        Lut limit = identityLut();
        Lut curve{};
        if (v3) {
            // The curves are chained, each taking the output of the one before. If segment 1 maps
            // 255 to 200 and segment 2 maps 200 to 180, full ink ends at 180, so the order
            // matters. A missing curve leaves the chain as it is.
            for (int seg = 1; seg <= 2; ++seg) {
                if (readCurve(f, inkKey(QStringLiteral("LimitCurve"), seg, ink), outMax, curve))
                    limit = compose(limit, curve);
            }
            if (readCurve(f, inkKey(QStringLiteral("LinearCurve"), ink), outMax, curve))
                limit = compose(limit, curve);
        } else {
            if (readCurve(f, inkKey(QStringLiteral("LimitCurve"), ink), outMax, curve))
                limit = compose(limit, curve);
            if (readCurve(f, inkKey(QStringLiteral("GrayCurve"), ink), outMax, curve))
                limit = compose(limit, curve);
        }
        a.i_limit[size_t(i)] = limit;
        // Cleared as soon as one ink has a tone or limit table that changes a value.
        a.i_bIdentity = a.i_bIdentity && isIdentity(tone) && isIdentity(limit);
    }
    a.i_bRatio = f.value(p + QStringLiteral("InkRatio")) == QLatin1String("true");
    // Neutral tables: nothing moves into black and mixed colours keep their amounts. They stay in
    // force for a curve the file does not have.
    a.i_kRatio.fill(0);
    a.i_mixRatio = identityLut();
    if (a.i_bRatio) {
        readCurve(f, p + QStringLiteral("KCurve"), outMax, a.i_kRatio);
        readCurve(f, p + QStringLiteral("MixCurve"), outMax, a.i_mixRatio);
        // If both curves change nothing the ratio is switched off, which spares apply() the step
        // and lets the whole adjustment count as identity.
        const bool noK = std::all_of(a.i_kRatio.begin(), a.i_kRatio.end(), [](quint8 v) { return v == 0; });
        a.i_bRatio = !noK || !isIdentity(a.i_mixRatio);
    }
    a.i_bIdentity = a.i_bIdentity && !a.i_bRatio;
    return a;
}

// The single limit curve, that of black on the scale 0 to 255, is put on all four channels, so a
// separation is limited alike whichever of them carries it. Without the curve the limit stays the
// identity.
ColorAdjust ColorAdjust::readSeparation(const QString& path)
{
    const PropertyFile f = PropertyFile::read(path);
    ColorAdjust a;
    Lut limit = identityLut();
    readCurve(f, inkKey(QStringLiteral("LimitCurve"), BLACK), 255, limit);
    for (int i = 0; i < 4; ++i) {
        a.i_tone[size_t(i)] = identityLut();
        a.i_limit[size_t(i)] = limit;
    }
    a.i_kRatio.fill(0);
    a.i_mixRatio = identityLut();
    a.i_bIdentity = isIdentity(limit);
    return a;
}

// Changes the four amounts in place. The limit tables come last, so they also bound the ink that
// the ratio step has moved into black.
void ColorAdjust::apply(quint8* c, quint8* m, quint8* y, quint8* k) const
{
    int vc = i_tone[0][*c], vm = i_tone[1][*m], vy = i_tone[2][*y], vk = i_tone[3][*k];
    if (i_bRatio) {
        // Black ratio: part of the grey that cyan, magenta and yellow make moves into black.
        const int moved = i_kRatio[size_t(std::min({vc, vm, vy}))];
        // The smallest of the three amounts is their common grey and picks the share to move. For
        // 100, 80, 60 and a table value of 40 at 60, the colours become 60, 40, 20 and black gains
        // 40.
        vc -= moved;
        vm -= moved;
        vy -= moved;
        vk = std::min(255, vk + moved);
        // Mixed ratio: the amounts of colours mixed from two or three of them.
        if ((vc > 0) + (vm > 0) + (vy > 0) >= 2) {
            // Reached with at least two colours left after the move; a pure colour keeps its
            // amount.
            vc = i_mixRatio[size_t(vc)];
            vm = i_mixRatio[size_t(vm)];
            vy = i_mixRatio[size_t(vy)];
        }
    }
    *c = i_limit[0][size_t(vc)];
    *m = i_limit[1][size_t(vm)];
    *y = i_limit[2][size_t(vy)];
    *k = i_limit[3][size_t(vk)];
}

// ---------------------------------------------------------------------------------------------

SpecialAdjust SpecialAdjust::read(const QString& path)
{
    const PropertyFile f = PropertyFile::read(path);
    SpecialAdjust a;
    // SpecialInk lists the ink numbers to look for. An ink without a curve gets no entry, and
    // limit() then returns null for it.
    for (const int ink : f.intList(QStringLiteral("SpecialInk"))) {
        Lut l{};
        if (readCurve(f, inkKey(QStringLiteral("LimitCurve"), ink), 65535, l))
            a.i_lut_m.insert(ink, l);
    }
    return a;
}

// The pointer leads into the map, so it holds as long as this object lives unchanged.
const Lut* SpecialAdjust::limit(int ink) const
{
    const auto it = i_lut_m.constFind(ink);
    return it == i_lut_m.constEnd() ? nullptr : &it.value();
}

// ---------------------------------------------------------------------------------------------

ColorReplace ColorReplace::read(const QString& path, const std::function<QList<quint8>(float, float, float)>& labToDevice)
{
    const PropertyFile f = PropertyFile::read(path);
    ColorReplace r;
    r.i_nMode = f.intValue(QStringLiteral("ReplaceMode"), MODE_MULTI);
    r.i_ink_l = f.intList(QStringLiteral("MultiColorInk"));
    r.i_nMonoSrc = f.intValue(QStringLiteral("MonoColorSrc"), 4);
    r.i_monoDst_l = f.intList(QStringLiteral("MonoColorDst"));
    // Ink rows must give this many amounts, one for each ink of MultiColorInk; rows with another
    // number are left out.
    const int m = r.i_ink_l.size();
    // Reads one table: the key word plus Count gives its size, and the rows are numbered from 0,
    // as in ColorNameToInk_0000. The fields of a row are separated by semicolons.
    const auto rows = [&f](const char* word) {
        QList<QStringList> out;
        const QString countKey = QLatin1String(word) + QStringLiteral("Count");
        const int count = f.intValue(countKey, 0);
        // The count is held against the rows the file has before a row is looked for: a count
        // below zero or one that says more is a damaged file, not a table to walk.
        const QString head = QLatin1String(word) + QLatin1Char('_');
        const QMap<QString, QString>& all = f.all();
        int held = 0;
        // The map is sorted, so the rows with this prefix stand together from lowerBound() on. The
        // Count key lacks the underscore and is not counted.
        for (auto it = all.lowerBound(head); it != all.cend() && it.key().startsWith(head); ++it)
            ++held;
        if (count < 0)
            badFile(f.path(), QStringLiteral("%1 is %2, which is no number of rows").arg(countKey).arg(count));
        if (count > held)
            badFile(f.path(), QStringLiteral("%1 is %2, but the file holds %3 of its rows").arg(countKey).arg(count).arg(held));
        for (int i = 0; i < count; ++i) {
            const QString key = QStringLiteral("%1_%2").arg(QLatin1String(word)).arg(i, 4, 10, QLatin1Char('0'));
            QStringList parts = f.value(key).split(QLatin1Char(';'));
            // A closing semicolon leaves an empty field at the end: Red;0,0,255; counts as two
            // fields, not three.
            while (!parts.isEmpty() && parts.last().isEmpty())
                parts.removeLast();
            // One short row costs only itself: it is logged, and the rest of the table is still
            // used.
            if (parts.size() < 2) {
                EnginePipe::log("WARNING", QStringLiteral("%1: row %2 is incomplete and is ignored").arg(f.path(), key));
                continue;
            }
            out.append(parts);
        }
        return out;
    };
    // Converts a Lab target to device amounts while reading, so a lookup finds finished amounts
    // whichever table they came from; the lab flag tells the two kinds apart.
    const auto lab = [&](const QString& text, InkTarget* t) {
        const QStringList v = text.split(QLatin1Char(','));
        if (v.size() != 3)
            return false;
        bool a = false, b = false, c = false;
        const float L = v.at(0).toFloat(&a), A = v.at(1).toFloat(&b), B = v.at(2).toFloat(&c);
        if (!a || !b || !c)
            return false;
        t->amounts = labToDevice(L, A, B);
        t->lab = true;
        return true;
    };
    // Lab targets first, so that an ink target of the same source wins.
    for (const QStringList& row : rows("ColorNameToLab")) {
        InkTarget t;
        if (lab(row.at(1), &t))
            r.i_name_m.insert(row.at(0), t);
    }
    for (const QStringList& row : rows("ColorValueToLab")) {
        quint32 key = 0;
        InkTarget t;
        if (kcmyOf(row.at(0), &key) && lab(row.at(1), &t))
            r.i_value_m.insert(key, t);
    }
    // Writes into the same map as the Lab rows, and insert() replaces, so the table read later
    // wins.
    for (const QStringList& row : rows("ColorNameToInk")) {
        bool ok = false;
        InkTarget t;
        t.amounts = amountsOf(row.at(1), m, &ok);
        if (ok)
            r.i_name_m.insert(row.at(0), t);
    }
    for (const QStringList& row : rows("ColorValueToInk")) {
        bool ok = false;
        quint32 key = 0;
        InkTarget t;
        t.amounts = amountsOf(row.at(1), m, &ok);
        if (ok && kcmyOf(row.at(0), &key))
            r.i_value_m.insert(key, t);
    }
    // A gradation needs two sets of amounts, so a row with fewer than three fields is passed over.
    // By name it shares the map with the plain targets and, being read last, replaces one of the
    // same name.
    for (const QStringList& row : rows("GradationNameToInk")) {
        bool ok1 = false, ok2 = false;
        InkTarget t;
        if (row.size() < 3)
            continue;
        t.amounts = amountsOf(row.at(1), m, &ok1);
        t.lower = amountsOf(row.at(2), m, &ok2);
        if (ok1 && ok2)
            r.i_name_m.insert(row.at(0), t);
    }
    for (const QStringList& row : rows("GradationValueToInk")) {
        bool ok1 = false, ok2 = false;
        quint32 key = 0;
        InkTarget t;
        if (row.size() < 3 || !kcmyOf(row.at(0), &key))
            continue;
        t.amounts = amountsOf(row.at(1), m, &ok1);
        t.lower = amountsOf(row.at(2), m, &ok2);
        if (!ok1 || !ok2)
            continue;
        // keyed by the canonical marker of its ink
        const int v[4] = {int(key >> 24), int(key >> 16 & 0xFF), int(key >> 8 & 0xFF), int(key & 0xFF)};
        // The highest amount names the ink. 2,255,3,2 has it in second place and is stored as
        // 0x03FF0303, the same key byGradation() builds from a pixel.
        const int top = int(std::max_element(v, v + 4) - v);
        quint32 marker = 0;
        for (int i = 0; i < 4; ++i)
            marker |= quint32(i == top ? 255 : 3) << (24 - 8 * i);
        r.i_grad_m.insert(marker, t);
    }
    // Sets a bit for each stored colour, so this has to run after the last insert; a colour added
    // later would not be found by byValue().
    for (auto it = r.i_value_m.cbegin(); it != r.i_value_m.cend(); ++it)
        r.i_valueFilter[filterBit(it.key()) / 64] |= quint64(1) << (filterBit(it.key()) % 64);
    return r;
}

// Most colours of a page have no replacement, and a clear filter bit proves that without a map
// search. Several colours can share a bit, so a set bit still needs the search.
const InkTarget* ColorReplace::byValue(quint32 kcmy) const
{
    const quint32 bit = filterBit(kcmy);
    if (!(i_valueFilter[bit / 64] >> (bit % 64) & 1))
        return nullptr;
    const auto it = i_value_m.constFind(kcmy);
    return it == i_value_m.constEnd() ? nullptr : &it.value();
}

const InkTarget* ColorReplace::byGradation(quint32 kcmy) const
{
    if (i_grad_m.isEmpty())
        return nullptr;
    // The pixel belongs to the gradation of the ink whose three companions sit at 2 or 3: of
    // the channels with 2 and 3 masked to 0, exactly one is left.
    const quint32 rest = (kcmy & 0xFEFEFEFEu) ^ 0x02020202u;
    // A quick refusal before the loop: bytes of 2 or 3 turn to 0, so more than one byte left means
    // no gradation. 0x02C80303 leaves 0x00CA0000 and goes on; 0x10203000 leaves several bytes and
    // is refused.
    if (rest != (rest & 0xFF000000u) && rest != (rest & 0xFF0000u) && rest != (rest & 0xFF00u) && rest != (rest & 0xFFu))
        return nullptr;
    const int v[4] = {int(kcmy >> 24), int(kcmy >> 16 & 0xFF), int(kcmy >> 8 & 0xFF), int(kcmy & 0xFF)};
    for (int top = 0; top < 4; ++top) {
        bool low = true;
        for (int i = 0; i < 4 && low; ++i)
            low = i == top || isLowInk(v[i]);
        // The high ink itself must not be 2 or 3, which turns away a pixel with all four channels
        // low; that one passes the test above.
        if (!low || isLowInk(v[top]))
            continue;
        quint32 marker = 0;
        for (int i = 0; i < 4; ++i)
            marker |= quint32(i == top ? 255 : 3) << (24 - 8 * i);
        // The first match may decide, because a second channel cannot qualify: the high ink found
        // here would be among its companions.
        const auto it = i_grad_m.constFind(marker);
        return it == i_grad_m.constEnd() ? nullptr : &it.value();
    }
    return nullptr;
}

// The spot name has to match exactly, including upper and lower case.
const InkTarget* ColorReplace::byName(const QString& spot) const
{
    const auto it = i_name_m.constFind(spot);
    return it == i_name_m.constEnd() ? nullptr : &it.value();
}

// The inks that replacement writes to: the list of MonoColorDst in mono mode, that of
// MultiColorInk in the others.
QList<int> ColorReplace::targetInks() const
{
    QList<int> out = i_ink_l;
    if (i_nMode == MODE_MONO)
        out = i_monoDst_l;
    return out;
}

} // namespace platform::engine
