#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/action/ComponentMapper.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/ui/NumberSpinnerEx.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

namespace rip::cutui {

inline QString L(const char* s) { return QString::fromLatin1(s); }

// The widget of that name in a panel's map, as the kind asked for (null when absent).
template <class T>
T* at(const ComponentMapper& map, const char* name)
{
    return dynamic_cast<T*>(map.getComponent(L(name)));
}

// Stops or starts the listeners of the named widgets.
inline void setListening(const ComponentMapper& map, std::initializer_list<const char*> names, bool on)
{
    for (const char* name : names)
        if (auto* w = dynamic_cast<cmn::IfStoppableListener*>(map.getComponent(L(name))))
            on ? w->startListener() : w->stopListener();
}

inline void enable(const ComponentMapper& map, std::initializer_list<const char*> names, bool on)
{
    for (const char* name : names)
        if (QWidget* w = map.getComponent(L(name)))
            w->setEnabled(on);
}

// A spinner showing a number, or emptied for none.
template <class S>
void show(S* spinner, std::optional<double> value)
{
    if (spinner == nullptr)
        return;
    spinner->setValue(value ? QVariant(*value) : QVariant());
}

// A spinner's number; 0 when it holds none.
template <class S>
double numberOf(const S* spinner)
{
    const QVariant v = spinner ? spinner->getNumber() : QVariant();
    return v.isValid() ? v.toDouble() : 0.0;
}

// Checks a button of a group while its listener is stopped.
inline void checkQuietly(QAbstractButton* button)
{
    if (button == nullptr)
        return;
    auto* stoppable = dynamic_cast<cmn::IfStoppableListener*>(button);
    if (stoppable)
        stoppable->stopListener();
    button->setChecked(true);
    if (stoppable)
        stoppable->startListener();
}

// A number spinner's range, starting at step 1, set while its listener is stopped.
inline void setLimit(const ComponentMapper& map, const char* name, double minimum, double maximum)
{
    auto* s = at<NumberSpinnerEx>(map, name);
    if (s == nullptr)
        return;
    s->stopListener();
    s->setMinimum(minimum);
    s->setMaximum(maximum);
    s->setStepSize(1.0);
    s->startListener();
}

// The titled box of a panel: the title (a Literal key) above a frame that fills the panel; the
// panel's contents go into the frame.
inline QFrame* titledFrame(QWidget* panel, const char* titleKey)
{
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new QLabel(LiteralLocalizer::getInstance().getString(L(titleKey)), panel));
    auto* frame = new QFrame(panel);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    outer->addWidget(frame, 1);
    return frame;
}

} // namespace rip::cutui
