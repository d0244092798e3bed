#pragma once

#include <QMap>
#include <QString>

namespace cmn {
class ObservableAction;
}

namespace rip {

// Gives actions their names, accelerators and mnemonics from their nine-character action keys:
// the label key (positions 5-8) chooses the bundle by the case of its first letter; the
// accelerator and mnemonic are looked up with the whole action key.
class ActionLocalizer
{
public:
    static ActionLocalizer& getInstance();
    static void disposeInstance();

    virtual ~ActionLocalizer() = default;

    virtual void localizeFromMap(const QMap<QString, cmn::ObservableAction*>& map);

private:
    ActionLocalizer() = default;
};

} // namespace rip
