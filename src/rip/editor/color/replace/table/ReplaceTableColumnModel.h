#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QHeaderView;

namespace rip {

class ReplaceTableModel;

// The column widths of one view of the replace table, kept in the editor-window settings under
// the model's key pattern ("ColorReplaceTableW00" ...; "ColorReplaceGradationTableW00" ... for
// gradations). A missing key is written with its column's default first. Only a width the
// operator changes is written back (the listener), never the widths being applied.
class ReplaceTableColumnModel final
{
public:
    // Hears the operator drag a column border and has every width of the table stored.
    class ReplaceTableColumnModelListener final : public QObject
    {
    public:
        explicit ReplaceTableColumnModelListener(ReplaceTableColumnModel* model) : i_tcmOwner(model) {}
        void attach(QHeaderView* header);
        void detach();
        void columnMarginChanged();

    private:
        ReplaceTableColumnModel* i_tcmOwner;
        QHeaderView* i_hdrTable = nullptr;
        QMetaObject::Connection i_cnnResize;
    };

    explicit ReplaceTableColumnModel(ReplaceTableModel* model);
    ~ReplaceTableColumnModel();
    ReplaceTableColumnModel(const ReplaceTableColumnModel&) = delete;
    ReplaceTableColumnModel& operator=(const ReplaceTableColumnModel&) = delete;

    // The key of column i: the model's pattern with i of at least two digits.
    QString getWidthKey(int column) const;
    // "r104" 70, "c815" 130, "c816" 150, "r112" 40, any other ("r301", "r302") 150.
    static int getDefaultWidth(const QString& key);
    // The stored width of a column; a missing key gets its default written first.
    int getWidth(int column) const;
    QList<int> getWidths() const;
    // Applies the widths to the header's columns with the listener detached, then attaches it;
    // without a header only the missing keys are written.
    void initTableColumns(QHeaderView* header);
    void detach();
    // Stores every column's width of the header.
    void storeWidths(const QHeaderView* header) const;

private:
    void _setCellWidth(QHeaderView* header);

    ReplaceTableModel* i_tmdRep;
    QString i_sCellPrefix;
    ReplaceTableColumnModelListener i_lsnrTableColumnModel;
};

} // namespace rip
