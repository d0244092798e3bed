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
//   inkset=N          chooses special ink set N for the layout, as the print-settings tab does
//   choose=NAME:N     chooses entry N of the combo box
//   update            presses the window's update and waits until the documents are saved
//   type=NAME:TEXT    types the text key by key into the field (over what it held), then Enter
//   key=NAME:KEY      presses the key named as a key sequence names it ("Left", "Up") on it
//   down=NAME:X,Y     the mouse: the deepest widget under pixel (X, Y) of NAME takes the press,
//                     move=NAME:X,Y and up=NAME:X,Y go to it while the button is held
//   say=NAME          writes what it shows ("tovra: editor shows NAME: TEXT") on the error
//                     stream, without bringing it to the front
//   cnd.STEP          a step in the print-condition window (ConditionSteps)
// A NAME may be scoped by the component names of panels holding it: "pl___p117/lt501____";
// "." names the window.
// An unknown step or widget is reported on the error stream and skipped.
class EditorSteps final
{
public:
    EditorSteps() = delete;

    static void run(rip::AbJobEditor* window, const QString& steps, const QString& folder);
};
