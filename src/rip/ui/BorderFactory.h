#pragma once

class QFrame;
class QWidget;

namespace rip {

// Borders of panels: the panel gets one etched frame filling it (with the given outer margin);
// the panel's contents go into the frame.
class BorderFactory final
{
public:
    BorderFactory() = delete;

    static QFrame* createEtchedBorder(QWidget* panel, int margin = 0);
};

} // namespace rip
