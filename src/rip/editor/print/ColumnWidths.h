#pragma once

#include "cmn/util/MessageFormat.h"
#include "rip/properties/PropEditorWindow.h"

#include <QHeaderView>
#include <QTableView>

namespace rip {

// Stores the width of every column of the table under the settings key the pattern makes
// with the column index.
inline void storeColumnWidths(const QTableView* table, const QString& pattern)
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    const QHeaderView* header = table->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        settings.set(cmn::MessageFormat::format(pattern, QVariantList{i}), static_cast<qint32>(header->sectionSize(i)));
}

} // namespace rip
