#include "rip/main/table/AbJobTableColumnModel.h"

#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/ColumnFill.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComboBoxTableCellEditor.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/NumberSpinnerTableCellEditor.h"
#include "rip/unit/UnitUtil.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QStyle>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <typeinfo>

namespace rip {

// ----- renderers -----

QString AbJobTableColumnModel::DateTableCellRenderer::displayText(const QVariant& value, const QLocale&) const
{
    const QDateTime date = value.toDateTime();
    return date.isValid() ? cmn::TimeCalc::getListDateString(date) : QStringLiteral("");
}

QString AbJobTableColumnModel::FileSizeTableCellRenderer::displayText(const QVariant& value, const QLocale&) const
{
    if (!value.isValid())
        return QStringLiteral("");
    return UnitUtil::getFileSizeString(value.toDouble());
}

void AbJobTableColumnModel::MultiLineCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    opt.widget ? opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget)
               : QStyledItemDelegate::paint(painter, opt, index);
    painter->save();
    painter->setPen(opt.state & QStyle::State_Selected ? opt.palette.highlightedText().color()
                                                       : opt.palette.text().color());
    painter->drawText(opt.rect.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QSize AbJobTableColumnModel::MultiLineCellRenderer::sizeHint(const QStyleOptionViewItem& option,
                                                             const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect bound = option.fontMetrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text);
    return bound.size() + QSize(2, 2);
}

void AbJobTableColumnModel::ImageTableCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                          const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    opt.text.clear();
    opt.widget ? opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget)
               : QStyledItemDelegate::paint(painter, opt, index);
    const QImage image = index.data(AbJobTableModel::ValueRole).value<QImage>();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    const QRect r = opt.rect.adjusted(1, 1, -1, -1);
    const int w = r.width() - 1;
    const int h = r.height() - 1;
    if (w <= 0 || h <= 0)
        return;
    const double s = std::min(static_cast<double>(w) / image.width(), static_cast<double>(h) / image.height());
    const int dw = static_cast<int>(s * image.width());
    const int dh = static_cast<int>(s * image.height());
    const QRect at(r.left() + (w - dw) / 2, r.top() + (h - dh) / 2, dw, dh);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(at, image);
    painter->setPen(Qt::black);
    painter->drawRect(at);
    painter->restore();
}

// ----- column model -----

AbJobTableColumnModel::AbJobTableColumnModel(AbJobTableModel* model, AbJobTabler* observer, QObject* parent)
    : QObject(parent)
    , i_tmdJob(model)
    , i_obsvrEditor(observer)
    , i_rplrEditor(observer)
{
}

QList<int> AbJobTableColumnModel::proportionalWidths(const QList<int>& stored, int total)
{
    double sum = 0;
    for (int w : stored) {
        if (w <= 0)
            return {};
        sum += w;
    }
    if (stored.isEmpty() || sum <= 0)
        return {};
    QList<int> widths;
    for (int w : stored)
        widths.append(static_cast<int>(w / sum * total));
    return widths;
}

QString AbJobTableColumnModel::getWidthKey(int column) const
{
    return cmn::MessageFormat::format(i_sPropWidth, column);
}

QString AbJobTableColumnModel::getPositionKey(int column) const
{
    return cmn::MessageFormat::format(i_sPropPos, column);
}

void AbJobTableColumnModel::initTableColumns(QTableView* table)
{
    if (!table)
        return;
    _setCellWidth(table);
    _setCellPosition(table);
    _setCellEditors(table);
    _setCellRenderers(table);
    if (!i_tblListened_s.contains(table)) {
        i_tblListened_s.insert(table);
        const QPointer<QTableView> view(table);
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this, view]() {
            if (view && !i_bRestoring && !cmn::ColumnFill::isFilling(view) && _serves(view->model()))
                _saveWidths(view);
        });
        connect(table, &QObject::destroyed, this, [this, table]() { i_tblListened_s.remove(table); });
    }
}

