#pragma once

#include "rip/instance/ClassUtil.h"

#include <QString>

class QTabWidget;
class QWidget;

namespace rip {

class AbJobEditor;

// The tabs of the job editor are built by class name: each tab's library registers its class
// (registerTab) and the editor families ask for it (create). A class nobody registered leaves
// its tab out, as a tab whose feature key is off.
class EditorTabs final
{
public:
    EditorTabs() = delete;

    // Layout tabs by media shape and method.
    static constexpr const char* VR_CL_IMAGE = "zorvik.rip.editor.image.VrClImageEditPanel";
    static constexpr const char* FL_CL_IMAGE = "zorvik.rip.editor.image.FlClImageEditPanel";
    static constexpr const char* VR_AP_IMAGE = "zorvik.rip.editor.image.VrApImageEditPanel";
    static constexpr const char* VR_RP_IMAGE = "zorvik.rip.editor.image.VrRpImageEditPanel";
    static constexpr const char* FL_AP_IMAGE = "zorvik.rip.editor.image.FlApImageEditPanel";
    static constexpr const char* FL_RP_IMAGE = "zorvik.rip.editor.image.FlRpImageEditPanel";
    // Tiling tabs.
    static constexpr const char* VR_TILE = "zorvik.rip.editor.image.VrTileEditPanel";
    static constexpr const char* FL_TILE = "zorvik.rip.editor.image.FlTileEditPanel";
    // Colour tabs.
    static constexpr const char* CL_PAGES_COLOR = "zorvik.rip.editor.color.ClPagesColorEditPanel";
    static constexpr const char* CL_JOBS_COLOR = "zorvik.rip.editor.color.ClJobsColorEditPanel";
    static constexpr const char* AP_COLOR = "zorvik.rip.editor.color.ApColorEditPanel";
    static constexpr const char* RP_COLOR = "zorvik.rip.editor.color.RpColorEditPanel";
    // Print-settings tabs.
    static constexpr const char* CL_CONDITIONS = "zorvik.rip.editor.print.ClConditionsPanel";
    static constexpr const char* AP_CONDITIONS = "zorvik.rip.editor.print.ApConditionsPanel";
    static constexpr const char* RP_CONDITIONS = "zorvik.rip.editor.print.RpConditionsPanel";
    // The cut tab.
    static constexpr const char* CUT_CONTROL = "zorvik.rip.editor.cut.CutControlPanel";
    // The print-area tab of a flatbed model (model code, sub code).
    static constexpr const char* PTN_PRINT_AREA = "zorvik.rip.editor.area.PrintArea{0}{1}";

    // Component names of the tabs.
    static constexpr const char* PNL_IMAGE = "pl___t200";
    static constexpr const char* PNL_TILE = "pl___t203";
    static constexpr const char* PNL_COLOR = "pl___t201";
    static constexpr const char* PNL_CONDITIONS = "pl___t202";
    static constexpr const char* PNL_PRINT_AREA = "pl___p500";
    static constexpr const char* PNL_CUT = "pl___t210";

    // A tab is made with its editor, its component name, the editor's tabbed pane (where it
    // places itself as the last tab) and the editor's edit mode.
    using Factory = ClassUtil::WindowFactory<QWidget, AbJobEditor*, QString, QTabWidget*, qint32>;

    template <class Tab>
    static void registerTab(const QString& className)
    {
        ClassUtil::registerWindowFactory<QWidget, AbJobEditor*, QString, QTabWidget*, qint32>(
            className, Factory([](AbJobEditor* editor, QString name, QTabWidget* pane, qint32 mode) -> QWidget* {
                return new Tab(editor, name, pane, mode);
            }));
    }
    static void registerTab(const QString& className, Factory factory);

    // The tab of that class; null when the class is not registered or its construction failed
    // (the failure goes to the program-wide handler). A tab that did not place itself in the
    // pane is added as its last tab.
    static QWidget* create(const QString& className, AbJobEditor* editor, const QString& name, QTabWidget* pane,
                           qint32 editMode);
    // The print-area class of the printer the editor controller is bound to.
    static QString getPrintAreaClassName();
};

} // namespace rip
