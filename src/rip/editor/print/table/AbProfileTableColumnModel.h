#pragma once

#include "rip/ui/ComboBoxTableCellEditor.h"

#include <QColor>
#include <QObject>
#include <QString>

class QTableView;

namespace rip {

class AbProfileTableModel;
class IfComboBoxItemReplier;
class IfComponentObserver;

// Draws the cells of the profile table (the narrowing row in its own colours) and edits the
// narrowing cells with a combo box.
class ProfileItemCellRenderer final : public ComboBoxTableCellEditor
{
public:
    static inline const QColor i2_colForeLimit{0, 0, 0};
    static inline const QColor i2_colBackLimit{120, 188, 188};
    static inline const QColor i2_colForeProf{0, 0, 0};
    static inline const QColor i2_colBackProf{231, 231, 231};

    ProfileItemCellRenderer(QComboBox* combo, IfComboBoxItemReplier* replier, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Stores the column widths whenever the operator resizes a column (dragging a column's edge
// in the header); widths the table gives its columns itself (fitting them to their values,
// widening the last one with the table) are not the operator's and are not stored. Positions
// are never written.
class ProfileTableColumnModelListener final : public QObject
{
public:
    ProfileTableColumnModelListener(QTableView* table, QString widthPattern, QObject* parent);
    void columnMarginChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* i_tblProf;
    QString i_sPropWidth;
    bool i_bOperator = false;
};

// The columns of the profile table: widths and positions from the editor-window settings,
// the narrowing editors and the renderer.
class AbProfileTableColumnModel
{
public:
    virtual ~AbProfileTableColumnModel();

    void initTableColumns();
    // Without stored widths, once the table shows its rows: every column but the last (which
    // takes the rest) as wide as its title and its values, so that no value is cut.
    void fitUnstoredWidths();
    QString getWidthKey(int column) const;
    QString getPositionKey(int column) const;

protected:
    AbProfileTableColumnModel(QTableView* table, AbProfileTableModel* model, IfComponentObserver* observer,
                              IfComboBoxItemReplier* replier, const char* widthPattern, const char* positionPattern);

    void _setCellEditors();
    void _setCellPosition();
    void _setCellRenderers();
    void _setCellWidth();

    QTableView* i_tblProf;
    AbProfileTableModel* i_tmdProfile;
    IfComponentObserver* i_obsvrEditor;
    IfComboBoxItemReplier* i_rplrEditor;
    QString i_sPropWidth;
    QString i_sPropPos;
    QList<QComboBox*> i_cmbEdtr_l;
    bool i_bFitWidths = false;
};

class ClProfileTableColumnModel final : public AbProfileTableColumnModel
{
public:
    static constexpr const char* PTN_WIDTH = "PrintClTableW{0,number,##00}";
    static constexpr const char* PTN_POSITION = "PrintClTableC{0,number,##00}";
    ClProfileTableColumnModel(QTableView* table, AbProfileTableModel* model, IfComponentObserver* observer,
                              IfComboBoxItemReplier* replier)
        : AbProfileTableColumnModel(table, model, observer, replier, PTN_WIDTH, PTN_POSITION)
    {
    }
};

class SpProfileTableColumnModel final : public AbProfileTableColumnModel
{
public:
    static constexpr const char* PTN_WIDTH = "PrintSpTableW{0,number,##00}";
    static constexpr const char* PTN_POSITION = "PrintSpTableC{0,number,##00}";
    SpProfileTableColumnModel(QTableView* table, AbProfileTableModel* model, IfComponentObserver* observer,
                              IfComboBoxItemReplier* replier)
        : AbProfileTableColumnModel(table, model, observer, replier, PTN_WIDTH, PTN_POSITION)
    {
    }
};

} // namespace rip
