#include "rip/env/option/AbWordListOptionPanel.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/TextField.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

AbWordListOptionPanel::AbWordListOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab,
                                             const Names& names)
    : AbOptionPanel(dialog, name, tab), i_names(names)
{
}

void AbWordListOptionPanel::_createComponents()
{
    i_lstWords = ListPaneFactory::getInstance().create(L(i_names.list), this, 1);
    i_btnRemove = ButtonFactory::getInstance().create(L(i_names.remove), this);
    i_txtWord = TextFieldFactory::getInstance().create(L(i_names.field), 20);
    i_btnAdd = ButtonFactory::getInstance().create(L(i_names.add), this);
    for (QWidget* w : std::initializer_list<QWidget*>{i_lstWords, i_btnRemove, i_txtWord, i_btnAdd})
        i_mprCmp.addComponent(w);
}

void AbWordListOptionPanel::_layoutComponents()
{
    QGridLayout* group = _addGroup(i_names.title);
    group->addWidget(i_lstWords, 1, 0);
    group->addWidget(i_btnRemove, 1, 1, Qt::AlignTop);
    group->addWidget(i_txtWord, 2, 0);
    group->addWidget(i_btnAdd, 2, 1);
    group->setColumnStretch(0, 1);
    group->setRowStretch(1, 1);
    _finishLayout();
}

void AbWordListOptionPanel::_dispProperty()
{
    cmn::StoppableList* list = i_lstWords->getList();
    const Quiet quiet{list};
    list->clear();
    for (const QString& word : _words())
        list->addItem(word);
    _refreshRemove();
}

QStringList AbWordListOptionPanel::getListedWords() const
{
    QStringList words;
    const cmn::StoppableList* list = i_lstWords ? i_lstWords->getList() : nullptr;
    for (int i = 0; list != nullptr && i < list->count(); ++i)
        words.append(list->item(i)->text());
    return words;
}

void AbWordListOptionPanel::_refreshRemove()
{
    i_btnRemove->setEnabled(!i_lstWords->getList()->isSelectionEmpty());
}

void AbWordListOptionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    if (source == i_btnAdd)
        _addWord();
    else if (source == i_btnRemove)
        _removeWord();
    else if (source == i_lstWords->getList() || source == i_lstWords)
        _refreshRemove();
}

void AbWordListOptionPanel::_addWord()
{
    const QString word = i_txtWord->text();
    if (word.isEmpty()) {
        MsgIssue::advice(this, MsgLocalizer::getInstance().getString(L(_emptyKey())));
        return;
    }
    std::set<QString> words = _words();
    if (words.count(word) > 0 || !_checkWord(word))
        return;
    words.insert(word);
    _setWords(words);
    forceDisp();
}

void AbWordListOptionPanel::_removeWord()
{
    const int index = i_lstWords->getList()->getSelectedIndex();
    if (index < 0)
        return;
    std::set<QString> words = _words();
    words.erase(i_lstWords->getList()->item(index)->text());
    _setWords(words);
    forceDisp();
}

} // namespace rip
