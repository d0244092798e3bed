#pragma once

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>


namespace rip {

class JobInfo;

// The table model of every job table (the job list of each method, the execution list of each
// printer): the rows in display order, each a JobInfo, and the columns as parallel lists of
// keys, titles, value classes and next sort directions.
//
// Rows and their order change only on the GUI thread (the job tabler hands pipeline reports
// over to it). Every change is announced with Qt's row and layout signals, so the views'
// selection follows the jobs, not the row positions: after a sort, an insertion or a removal
// the same jobs stay selected.
class AbJobTableModel : public QAbstractTableModel
{
public:
    using Row = std::shared_ptr<JobInfo>;
    enum class ValueClass { String, Integer, Long, Date, Image, Boolean };

    // The raw value of a cell (also for the thumbnail, which has no display text).
    static constexpr int ValueRole = Qt::UserRole + 1;

    // Order of two rows by one column, chosen by the column's value class (see compare).
    class JobComparator
    {
    public:
        JobComparator(const AbJobTableModel& model, int column, bool forward);
        // Negative, 0 or positive. Strings by UTF-16 code units, case-sensitive (missing is
        // ""); numbers and dates in their order, a missing value first; booleans: a missing
        // value first, then false, then true; images are all equal. Reversed when not forward.
        int compare(const JobInfo& a, const JobInfo& b) const;
        bool operator()(const Row& a, const Row& b) const { return compare(*a, *b) < 0; }

    private:
        const QString i_sKey;
        const ValueClass i_cValue;
        const bool i_bForward;
    };

    ~AbJobTableModel() override;

    // The value class of a column key (String for a key not in the row table).
    static ValueClass getKeyClass(const QString& key);

    virtual void addJob(const Row& row);
    // Replaces or removes the row at an index of the model; other indices change nothing.
    virtual void updateJob(int row, const Row& job);
    virtual void removeJob(int row);
    // Null for -1 or an index at or beyond the row count.
    virtual Row getJob(int row) const;
    // The first row of the job folder, -1 when none.
    virtual int getJobIndex(const QString& subDir) const;
    virtual bool isExistJob(const QString& subDir) const;
    QList<Row> getJobs() const { return i_infJob_l; }

    QStringList getKeys() const { return i_sKey_a; }
    QStringList getTitles() const { return i_sClm_a; }
    QList<ValueClass> getClasses() const { return i_cClm_a; }
    QList<bool> getDirections() const { return i_bDrc_a; }
    // The model column of a key, -1 when the model has none.
    int getKeyColumn(const QString& key) const { return i_sKey_a.indexOf(key); }

    // Index of the first column whose title is the text, -1 when none.
    int findColumn(const QString& title) const;
    QString getColumnName(int column) const;
    ValueClass getColumnClass(int column) const;
    int getColumnCount() const { return i_sKey_a.size(); }
    int getRowCount() const { return i_infJob_l.size(); }
    // Invalid beyond the last row.
    QVariant getValueAt(int row, int column) const;
    // An invalid value leaves the cell as it was.
    void setValueAt(const QVariant& value, int row, int column);
    // The copies and printer cells.
    virtual bool isCellEditable(int row, int column) const;

    // The rows' values changed: the views draw them again (their selection stays on the jobs).
    virtual void fireTableStatusChanged();
    // A stable sort by the column in its next direction, which is then inverted (ascending
    // first). Selection follows the jobs.
    virtual void sort(int column);
    // The value under a key of the job's row changed (the view redraws that cell).
    void fireJobChanged(int row);

    QAbstractItemView* getTable() const { return i_tblThis.data(); }
    void setTable(QAbstractItemView* table) { i_tblThis = table; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order) override;

protected:
    explicit AbJobTableModel(QAbstractItemView* table);

    // Fills keys, titles, classes and directions; each concrete model calls its own from its
    // constructor, so the most derived set is the one in force.
    virtual void _initColumns() = 0;
    // Sets the columns from their keys (titles from the literal bundle, classes from the row
    // table, all directions ascending).
    void _setColumns(const QStringList& keys);

    QList<Row> i_infJob_l;
    QStringList i_sKey_a;
    QStringList i_sClm_a;
    QList<ValueClass> i_cClm_a;
    QList<bool> i_bDrc_a;
    QPointer<QAbstractItemView> i_tblThis;
};

} // namespace rip
