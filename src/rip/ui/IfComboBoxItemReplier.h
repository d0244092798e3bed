#pragma once

#include <QStringList>
#include <QVariant>

class QComboBox;

namespace rip {

// Tells a combo-box cell editor which entries to offer for a cell value (the job tables offer
// printers, the profile table profiles).
class IfComboBoxItemReplier
{
public:
    virtual ~IfComboBoxItemReplier() = default;
    // component: the editor's combo box.
    virtual QStringList getComboBoxItems(QComboBox* component, const QVariant& value) = 0;
};

} // namespace rip
