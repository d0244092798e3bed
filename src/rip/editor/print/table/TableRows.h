#pragma once

#include <QString>

#include <memory>

namespace rip {

// The order of a table's rows by one column: the texts under the column's key in plain
// character-code order (case-sensitive), ascending or descending. Model gives the column keys
// (getKeys), Row its cell texts (get).
template <class Model, class Row>
class TableRowComparator
{
public:
    TableRowComparator(const Model& model, int column, bool ascending)
        : i_sKey(model.getKeys().value(column))
        , i_bForward(ascending)
    {}

    // Negative when a comes first, 0 when they are equal, positive when b comes first.
    int compare(const Row& a, const Row& b) const
    {
        const int order = QString::compare(a.get(i_sKey), b.get(i_sKey), Qt::CaseSensitive);
        return i_bForward ? order : -order;
    }
    // Whether a comes before b (for a stable sort).
    bool operator()(const std::shared_ptr<Row>& a, const std::shared_ptr<Row>& b) const { return compare(*a, *b) < 0; }

private:
    QString i_sKey;
    bool i_bForward;
};

} // namespace rip
