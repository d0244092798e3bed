#pragma once

#include "rip/main/table/AbJobTableModel.h"

#include <QSet>

namespace rip {

class XmlLayout;

// A job table that marks the rows of one layout group with the group's text (column "c415").
// Only one group is marked at a time.
class AbGroupJobTableModel : public AbJobTableModel
{
public:
    // Clears the text of the rows marked before and writes the group text of the layout into
    // the given rows (those that exist). The caller fires the model afterwards.
    virtual void updateGroup(const QList<int>& rows, const XmlLayout& layout);
    // The same with the layout's group kind and duplex setting.
    void updateGroup(const QList<int>& rows, qint32 groupKind, qint32 duplex);
    // The rows marked by the last updateGroup.
    QSet<int> getLastGroupRows() const { return i_rowLastGrp_s; }

protected:
    using AbJobTableModel::AbJobTableModel;

    QSet<int> i_rowLastGrp_s;
};

} // namespace rip
