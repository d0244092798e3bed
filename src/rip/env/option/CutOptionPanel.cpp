#include "rip/env/option/CutOptionPanel.h"

#include "rip/literal/CutLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropCutObject.h"

namespace rip {

CutOptionPanel::CutOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbWordListOptionPanel(dialog, name, tab, {LBL_TITLE, LST_NAMES, BTN_REMOVE, TXT_NAME, BTN_ADD})
    , i_sColorName_s(PropCutObject::getInstance().getCutColorName())
{
    build();
}

bool CutOptionPanel::_checkWord(const QString& word)
{
    const char* refused = nullptr;
    if (word.toLocal8Bit().size() > MAX_NAME_BYTES)
        refused = MSG_LONG_NAME;
    else if (CutLiteral::getReservedWord().count(word) > 0)
        refused = MSG_RESERVE_NAME;
    if (refused == nullptr)
        return true;
    MsgIssue::warning(this, MsgLocalizer::getInstance().getString(QString::fromLatin1(refused)));
    return false;
}

} // namespace rip
