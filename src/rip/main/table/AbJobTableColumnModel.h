#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>

class QAbstractItemModel;
class QTableView;

namespace rip {

class AbJobTableModel;
class AbJobTabler;
class IfComboBoxItemReplier;
class IfComponentObserver;

// The columns of a job table: the copies and printer editors, the renderers of thumbnails,
// dates, file sizes and two-line statuses, and the column widths the operator left last time
// (stored in the main-window settings as proportions of the table's width, written back
// whenever a column is resized). One column model may serve several tables (the execution
// lists of all printers share one): initTableColumns sets a table up, and a table's width
// listener is added only once however often it is set up again.
class AbJobTableColumnModel : public QObject
{
public:
    // Date cells in the list date form; empty without a date.
    class DateTableCellRenderer final : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QString displayText(const QVariant& value, const QLocale& locale) const override;
    };

    // File sizes with their unit; empty without a value.
    class FileSizeTableCellRenderer final : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        QString displayText(const QVariant& value, const QLocale& locale) const override;
    };

    // Text on several lines (the status and its secondary status).
    class MultiLineCellRenderer final : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    };

    // The thumbnail scaled to fit the cell, framed in black.
    class ImageTableCellRenderer final : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    };

    // The widths of the columns for stored widths (as proportions) and the table's present
    // total width: (int)(stored_i / sum × total). None when a stored width is missing or 0.
    static QList<int> proportionalWidths(const QList<int>& stored, int total);

    // Sets the table up for the model: editors, renderers, stored widths and order, and the
    // width listener (once per table).
    void initTableColumns(QTableView* table);

    AbJobTableModel* getModel() const { return i_tmdJob; }
    QString getWidthKey(int column) const;
    QString getPositionKey(int column) const;

protected:
    AbJobTableColumnModel(AbJobTableModel* model, AbJobTabler* observer, QObject* parent);

    // Sets the key patterns of the widths and positions.
    virtual void _initConcrete() = 0;
    void _setCellWidth(QTableView* table);
    void _setCellPosition(QTableView* table);
    void _setCellEditors(QTableView* table);
    void _setCellRenderers(QTableView* table);
    // Stores the table's widths and gives them to the other tables of the family.
    void _saveWidths(QTableView* table);
    // Whether the model is of the family this column model serves.
    bool _serves(const QAbstractItemModel* model) const;

    AbJobTableModel* i_tmdJob;
    IfComponentObserver* i_obsvrEditor;
    IfComboBoxItemReplier* i_rplrEditor;
    QString i_sPropWidth;
    QString i_sPropPos;

private:
    QSet<QTableView*> i_tblListened_s;
    bool i_bRestoring = false;
};

// The job lists of the editable methods.
class EditableTableColumnModel final : public AbJobTableColumnModel
{
public:
    static EditableTableColumnModel* create(AbJobTableModel* model, AbJobTabler* observer, QObject* parent);

protected:
    using AbJobTableColumnModel::AbJobTableColumnModel;
    void _initConcrete() override;
};

// The printer-data-file job list.
class VxlTableColumnModel final : public AbJobTableColumnModel
{
public:
    static VxlTableColumnModel* create(AbJobTableModel* model, AbJobTabler* observer, QObject* parent);

protected:
    using AbJobTableColumnModel::AbJobTableColumnModel;
    void _initConcrete() override;
};

// All execution lists.
class ExecTableColumnModel final : public AbJobTableColumnModel
{
public:
    static ExecTableColumnModel* create(AbJobTableModel* model, AbJobTabler* observer, QObject* parent);

protected:
    using AbJobTableColumnModel::AbJobTableColumnModel;
    void _initConcrete() override;
};

} // namespace rip
