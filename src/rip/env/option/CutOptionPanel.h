#pragma once

#include "rip/env/option/AbWordListOptionPanel.h"

namespace rip {

// The cut page: the spot-colour names that count as cut lines. The page keeps its own set,
// read from the cut-object settings when it is made; OK stores it there. A name is refused
// when it is longer than 30 bytes in the system's encoding ("EJ0_CUT001_LONG_NAME") or a
// reserved word ("FRAMECUT", "EJ0_CUT002_RESERVE_NAME").
class CutOptionPanel final : public AbWordListOptionPanel
{
public:
    static constexpr const char* LBL_TITLE = "lb___a161";
    static constexpr const char* LST_NAMES = "lt750___";
    static constexpr const char* BTN_REMOVE = "bt750o007";
    static constexpr const char* TXT_NAME = "xf750____";
    static constexpr const char* BTN_ADD = "bt751o006";
    static constexpr const char* MSG_NO_NAME = "EJ0_CUT000_NO_NAME";
    static constexpr const char* MSG_LONG_NAME = "EJ0_CUT001_LONG_NAME";
    static constexpr const char* MSG_RESERVE_NAME = "EJ0_CUT002_RESERVE_NAME";
    static constexpr qsizetype MAX_NAME_BYTES = 30;

    CutOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

    const std::set<QString>& getCutColorNames() const { return i_sColorName_s; }

protected:
    std::set<QString> _words() const override { return i_sColorName_s; }
    void _setWords(const std::set<QString>& words) override { i_sColorName_s = words; }
    const char* _emptyKey() const override { return MSG_NO_NAME; }
    bool _checkWord(const QString& word) override;

private:
    std::set<QString> i_sColorName_s;
};

} // namespace rip
