#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>

namespace rip {

// Sorts table rows stably by the text under a key, in plain character-code order.
template <class Row>
void sortRowsByKey(QList<std::shared_ptr<Row>>& rows, const QString& key, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [&key, ascending](const std::shared_ptr<Row>& a, const std::shared_ptr<Row>& b) {
        return ascending ? a->get(key) < b->get(key) : b->get(key) < a->get(key);
    });
}

} // namespace rip
