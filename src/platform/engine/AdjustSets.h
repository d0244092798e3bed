#pragma once

// The adjustment-set files a ticket names, read as the workstation saves them: colour and
// separation adjustment (tone curves, densities, contrast, ink ratios, ink limits,
// linearization or gray balance), colour replacement (by colour value, spot name or
// gradation, or one ink routed to others) and special colour adjustment (ink limits of the
// special inks). Each becomes tables the pixel pipeline applies.

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace platform::engine {

using Lut = std::array<quint8, 256>;

// A text property file (key=value lines, "#" comments, backslash escapes).
class PropertyFile
{
public:
    // Throws EngineError (ERR_ADJUST) when the file cannot be read.
    static PropertyFile read(const QString& path);
    QString value(const QString& key) const { return i_m.value(key); }
    bool contains(const QString& key) const { return i_m.contains(key); }
    QString header() const { return i_sHeader; }
    QString path() const { return i_sPath; }
    int intValue(const QString& key, int fallback) const;
    QList<int> intList(const QString& key) const;  // missing or malformed: empty
    const QMap<QString, QString>& all() const { return i_m; }

private:
    QMap<QString, QString> i_m;
    QString i_sHeader;
    QString i_sPath;
};

// A tone curve of 256 entries scaled to 0..255; false for a missing key or the empty text (no
// curve). Throws EngineError (ERR_ADJUST) for a curve that is not 256 whole numbers, as the
// workstation refuses such a set: a job is never ripped with part of its adjustment left out.
bool readCurve(const PropertyFile& file, const QString& key, int outMax, Lut& out);

// Ink keys: "{word}_{ink:0000}" and "{word}_{segment:00}_{ink:0000}".
QString inkKey(const QString& word, int ink);
QString inkKey(const QString& word, int segment, int ink);

// Colour or separation adjustment of the four process inks (ink codes 1 cyan, 2 magenta,
// 3 yellow, 4 black).
class ColorAdjust
{
public:
    // images selects the "r_" values (images), else the "v_" values (illustrations).
    static ColorAdjust read(const QString& path, bool images);
    // A separation set: one ink-limit curve for every plate.
    static ColorAdjust readSeparation(const QString& path);

    bool identity() const { return i_bIdentity; }
    // Tone (densities, contrast) before the ink ratios, then limits and linearization.
    const Lut& tone(int process) const { return i_tone[size_t(process)]; }
    const Lut& limit(int process) const { return i_limit[size_t(process)]; }
    bool inkRatio() const { return i_bRatio; }
    const Lut& blackRatio() const { return i_kRatio; }
    const Lut& mixRatio() const { return i_mixRatio; }
    // Applies the whole adjustment to one pixel (c, m, y, k in place).
    void apply(quint8* c, quint8* m, quint8* y, quint8* k) const;

private:
    std::array<Lut, 4> i_tone{};
    std::array<Lut, 4> i_limit{};
    Lut i_kRatio{};
    Lut i_mixRatio{};
    bool i_bRatio = false;
    bool i_bIdentity = true;
};

// Ink limits of special inks by ink code.
class SpecialAdjust
{
public:
    static SpecialAdjust read(const QString& path);
    // The limit of an ink, or null when the set has none for it.
    const Lut* limit(int ink) const;

private:
    QHash<int, Lut> i_lut_m;
};

// One replacement target: ink amounts for the set's replaceable inks.
struct InkTarget
{
    QList<quint8> amounts;      // ink amounts (or device CMYK for Lab targets)
    QList<quint8> lower;        // gradations: the amounts at no ink
    bool lab = false;           // amounts are device C, M, Y, K from a Lab target
};

class ColorReplace
{
public:
    static constexpr int MODE_MULTI = 0;
    static constexpr int MODE_MONO = 1;

    // labToDevice turns a Lab target into device C, M, Y, K (0..255).
    static ColorReplace read(const QString& path, const std::function<QList<quint8>(float, float, float)>& labToDevice);

    int mode() const { return i_nMode; }
    const QList<int>& inks() const { return i_ink_l; }   // the replaceable inks, in amount order
    int monoSource() const { return i_nMonoSrc; }
    const QList<int>& monoTargets() const { return i_monoDst_l; }
    bool hasValueTables() const { return !i_value_m.isEmpty() || !i_grad_m.isEmpty(); }
    bool hasNameTables() const { return !i_name_m.isEmpty(); }
    // Replacement of a colour value (packed K<<24|C<<16|M<<8|Y), or null.
    const InkTarget* byValue(quint32 kcmy) const;
    // Replacement of a gradation: the marker (one ink at 255, the others at 3), or null.
    const InkTarget* byGradation(quint32 marker) const;
    const InkTarget* byName(const QString& spot) const;
    // Every ink code a replacement may print.
    QList<int> targetInks() const;

private:
    // A bit per hash of the values replaced: most pixels of a page are no value of the set and
    // pass on one look at the bit.
    static constexpr int VALUE_FILTER_BITS = 1 << 16;
    static quint32 filterBit(quint32 kcmy) { return (kcmy * 2654435761u) >> 16; }

    int i_nMode = MODE_MULTI;
    std::vector<quint64> i_valueFilter = std::vector<quint64>(VALUE_FILTER_BITS / 64, 0);
    QList<int> i_ink_l;
    int i_nMonoSrc = 4;
    QList<int> i_monoDst_l;
    QHash<quint32, InkTarget> i_value_m;
    QHash<quint32, InkTarget> i_grad_m;
    QHash<QString, InkTarget> i_name_m;
};

} // namespace platform::engine
