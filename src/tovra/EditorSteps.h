#pragma once

#include <QString>

namespace rip {
class AbJobEditor;
}

// The steps of an unattended picture run of the job editor (TOVRA_TEST_EDIT_STEPS), done on the
// real widgets as the operator would, separated by ";":
//   tab=NAME          brings the widget of that component name to the front of its tab panes
//   text=NAME:TEXT    types the text into the field
//   click=NAME        presses the button (or toggles the check box)
//   row=NAME:N        selects row N of the list
//   value=NAME:X      sets the spinner or slider to X
//   press=NAME:X,Y    presses the left button on the widget at pixel (X, Y); drag=NAME:X,Y
//                     moves it there held, release=NAME:X,Y lets it go
//   size=W,H          resizes the window
//   profile=NAME      chooses that device profile for the layout, as the print-settings tab does
//   shot=FILE         keeps a picture of the window (a relative name next to folder)
//   cnd.STEP          a step in the print-condition window (ConditionSteps)
// A NAME may be scoped by the component names of panels holding it: "pl___p117/lt501____".
// An unknown step or widget is reported on the error stream and skipped.
class EditorSteps final
{
public:
    EditorSteps() = delete;

    static void run(rip::AbJobEditor* window, const QString& steps, const QString& folder);
};
