#pragma once

class QTableView;

namespace cmn {

// A panel that owns a table.
class IfTableOwner
{
public:
    virtual ~IfTableOwner() = default;
    virtual QTableView* getTable() = 0;
};

} // namespace cmn
