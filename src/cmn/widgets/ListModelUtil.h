#pragma once

#include <QString>

class QAbstractItemModel;

namespace cmn {

// Finding an entry of a list model by its text.
class ListModelUtil final
{
public:
    ListModelUtil() = delete;

    // The row of the first entry whose text equals text ignoring letter case; -1 when the model
    // is absent, empty or holds no such entry.
    static int getIndexOfIgnoreCase(const QAbstractItemModel* model, const QString& text);
};

} // namespace cmn