void AbJobTableColumnModel::_setCellWidth(QTableView* table)
{
    try {
        // The columns fill the table's width; without stored widths each column is as wide as
        // its title and its values need until the operator resizes one.
        cmn::ColumnFill* fill = cmn::ColumnFill::keep(table);
        PropMainWindow& settings = PropMainWindow::getInstance();
        const QString first = settings.getString(getWidthKey(0));
        if (first.isEmpty()) {
            fill->fitContents();
            return;
        }
        QHeaderView* header = table->horizontalHeader();
        const int count = i_tmdJob->getColumnCount();
        QList<int> stored;
        int total = 0;
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            const int w = settings.getString(getWidthKey(i)).toInt(&ok);
            stored.append(ok ? w : 0);
            total += header->sectionSize(i);
        }
        const QList<int> widths = proportionalWidths(stored, total);
        if (widths.isEmpty()) {
            fill->fitContents();
            return;
        }
        i_bRestoring = true;
        for (int i = 0; i < count; ++i)
            header->resizeSection(i, widths.at(i));
        fill->setWidths(widths);
        i_bRestoring = false;
    } catch (...) {
        i_bRestoring = false;
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbJobTableColumnModel::_setCellPosition(QTableView* table)
{
    PropMainWindow& settings = PropMainWindow::getInstance();
    if (settings.getString(getPositionKey(0)).isEmpty())
        return;
    QHeaderView* header = table->horizontalHeader();
    for (int i = 0; i < i_tmdJob->getColumnCount(); ++i) {
        bool ok = false;
        const int wanted = settings.getString(getPositionKey(i)).toInt(&ok);
        if (!ok || wanted < 0 || wanted >= i_tmdJob->getColumnCount())
            continue;
        const int now = header->visualIndex(i);
        if (now != wanted)
            header->moveSection(now, wanted);
    }
}

bool AbJobTableColumnModel::_serves(const QAbstractItemModel* model) const
{
    // The models of one family (the editable methods' lists, every printer's execution list)
    // have the same columns and share this column model.
    return model != nullptr && i_tmdJob != nullptr && typeid(*model) == typeid(*i_tmdJob);
}

void AbJobTableColumnModel::_saveWidths(QTableView* table)
{
    PropMainWindow& settings = PropMainWindow::getInstance();
    QHeaderView* header = table->horizontalHeader();
    const int count = i_tmdJob->getColumnCount();
    for (int i = 0; i < count; ++i)
        settings.set(getWidthKey(i), static_cast<qint32>(header->sectionSize(i)));
    // The other tables of the family take the same widths.
    i_bRestoring = true;
    for (QTableView* other : std::as_const(i_tblListened_s)) {
        if (other == table || !_serves(other->model()))
            continue;
        QHeaderView* otherHeader = other->horizontalHeader();
        for (int i = 0; i < count && i < otherHeader->count(); ++i) {
            if (otherHeader->sectionSize(i) != header->sectionSize(i))
                otherHeader->resizeSection(i, header->sectionSize(i));
        }
    }
    i_bRestoring = false;
}

void AbJobTableColumnModel::_setCellEditors(QTableView* table)
{
    const QStringList keys = i_tmdJob->getKeys();
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == QLatin1String(JobInfo::PRINTER)) {
            cmn::StoppableComboBox* combo = ComboBoxFactory::getInstance().create(
                QString::fromLatin1(JobInfo::PRINTER), i_obsvrEditor, AppStat::getInstance().getMaxPrinter());
            auto* editor = new ComboBoxTableCellEditor(combo, i_rplrEditor, table);
            delete table->itemDelegateForColumn(i);
            table->setItemDelegateForColumn(i, editor);
        } else if (keys.at(i) == QLatin1String(JobInfo::CYCLE)) {
            cmn::NumberSpinner* spinner =
                NumberSpinnerFactory::getInstance().create(QString::fromLatin1(JobInfo::CYCLE), i_obsvrEditor, 0, 1);
            spinner->setMinimum(1);
            spinner->setMaximum(999);
            spinner->setStepSize(1);
            auto* editor = new NumberSpinnerTableCellEditor(spinner, table);
            delete table->itemDelegateForColumn(i);
            table->setItemDelegateForColumn(i, editor);
        }
    }
}

void AbJobTableColumnModel::_setCellRenderers(QTableView* table)
{
    const QStringList keys = i_tmdJob->getKeys();
    for (int i = 0; i < keys.size(); ++i) {
        const QString& key = keys.at(i);
        QAbstractItemDelegate* renderer = nullptr;
        const AbJobTableModel::ValueClass cls = i_tmdJob->getColumnClass(i);
        if (cls == AbJobTableModel::ValueClass::Image)
            renderer = new ImageTableCellRenderer(table);
        else if (cls == AbJobTableModel::ValueClass::Date)
            renderer = new DateTableCellRenderer(table);
        else if (key == QLatin1String(JobInfo::FILESIZE))
            renderer = new FileSizeTableCellRenderer(table);
        else if (key == QLatin1String(JobInfo::CYCLE) || key == QLatin1String(JobInfo::PRINTER))
            continue;
        else if (key == QLatin1String(JobInfo::STAT))
            renderer = new MultiLineCellRenderer(table);
        QAbstractItemDelegate* before = table->itemDelegateForColumn(i);
        table->setItemDelegateForColumn(i, renderer);
        delete before;
    }
}

void EditableTableColumnModel::_initConcrete()
{
    i_sPropWidth = QStringLiteral("wEdt{0,number,##00}");
    i_sPropPos = QStringLiteral("cEdt{0,number,##00}");
}

void VxlTableColumnModel::_initConcrete()
{
    i_sPropWidth = QStringLiteral("wVxl{0,number,##00}");
    i_sPropPos = QStringLiteral("cVxl{0,number,##00}");
}

void ExecTableColumnModel::_initConcrete()
{
    i_sPropWidth = QStringLiteral("wExc{0,number,##00}");
    i_sPropPos = QStringLiteral("cExc{0,number,##00}");
}

EditableTableColumnModel* EditableTableColumnModel::create(AbJobTableModel* model, AbJobTabler* observer,
                                                           QObject* parent)
{
    auto* made = new EditableTableColumnModel(model, observer, parent);
    made->_initConcrete();
    return made;
}

VxlTableColumnModel* VxlTableColumnModel::create(AbJobTableModel* model, AbJobTabler* observer, QObject* parent)
{
    auto* made = new VxlTableColumnModel(model, observer, parent);
    made->_initConcrete();
    return made;
}

ExecTableColumnModel* ExecTableColumnModel::create(AbJobTableModel* model, AbJobTabler* observer, QObject* parent)
{
    auto* made = new ExecTableColumnModel(model, observer, parent);
    made->_initConcrete();
    return made;
}

} // namespace rip
