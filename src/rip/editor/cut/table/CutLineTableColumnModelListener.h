#pragma once

#include <QObject>

class QHeaderView;

namespace rip {

class CutLineTableColumnModel;

// Hears the operator change a column's width and has every width of the table stored.
class CutLineTableColumnModelListener final : public QObject
{
public:
    explicit CutLineTableColumnModelListener(CutLineTableColumnModel* model);

    void attach(QHeaderView* header);
    void detach();
    // A column's width changed.
    void columnMarginChanged();

private:
    CutLineTableColumnModel* i_tcmOwner;
    QHeaderView* i_hdrTable = nullptr;
    QMetaObject::Connection i_cnnResize;
};

} // namespace rip
