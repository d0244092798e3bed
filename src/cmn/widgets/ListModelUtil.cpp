/*
 * Searches column 0 of a model from the top and stops at the first match.
 */
#include "cmn/widgets/ListModelUtil.h"

#include <QAbstractItemModel>

namespace cmn {

int ListModelUtil::getIndexOfIgnoreCase(const QAbstractItemModel* model, const QString& text)
{
    if (model == nullptr)
        return -1;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        // An entry without text reads as an empty string and so matches an empty text.
        const QString entry = model->data(model->index(row, 0)).toString();
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

} // namespace cmn
