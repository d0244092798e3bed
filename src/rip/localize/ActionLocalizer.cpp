/*
 * Walks a map from action keys to actions and puts up to three values on each action: name,
 * accelerator and mnemonic. Part of the key selects the name's text and its bundle, while the
 * whole key goes to AcceleratorLocalizer and MnemonicLocalizer. The three are independent, so one
 * may be set without the others.
 */
#include "rip/localize/ActionLocalizer.h"

#include "cmn/action/ObservableAction.h"
#include "rip/localize/AcceleratorLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MnemonicLocalizer.h"
#include "rip/localize/ProductLocalizer.h"

#include <QMutex>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<ActionLocalizer> c_snglThis;
constexpr qsizetype KEY_LENGTH = 9;
} // namespace

ActionLocalizer& ActionLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ActionLocalizer());
    return *c_snglThis;
}

void ActionLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void ActionLocalizer::localizeFromMap(const QMap<QString, cmn::ObservableAction*>& map)
{
    const AbStrLocalizer* literal = &LiteralLocalizer::getInstance();
    const AbStrLocalizer* product = ProductLocalizer::getInstance();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString& key = it.key();
        cmn::ObservableAction* action = it.value();
        // Also guarantees that the label key below has four characters, which at(0) relies on.
        if (key.size() < KEY_LENGTH || action == nullptr)
            continue;
        const QString labelKey = key.mid(5, 4);
        const QChar first = labelKey.at(0);
        const AbStrLocalizer* loc = nullptr;
        // For a key like "ab0cdopen" the label key is "open" and the literal bundle is used. With
        // "Open" the product localiser is chosen, which is null while none is registered; the name
        // is then left untouched.
        if (first.unicode() < 128 && first.isLetter())
            loc = first.isLower() ? literal : product;
        if (loc != nullptr)
            action->putValue(QString::fromLatin1(cmn::ObservableAction::NAME), loc->getString(labelKey));
        // Without a stroke the action keeps whatever accelerator it had; nothing is cleared. The
        // mnemonic below behaves the same way.
        if (const auto stroke = AcceleratorLocalizer::getInstance().getKeyStroke(key))
            action->putValue(QString::fromLatin1(cmn::ObservableAction::ACCELERATOR_KEY), QVariant::fromValue(*stroke));
        if (const auto mnemonic = MnemonicLocalizer::getInstance().getMnemonic(key))
            action->putValue(QString::fromLatin1(cmn::ObservableAction::MNEMONIC_KEY), *mnemonic);
    }
}

} // namespace rip
