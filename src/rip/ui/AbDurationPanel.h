#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace cmn {
class FormattedTextField;
}

namespace rip {

// A read-only display of a duration: below a minute in seconds, below an hour in whole minutes,
// from an hour on in hours with one decimal, with the unit label ("u053", "u052", "u051").
// A new or cleared display is empty with the minutes unit; an empty duration empties both.
class AbDurationPanel : public cmn::PassesToolTip<QWidget>
{
public:
    void setTime(qint64 milliseconds);
    void setTime(std::optional<qint64> milliseconds);
    void clear();

    QString getText() const;
    QString getUnitText() const { return i_lblUnit->text(); }

    // The number and the unit index (0 seconds, 1 minutes, 2 hours) of a duration, computed in
    // single precision as the display does.
    struct Shown
    {
        double value;
        int fraction;
        int unit;
    };
    static Shown shownOf(qint64 milliseconds);

protected:
    explicit AbDurationPanel(int columns, QWidget* parent = nullptr);

    cmn::FormattedTextField* i_txtTime;
    QLabel* i_lblUnit;
    QLabel* i_lblCaption;
    QStringList i_sUnit_a;
};

} // namespace rip
