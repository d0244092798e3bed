/*
 * Keeps the chosen head units as a bit mask, unit index 0 in the lowest bit. The constructor lists
 * every permitted mask once, and updateUseHeadunit accepts a change only if the resulting mask is
 * in that list.
 */
#include "rip/editor/print/mode/ProcUseHead010501.h"

#include <QStringList>

namespace rip {

namespace {
// Units beyond the bits of an int have no place in the combination.
constexpr int MAX_UNITS = 30;
} // namespace

ProcUseHead010501::ProcUseHead010501(int headunits)
    : AbProcessUseHeadunit(headunits)
{
    const int n = qBound(0, headunits, MAX_UNITS);
    // Three units give 1, 2, 4, then 3, 6, then 7; zero or fewer give an empty list.
    for (int length = 1; length <= n; ++length) {
        for (int first = 0; first + length <= n; ++first) {
            int value = 0;
            for (int i = first; i < first + length; ++i)
                value += _indexToValur(i);
            i_valValid_a.append(value);
        }
    }
}

int ProcUseHead010501::_indexToValur(int index)
{
    return 1 << index;
}

int ProcUseHead010501::getDefaultValue()
{
    const int n = qBound(0, i_iHeadunit, MAX_UNITS);
    // All units on: for three units 8 - 1 = 7. The value is stored as well as returned.
    i_valUseHeadunit = _indexToValur(n) - 1;
    return i_valUseHeadunit;
}

QList<bool> ProcUseHead010501::getHeadunitState() const
{
    QList<bool> states;
    for (int i = 0; i < qBound(0, i_iHeadunit, MAX_UNITS); ++i)
        states.append((i_valUseHeadunit & _indexToValur(i)) != 0);
    return states;
}

QString ProcUseHead010501::getUseHeadunitToString() const
{
    QStringList units;
    for (int i = 0; i < MAX_UNITS; ++i)
        if (i_valUseHeadunit & _indexToValur(i))
            units.append(QString::number(i + 1));
    return units.join(QLatin1Char(','));
}

void ProcUseHead010501::updateUseHeadunit(int index, bool on)
{
    if (index < 0 || index >= qBound(0, i_iHeadunit, MAX_UNITS))
        return;
    const int bit = _indexToValur(index);
    const int candidate = on ? (i_valUseHeadunit | bit) : (i_valUseHeadunit & ~bit);
    // With 7 set, switching index 1 off would give 5, a gap, so the mask stays 7.
    if (i_valValid_a.contains(candidate))
        i_valUseHeadunit = candidate;
}

} // namespace rip
