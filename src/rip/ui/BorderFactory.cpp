/*
 * Lays one sunken box frame into a panel, which must not have a layout yet, since Qt refuses a
 * second.
 */
#include "rip/ui/BorderFactory.h"

#include <QFrame>
#include <QVBoxLayout>

namespace rip {

QFrame* BorderFactory::createEtchedBorder(QWidget* panel, int margin)
{
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(margin, margin, margin, margin);
    auto* frame = new QFrame(panel);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    outer->addWidget(frame);
    return frame;
}

} // namespace rip
