#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

#include <QFont>
#include <QMap>
#include <QStringList>

namespace rip {

// "Gui.properties" in the Env folder: the look of the user interface ("LookAndFeel", a style
// name of the toolkit) and the font of every kind of component. A font value is
// "family,style,size" with style 0 plain, 1 bold, 2 italic, 3 bold italic.
class PropGui final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "Gui.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Gui setting";

    static constexpr const char* UI_FONT = "Dialog";
    static constexpr qint32 UI_STYLE = 0;
    static constexpr qint32 UI_SIZE = 12;
    static constexpr const char* FONT_PATTERN = "{0},{1,number},{2,number}";

    static constexpr const char* LOOK_AND_FEEL = "LookAndFeel";
    // The toolkit's own style on this platform.
    static constexpr const char* DEFAULT_LOOK_AND_FEEL = "Fusion";

    static constexpr const char* BUTTON_FONT = "Button.font";
    static constexpr const char* CHECKBOX_FONT = "CheckBox.font";
    static constexpr const char* CHECKBOXMENUITEM_ACCELERATORFONT = "CheckBoxMenuItem.acceleratorFont";
    static constexpr const char* CHECKBOXMENUITEM_FONT = "CheckBoxMenuItem.font";
    static constexpr const char* COLORCHOOSER_FONT = "ColorChooser.font";
    static constexpr const char* COMBOBOX_FONT = "ComboBox.font";
    static constexpr const char* DESKTOPICON_FONT = "DesktopIcon.font";
    static constexpr const char* EDITORPANE_FONT = "EditorPane.font";
    static constexpr const char* FORMATTEDTEXTFIELD_FONT = "FormattedTextField.font";
    static constexpr const char* INTERNALFRAME_TITLEFONT = "InternalFrame.titleFont";
    static constexpr const char* LABEL_FONT = "Label.font";
    static constexpr const char* LIST_FONT = "List.font";
    static constexpr const char* MENUBAR_FONT = "MenuBar.font";
    static constexpr const char* MENU_ACCELERATORFONT = "Menu.acceleratorFont";
    static constexpr const char* MENU_FONT = "Menu.font";
    static constexpr const char* MENUITEM_ACCELERATORFONT = "MenuItem.acceleratorFont";
    static constexpr const char* MENUITEM_FONT = "MenuItem.font";
    static constexpr const char* OPTIONPANE_FONT = "OptionPane.font";
    static constexpr const char* PANEL_FONT = "Panel.font";
    static constexpr const char* PASSWORDFIELD_FONT = "PasswordField.font";
    static constexpr const char* POPUPMENU_FONT = "PopupMenu.font";
    static constexpr const char* PROGRESSBAR_FONT = "ProgressBar.font";
    static constexpr const char* RADIOBUTTON_FONT = "RadioButton.font";
    static constexpr const char* RADIOBUTTONMENUITEM_ACCELERATORFONT = "RadioButtonMenuItem.acceleratorFont";
    static constexpr const char* RADIOBUTTONMENUITEM_FONT = "RadioButtonMenuItem.font";
    static constexpr const char* SCROLLPANE_FONT = "ScrollPane.font";
    static constexpr const char* SPINNER_FONT = "Spinner.font";
    static constexpr const char* TABBEDPANE_FONT = "TabbedPane.font";
    static constexpr const char* TABLE_FONT = "Table.font";
    static constexpr const char* TABLEHEADER_FONT = "TableHeader.font";
    static constexpr const char* TEXTAREA_FONT = "TextArea.font";
    static constexpr const char* TEXTFIELD_FONT = "TextField.font";
    static constexpr const char* TEXTPANE_FONT = "TextPane.font";
    static constexpr const char* TITLEDBORDER_FONT = "TitledBorder.font";
    static constexpr const char* TOGGLEBUTTON_FONT = "ToggleButton.font";
    static constexpr const char* TOOLBAR_FONT = "ToolBar.font";
    static constexpr const char* TOOLTIP_FONT = "ToolTip.font";
    static constexpr const char* TREE_FONT = "Tree.font";
    static constexpr const char* VIEWPORT_FONT = "Viewport.font";

    // Message keys of the warning line for a malformed font value.
    static constexpr const char* MSG_WRONG = "EJ2_PRP000_WRONG";
    static constexpr const char* MSG_DEFAULT = "IJ0_MSC002_DEFAULT";

    static PropGui& getInstance() { return PropSingleton<PropGui>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropGui>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // The 39 font keys, in the order above.
    static QStringList getFontKeys();
    // "Dialog,0,12".
    static QString getDefaultFontText();

    // The font of a font key. An absent key holds the default; a style or size part that is
    // missing or not a whole number takes the default, with a warning line in the application
    // log. Fonts are built once per distinct value text: keys with equal values share one
    // object (the reference stays valid until disposeInstance).
    const QFont& getFont(const QString& key);

protected:
    void _setDefaults() override;

private:
    PropGui();
    void _initInstance();
    void _warnWrong(const QString& key) const;

    QMap<QString, QFont> i_fntCmp_m;

    friend class PropSingleton<PropGui>;
};

} // namespace rip
