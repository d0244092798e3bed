#pragma once

#include <QString>
#include <QStringList>

class QHeaderView;

namespace rip {

class CutLineTableColumnModel;
class CutLineTableColumnModelListener;
class CutLineTableModel;

// The column widths of the cut-line table, kept in the editor-window settings under
// "CutLineTableW" with the column index of at least two digits, shared by both display modes.
class CutLineTableColumnModel final
{
public:
    static constexpr const char* KEY_WIDTH = "CutLineTableW{0,number,##00}";
    static constexpr int OTHER_WIDTH = 200;

    explicit CutLineTableColumnModel(CutLineTableModel* model);
    ~CutLineTableColumnModel();
    CutLineTableColumnModel(const CutLineTableColumnModel&) = delete;
    CutLineTableColumnModel& operator=(const CutLineTableColumnModel&) = delete;

    // The key of a column's width.
    static QString getWidthKey(int column);
    // The default width of a column key (150, 70, 70, 70, 70, 80; 200 for any other).
    static int getDefaultWidth(const QString& key);
    // The stored width of a column, or its default, which is then stored.
    int getWidth(int column) const;

    // Gives the header's columns their widths with the width listener detached, then attaches it.
    void initTableColumns(QHeaderView* header);
    void detach();
    // Stores every column's width.
    void storeWidths(const QHeaderView* header) const;

private:
    CutLineTableModel* i_tmdOwner;
    CutLineTableColumnModelListener* i_lsnrWidth;
};

} // namespace rip
