#pragma once

#include <QString>

namespace rip {
class AbJobEditor;
}

// The steps of an unattended picture run (EditorSteps) that act in the print-condition window
// of the editor's printer and method, on its real widgets, as the operator would; each is
// written "cnd." followed by:
//   click=NAME        presses the button (or toggles the check box or radio button)
//   text=NAME:TEXT    types the text into the field
//   tab=NAME          brings the tab of that component name to the front
//   select=CONDITION  clicks the condition's row in the list
//   idle              waits until no change of conditions or hot folders runs
//   say=NAME          writes what the field shows to the error stream ("tovra: condition shows")
//   shot=FILE         keeps a picture of the window (a relative name next to folder)
//   drop=FILE         copies the file into the hot folder the hot-folder tab shows and waits
//                     until it has become a standby job of the colour method, whose key is
//                     written to the error stream ("tovra: condition job KEY")
// A NAME may be scoped by the component names of panels holding it: "pl___t210/bt216o037".
// A step that cannot be done is reported on the error stream ("tovra: condition step").
class ConditionSteps final
{
public:
    ConditionSteps() = delete;

    static void run(rip::AbJobEditor* editor, const QString& verb, const QString& arg, const QString& folder);
};
