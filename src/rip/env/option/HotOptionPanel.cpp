/*
 * Reads and writes the ignore-word set of the edited environment document for the base word-list
 * page, and vets each word handed to it for checking.
 */
#include "rip/env/option/HotOptionPanel.h"

#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"

#include <QRegularExpression>

namespace rip {

HotOptionPanel::HotOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbWordListOptionPanel(dialog, name, tab, {LBL_TITLE, LST_WORDS, BTN_REMOVE, TXT_WORD, BTN_ADD})
{
    build();
}

std::set<QString> HotOptionPanel::_words() const
{
    // No document and a document without a set both come out as an empty set, so callers need not
    // tell them apart.
    if (i_propEnv == nullptr)
        return {};
    const std::shared_ptr<XmlEnv::WordSet> words = i_propEnv->getIgnoreHotDetectionWords();
    return words ? *words : std::set<QString>();
}

void HotOptionPanel::_setWords(const std::set<QString>& words)
{
    // The words go into a newly made set, so a set handed out earlier is not altered.
    if (i_propEnv != nullptr)
        i_propEnv->setIgnoreHotDetectionWords(std::make_shared<XmlEnv::WordSet>(words));
}

bool HotOptionPanel::_checkWord(const QString& word)
{
    // Only the syntax is tested: "(" is refused, and the warning carries Qt's own error text.
    const QRegularExpression pattern(word);
    if (pattern.isValid())
        return true;
    MsgIssue::warning(this, MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(MSG_INVALID_WORD),
                                                                        QVariant(pattern.errorString())));
    return false;
}

} // namespace rip
