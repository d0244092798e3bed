#pragma once

#include <QObject>

class QWidget;

namespace rip {

// The window-closing handler of the main window: closing the frame never closes it directly;
// when the frame is the program's main window its File exit action is forced, so the exit runs
// only when the action's conditions allow it (otherwise the warning sound plays).
class MainWindowAdapter final : public QObject
{
public:
    explicit MainWindowAdapter(QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowClosing();

    QWidget* i_frmParent;
};

} // namespace rip
