#pragma once

#include <QStringList>

namespace rip {

// Applies the look and the fonts of "Gui.properties" (PropGui) to the toolkit once at
// start-up, before any window exists, so that every widget made later has them.
class GuiEnv final
{
public:
    GuiEnv() = delete;

    static constexpr const char* LOOK_AND_FEEL = "LookAndFeel";

    // Applies the style named by "LookAndFeel" when the setting is present. A name the toolkit
    // does not know gives one warning line in the application log ("EJ2_PRP000_WRONG" with the
    // settings file and the key, then "IJ0_MSC002_DEFAULT"), and the platform's own style.
    static void initLookAndFeel();

    // Installs the font of every font key as the default of the widget kinds of that key, so
    // that widgets made afterwards show it ("Table.font" reaches tables and nothing else). Keys
    // without a widget kind of their own in this toolkit are left out.
    static void initFont();

    // The toolkit class names whose default font a font key sets (empty when none).
    static QStringList getWidgetClasses(const QString& fontKey);
};

} // namespace rip
