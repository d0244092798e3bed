#pragma once

#include <QList>
#include <QString>

#include <optional>

class QGridLayout;
class QObject;
class QWidget;

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class IfComponentObserver;
class ComponentMapper;

// The radio groups of the composition panels: a hidden first button for "none of these", then
// one button per value 0, 1, ...
namespace composite_radios {

using Buttons = QList<cmn::StoppableRadioButton*>;

Buttons create(const QStringList& names, IfComponentObserver* observer, ComponentMapper& mapper);
// Lays the label and the visible buttons out on one row of the grid and hides the first.
void layout(QGridLayout* grid, int row, QWidget* label, const Buttons& buttons);
// Selects the value's button, the hidden one for no value or one out of range, listeners paused.
void show(const Buttons& buttons, std::optional<int> value);
void setEnabled(const Buttons& buttons, bool on);
// The value of the visible button of that name, or -1.
int valueOf(const Buttons& buttons, const QObject* source);

} // namespace composite_radios

} // namespace rip
