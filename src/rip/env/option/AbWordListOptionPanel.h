#pragma once

#include "rip/env/option/AbOptionPanel.h"

#include <QStringList>

#include <set>

class QPushButton;

namespace cmn {
class ListPane;
class TextField;
}

namespace rip {

// A page that keeps a set of words: the list of the words, a button that removes the selected
// word (enabled only while one is selected), a text field and a button that adds its text.
// An empty text is refused with the page's advice, a word already in the set is ignored, and
// the page may refuse a word with its own message; otherwise the word joins the set and the
// list is rebuilt. The hot-folder page and the cut page are made of it.
class AbWordListOptionPanel : public AbOptionPanel
{
public:
    struct Names
    {
        const char* title;
        const char* list;
        const char* remove;
        const char* field;
        const char* add;
    };

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The words now listed, in order.
    QStringList getListedWords() const;

protected:
    AbWordListOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab, const Names& names);

    virtual std::set<QString> _words() const = 0;
    virtual void _setWords(const std::set<QString>& words) = 0;
    // The advice key of an empty text.
    virtual const char* _emptyKey() const = 0;
    // Whether the word may join the set; a refused word shows the page's own message.
    virtual bool _checkWord(const QString& word) = 0;

    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    void _addWord();
    void _removeWord();
    void _refreshRemove();

    Names i_names;
    cmn::ListPane* i_lstWords = nullptr;
    QPushButton* i_btnRemove = nullptr;
    cmn::TextField* i_txtWord = nullptr;
    QPushButton* i_btnAdd = nullptr;
};

} // namespace rip
