#pragma once

#include <QString>

namespace cmn {

class ActionEvent;

// Receives a fired action: its command key and the toolkit's event (null for a forced action).
class IfActionObserver
{
public:
    virtual ~IfActionObserver() = default;
    virtual void update(const QString& key, const ActionEvent* event) = 0;
};

} // namespace cmn
