#pragma once

#include <QObject>

namespace rip {

class AbJobEditor;

// The window listener of the job editor: closing the frame (close box, cancel, forced close)
// runs the editor's closing rules instead of closing it; the activation, focus and show events
// close the window without asking when the program ran out of memory.
class EditorWindowAdapter final : public QObject
{
public:
    explicit EditorWindowAdapter(AbJobEditor* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbJobEditor* i_edtrJob;
};

} // namespace rip
