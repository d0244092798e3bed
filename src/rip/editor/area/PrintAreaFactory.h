#pragma once

#include <QString>

class QTabWidget;

namespace rip {

class AbJobEditor;
class AbPrintAreaPanel;

// Makes the print-area tab of the printer the editor controller is bound to: the class
// "PrintArea" + model code + sub code, registered as a tab of the job editor under
// "zorvik.rip.editor.area.PrintArea<code><sub code>". A model without a class, or a failing
// construction, is handed to the program-wide exception handler and the answer is none.
class PrintAreaFactory final
{
public:
    static PrintAreaFactory& getInstance();
    static void disposeInstance();

    AbPrintAreaPanel* create(AbJobEditor* editor, const QString& name, QTabWidget* parent) const;

    // Registers the tab classes of every flatbed model.
    static void registerClasses();

private:
    PrintAreaFactory() = default;
};

} // namespace rip
