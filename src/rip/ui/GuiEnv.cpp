#include "rip/ui/GuiEnv.h"

#include "cmn/logging/Logger.h"
#include "cmn/widgets/FormattedTextField.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropGui.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

const QHash<QString, QStringList>& widgetClasses()
{
    static const QHash<QString, QStringList> c_map = {
        {L(PropGui::BUTTON_FONT), {L("QPushButton")}},
        {L(PropGui::CHECKBOX_FONT), {L("QCheckBox")}},
        {L(PropGui::COLORCHOOSER_FONT), {L("QColorDialog")}},
        {L(PropGui::COMBOBOX_FONT), {L("QComboBox")}},
        {L(PropGui::EDITORPANE_FONT), {L("QTextBrowser")}},
        {L(PropGui::INTERNALFRAME_TITLEFONT), {L("QMdiSubWindow")}},
        {L(PropGui::LABEL_FONT), {L("QLabel")}},
        {L(PropGui::LIST_FONT), {L("QListView")}},
        {L(PropGui::MENUBAR_FONT), {L("QMenuBar")}},
        {L(PropGui::MENU_FONT), {L("QMenu")}},
        {L(PropGui::OPTIONPANE_FONT), {L("QMessageBox")}},
        {L(PropGui::PROGRESSBAR_FONT), {L("QProgressBar")}},
        {L(PropGui::RADIOBUTTON_FONT), {L("QRadioButton")}},
        {L(PropGui::SCROLLPANE_FONT), {L("QScrollArea")}},
        {L(PropGui::SPINNER_FONT), {L("QAbstractSpinBox")}},
        {L(PropGui::TABBEDPANE_FONT), {L("QTabBar")}},
        {L(PropGui::TABLE_FONT), {L("QTableView")}},
        {L(PropGui::TABLEHEADER_FONT), {L("QHeaderView")}},
        {L(PropGui::TEXTAREA_FONT), {L("QPlainTextEdit")}},
        {L(PropGui::TEXTFIELD_FONT), {L("QLineEdit")}},
        {L(PropGui::TEXTPANE_FONT), {L("QTextEdit")}},
        {L(PropGui::TITLEDBORDER_FONT), {L("QGroupBox")}},
        {L(PropGui::TOOLBAR_FONT), {L("QToolBar")}},
        {L(PropGui::TREE_FONT), {L("QTreeView")}},
    };
    return c_map;
}

bool haveApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QStringList GuiEnv::getWidgetClasses(const QString& fontKey)
{
    return widgetClasses().value(fontKey);
}

void GuiEnv::initLookAndFeel()
{
    PropGui& gui = PropGui::getInstance();
    const QString name = gui.getString(L(LOOK_AND_FEEL));
    if (name.isNull() || !haveApplication())
        return;
    if (QStyle* style = QStyleFactory::create(name)) {
        QApplication::setStyle(style);
        return;
    }
    const MsgLocalizer& msg = MsgLocalizer::getInstance();
    const QString line = MsgIssue::connect(msg.getFormatString(L(PropGui::MSG_WRONG), gui.getPath(), L(LOOK_AND_FEEL)),
                                           msg.getString(L(PropGui::MSG_DEFAULT)));
    if (const std::shared_ptr<cmn::Logger> log = AppLogger::getLogger())
        log->warning(line);
    if (QStyle* native = QStyleFactory::create(L(PropGui::DEFAULT_LOOK_AND_FEEL)))
        QApplication::setStyle(native);
}

void GuiEnv::initFont()
{
    PropGui& gui = PropGui::getInstance();
    for (const QString& key : PropGui::getFontKeys()) {
        const QFont font = gui.getFont(key);
        if (key == QLatin1String(PropGui::FORMATTEDTEXTFIELD_FONT)) {
            cmn::FormattedTextField::setDefaultFont(font);
        } else if (key == QLatin1String(PropGui::TOOLTIP_FONT)) {
            if (haveApplication())
                QToolTip::setFont(font);
        } else if (haveApplication()) {
            for (const QString& className : getWidgetClasses(key))
                QApplication::setFont(font, className.toLatin1().constData());
        }
    }
}

} // namespace rip
