#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include <QLabel>
#include <QWidget>

#include <optional>

namespace cmn {
class TextField;
}

namespace rip {

// A read-only display of a count ("3", or "3 / 12" once a total is set, with the locale's
// grouping) followed by its unit label. The field is as wide as the text less two columns (at
// least one). An empty count empties the field and the unit for good.
class AbCountPanel : public cmn::PassesToolTip<QWidget>
{
public:
    // The total shown after every later count (it cannot be removed).
    void setTotal(qint32 total) { i_nmTotal = total; }
    void clear();

    QString getText() const;
    QString getUnitText() const { return i_lblUnit->text(); }
    cmn::TextField* getTextField() const { return i_txtCount; }

protected:
    AbCountPanel(int columns, const char* unitKey, QWidget* parent);
    void _setCount(std::optional<qint32> count);
    // The field's width follows its text: max(1, length - 2) columns.
    void _setText(const QString& text);

    cmn::TextField* i_txtCount;
    std::optional<qint32> i_nmTotal;
    QLabel* i_lblUnit;
};

} // namespace rip
