/*
 * Fills in the look-and-feel and font entries and turns stored font texts into QFont objects.
 * getFont reads the text of a key, replaces unusable numbers with the UI defaults after a warning,
 * and then looks in i_fntCmp_m before building a font. That map is filled on demand and is keyed
 * by the text, not by the font key.
 */
#include "rip/properties/PropGui.h"

#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

const char* const FONT_KEYS[] = {
    PropGui::BUTTON_FONT, PropGui::CHECKBOX_FONT, PropGui::CHECKBOXMENUITEM_ACCELERATORFONT,
    PropGui::CHECKBOXMENUITEM_FONT, PropGui::COLORCHOOSER_FONT, PropGui::COMBOBOX_FONT,
    PropGui::DESKTOPICON_FONT, PropGui::EDITORPANE_FONT, PropGui::FORMATTEDTEXTFIELD_FONT,
    PropGui::INTERNALFRAME_TITLEFONT, PropGui::LABEL_FONT, PropGui::LIST_FONT, PropGui::MENUBAR_FONT,
    PropGui::MENU_ACCELERATORFONT, PropGui::MENU_FONT, PropGui::MENUITEM_ACCELERATORFONT,
    PropGui::MENUITEM_FONT, PropGui::OPTIONPANE_FONT, PropGui::PANEL_FONT, PropGui::PASSWORDFIELD_FONT,
    PropGui::POPUPMENU_FONT, PropGui::PROGRESSBAR_FONT, PropGui::RADIOBUTTON_FONT,
    PropGui::RADIOBUTTONMENUITEM_ACCELERATORFONT, PropGui::RADIOBUTTONMENUITEM_FONT,
    PropGui::SCROLLPANE_FONT, PropGui::SPINNER_FONT, PropGui::TABBEDPANE_FONT, PropGui::TABLE_FONT,
    PropGui::TABLEHEADER_FONT, PropGui::TEXTAREA_FONT, PropGui::TEXTFIELD_FONT, PropGui::TEXTPANE_FONT,
    PropGui::TITLEDBORDER_FONT, PropGui::TOGGLEBUTTON_FONT, PropGui::TOOLBAR_FONT, PropGui::TOOLTIP_FONT,
    PropGui::TREE_FONT, PropGui::VIEWPORT_FONT};
} // namespace

PropGui::PropGui()
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    // Without an environment document the path stays as the base class left it.
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryEnvDir_(), getFileName());
}

void PropGui::_initInstance()
{
    _initProperty();
}

QStringList PropGui::getFontKeys()
{
    QStringList keys;
    for (const char* k : FONT_KEYS) keys.append(L(k));
    return keys;
}

QString PropGui::getDefaultFontText()
{
    return cmn::MessageFormat::format(L(FONT_PATTERN), L(UI_FONT), UI_STYLE, UI_SIZE);
}

void PropGui::_setDefaults()
{
    AbTextProperty::_setDefaults();
    // Keys already present are skipped, here and in the loop, so loaded values survive.
    if (!containsKey(L(LOOK_AND_FEEL))) set(L(LOOK_AND_FEEL), L(DEFAULT_LOOK_AND_FEEL));
    const QString font = getDefaultFontText();
    for (const char* k : FONT_KEYS)
        if (!containsKey(L(k))) set(L(k), font);
}

void PropGui::_warnWrong(const QString& key) const
{
    const MsgLocalizer& msg = MsgLocalizer::getInstance();
    const QString line = msg.getFormatString(L(MSG_WRONG), getPath(), key) + QLatin1Char(' ')
                         + msg.getString(L(MSG_DEFAULT));
    if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger()) log->log(cmn::Level::WARNING, line);
}

const QFont& PropGui::getFont(const QString& key)
{
    QString value = getString(key);
    // Only a null text takes the default. An empty one goes on to the parse, where style and size
    // are both missing, so it warns twice.
    if (value.isNull()) value = getDefaultFontText();

    // The value is read (and a malformed one reported) on every call; the font itself is built
    // once per distinct value text.
    const QStringList parts = value.split(QLatin1Char(','));
    const QString family = parts.value(0).trimmed();
    bool ok = false;
    // A missing part leaves ok false, just like a malformed one. "Dialog,1" therefore keeps style
    // 1, warns once and takes size 12.
    qint32 style = parts.size() > 1 ? parts.at(1).trimmed().toInt(&ok) : 0;
    if (!ok) {
        _warnWrong(key);
        style = UI_STYLE;
    }
    ok = false;
    qint32 size = parts.size() > 2 ? parts.at(2).trimmed().toInt(&ok) : 0;
    if (!ok) {
        _warnWrong(key);
        size = UI_SIZE;
    }
    // The lookup uses the untrimmed text, so "Dialog,0,12" and "Dialog, 0, 12" get separate
    // entries.
    const auto cached = i_fntCmp_m.constFind(value);
    if (cached != i_fntCmp_m.constEnd()) return cached.value();
    QFont font(family);
    // QFont accepts only point sizes above zero; for 0 or less the font keeps its default size.
    if (size > 0) font.setPointSize(size);
    // Style is a bit set: 3 sets both bold and italic, while 4 sets neither.
    font.setBold((style & 1) != 0);
    font.setItalic((style & 2) != 0);
    return i_fntCmp_m.insert(value, font).value();
}

} // namespace rip
