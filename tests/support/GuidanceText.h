#pragma once

// What the guidance panes of the open windows say: every line of each pane, the panes of all
// top-level windows one after the other. Header-only.

#include "cmn/widgets/GuidancePane.h"

#include <QApplication>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {

inline QString guidanceText()
{
    QStringList lines;
    // The pane is no QObject class of its own: found among the widgets.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (auto* pane = dynamic_cast<cmn::GuidancePane*>(widget))
                lines << pane->getTextPane()->toPlainText();
    return lines.join(QLatin1Char('\n'));
}

} // namespace testsupport
