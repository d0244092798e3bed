#pragma once

#include "rip/env/option/AbWordListOptionPanel.h"

namespace rip {

// The hot-folder page: the words that hot-folder detection ignores. Each word is a regular
// expression matched against the names of arriving files; a word that is no valid expression
// is refused with "EJ1_HOT040_INVALID_WORD".
class HotOptionPanel final : public AbWordListOptionPanel
{
public:
    static constexpr const char* LBL_TITLE = "lb___a106";
    static constexpr const char* LST_WORDS = "lt800___";
    static constexpr const char* BTN_REMOVE = "bt800o007";
    static constexpr const char* TXT_WORD = "xf800____";
    static constexpr const char* BTN_ADD = "bt801o006";
    static constexpr const char* MSG_NO_NAME = "EJ0_PRP000_NO_NAME";
    static constexpr const char* MSG_INVALID_WORD = "EJ1_HOT040_INVALID_WORD";

    HotOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

protected:
    std::set<QString> _words() const override;
    void _setWords(const std::set<QString>& words) override;
    const char* _emptyKey() const override { return MSG_NO_NAME; }
    bool _checkWord(const QString& word) override;
};

} // namespace rip
