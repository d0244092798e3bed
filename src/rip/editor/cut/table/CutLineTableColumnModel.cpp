/*
 * Carries column widths between the settings and the table header. initTableColumns applies the
 * stored widths, or defaults, and then attaches the listener, which calls storeWidths on later
 * changes. The settings are the only store; nothing is cached here.
 */
#include "rip/editor/cut/table/CutLineTableColumnModel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/cut/table/CutLineInfo.h"
#include "rip/editor/cut/table/CutLineTableColumnModelListener.h"
#include "rip/editor/cut/table/CutLineTableModel.h"
#include "rip/properties/PropEditorWindow.h"

#include <QHeaderView>

namespace rip {

CutLineTableColumnModel::CutLineTableColumnModel(CutLineTableModel* model)
    : i_tmdOwner(model)
    , i_lsnrWidth(new CutLineTableColumnModelListener(this))
{
}

CutLineTableColumnModel::~CutLineTableColumnModel()
{
    delete i_lsnrWidth;
}

QString CutLineTableColumnModel::getWidthKey(int column)
{
    return cmn::MessageFormat::format(QString::fromLatin1(KEY_WIDTH), QVariantList{column});
}

int CutLineTableColumnModel::getDefaultWidth(const QString& key)
{
    if (key == QLatin1String(CutLineInfo::CUT_NAME))
        return 150;
    if (key == QLatin1String(CutLineInfo::OFFSET))
        return 80;
    for (const char* k : {CutLineInfo::CUT, CutLineInfo::TOOL, CutLineInfo::SPEED, CutLineInfo::PRESS})
        if (key == QLatin1String(k))
            return 70;
    return OTHER_WIDTH;
}

int CutLineTableColumnModel::getWidth(int column) const
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    const QString key = getWidthKey(column);
    if (settings.containsKey(key))
        return settings.getInteger(key);
    const QStringList keys = i_tmdOwner->getKeys();
    const int width = getDefaultWidth(column < keys.size() ? keys.at(column) : QString());
    // Stored by index, not by column key, so this default also applies when another display mode
    // shows a different column at the same place.
    settings.set(key, static_cast<qint32>(width));
    return width;
}

void CutLineTableColumnModel::initTableColumns(QHeaderView* header)
{
    // resizeSection makes the header report a change. With the listener attached, resizing column
    // 0 would store the old widths of the later columns over their saved ones before the loop
    // reads them.
    i_lsnrWidth->detach();
    for (int i = 0; i < i_tmdOwner->columnCount(); ++i)
        header->resizeSection(i, getWidth(i));
    i_lsnrWidth->attach(header);
}

void CutLineTableColumnModel::detach()
{
    i_lsnrWidth->detach();
}

void CutLineTableColumnModel::storeWidths(const QHeaderView* header) const
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    for (int i = 0; i < header->count(); ++i)
        settings.set(getWidthKey(i), static_cast<qint32>(header->sectionSize(i)));
}

} // namespace rip
