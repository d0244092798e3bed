#pragma once

#include <QString>

class QObject;

namespace cmn {
class IfActionObserver;
class ObservableAction;
}

namespace rip {

// Builds the actions of the windows: an ObservableAction with its key and observer, with the
// small icon "ActionIcon_<key>.png" of the image folder when that file exists.
class ActionFactory
{
public:
    static ActionFactory& getInstance();
    static void disposeInstance();

    virtual ~ActionFactory() = default;

    // The action is owned by parent (or by the caller when parent is null).
    virtual cmn::ObservableAction* create(const QString& key, cmn::IfActionObserver* observer,
                                          QObject* parent = nullptr);

private:
    ActionFactory() = default;
};

} // namespace rip
