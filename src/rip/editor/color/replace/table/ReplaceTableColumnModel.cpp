/*
 * Keeps the column widths of a table header and the editor-window settings in step.
 * initTableColumns carries widths from the settings to the header, and storeWidths carries them
 * back when the attached listener hears a section resize. The settings are the only store: nothing
 * is cached here, so each application reads what was last written.
 */
#include "rip/editor/color/replace/table/ReplaceTableColumnModel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/color/replace/table/ReplaceInfo.h"
#include "rip/editor/color/replace/table/ReplaceTableModel.h"
#include "rip/properties/PropEditorWindow.h"

#include <QHeaderView>

namespace rip {

// Drops the former connection first, so that one header is heard at a time and a resize is not
// stored twice.
void ReplaceTableColumnModel::ReplaceTableColumnModelListener::attach(QHeaderView* header)
{
    detach();
    i_hdrTable = header;
    if (header != nullptr)
        i_cnnResize = QObject::connect(header, &QHeaderView::sectionResized, this, [this] { columnMarginChanged(); });
}

void ReplaceTableColumnModel::ReplaceTableColumnModelListener::detach()
{
    if (i_cnnResize)
        QObject::disconnect(i_cnnResize);
    i_hdrTable = nullptr;
}

void ReplaceTableColumnModel::ReplaceTableColumnModelListener::columnMarginChanged()
{
    if (i_hdrTable != nullptr)
        i_tcmOwner->storeWidths(i_hdrTable);
}

ReplaceTableColumnModel::ReplaceTableColumnModel(ReplaceTableModel* model)
    : i_tmdRep(model), i_sCellPrefix(model->getCellPrefix()), i_lsnrTableColumnModel(this)
{
}

ReplaceTableColumnModel::~ReplaceTableColumnModel() = default;

// For the normal table, column 3 gives "ColorReplaceTableW03".
QString ReplaceTableColumnModel::getWidthKey(int column) const
{
    return cmn::MessageFormat::format(i_sCellPrefix, QVariantList{column});
}

int ReplaceTableColumnModel::getDefaultWidth(const QString& key)
{
    if (key == QLatin1String(ReplaceInfo::SPOT))
        return 70;
    if (key == QLatin1String(ReplaceInfo::INPUT))
        return 130;
    if (key == QLatin1String(ReplaceInfo::COLOR_DIFFERENCE))
        return 40;
    return 150;
}

int ReplaceTableColumnModel::getWidth(int column) const
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    const QString key = getWidthKey(column);
    if (settings.containsKey(key))
        return settings.getInteger(key);
    // A column past the model's keys looks up an empty key and so gets the general default of 150.
    const QStringList keys = i_tmdRep->getKeys();
    const int width = getDefaultWidth(column < keys.size() ? keys.at(column) : QString());
    settings.set(key, static_cast<qint32>(width));
    return width;
}

QList<int> ReplaceTableColumnModel::getWidths() const
{
    QList<int> widths;
    for (int i = 0; i < i_tmdRep->columnCount(); ++i)
        widths << getWidth(i);
    return widths;
}

void ReplaceTableColumnModel::_setCellWidth(QHeaderView* header)
{
    for (int i = 0; i < i_tmdRep->columnCount(); ++i) {
        // Read even without a header, because getWidth is what writes the missing defaults.
        const int width = getWidth(i);
        if (header != nullptr)
            header->resizeSection(i, width);
    }
}

void ReplaceTableColumnModel::initTableColumns(QHeaderView* header)
{
    // The order matters: resizeSection emits sectionResized, so a listener still attached would
    // store all widths after the first column, while the later ones still have their old size.
    i_lsnrTableColumnModel.detach();
    _setCellWidth(header);
    i_lsnrTableColumnModel.attach(header);
}

void ReplaceTableColumnModel::detach()
{
    i_lsnrTableColumnModel.detach();
}

void ReplaceTableColumnModel::storeWidths(const QHeaderView* header) const
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    for (int i = 0; i < header->count(); ++i)
        settings.set(getWidthKey(i), static_cast<qint32>(header->sectionSize(i)));
}

} // namespace rip
