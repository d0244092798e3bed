#pragma once

#include <QString>

#include <functional>

class QGroupBox;
class QLayout;
class QWidget;

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class AbLengthSpinnerExPanel;
class IfComponentObserver;

// What the panels of the tiling tab share: their length spinners (2 decimals, 8 columns, mm
// shown in the operator's unit), showing a value with the listeners paused, emptying, titled
// groups, and the catch of every handler (a failure goes to the program-wide handler and the
// panel stays usable).
class TilePanelKit final
{
public:
    TilePanelKit() = delete;

    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    static QString L(const char* s) { return QString::fromLatin1(s); }
    static AbLengthSpinnerExPanel* spinner(const char* name, IfComponentObserver* observer);
    // Shows mm without telling the panel.
    static void showLength(AbLengthSpinnerExPanel* spinner, double mm);
    // An empty field (the value stays; nothing is told).
    static void empty(AbLengthSpinnerExPanel* spinner);
    static void showChecked(cmn::StoppableCheckBox* box, bool checked);
    // A group titled by the literal of key around the panel, named name.
    static QGroupBox* titled(const QString& name, const char* key, QWidget* content);
    // Runs the step; a failure is handed to the program-wide handler.
    static void guard(const std::function<void()>& step);
};

} // namespace rip
