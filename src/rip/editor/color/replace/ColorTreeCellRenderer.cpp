/*
 * A delegate that puts a colour swatch or a folder icon in front of each tree node. The colours
 * are looked up by item address in a table that setColors replaces as a whole, so the table has to
 * be renewed whenever the items are. swatch repaints one mutable image, and initStyleOption turns
 * it into the icon for the cell being prepared.
 */
#include "rip/editor/color/replace/ColorTreeCellRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>

namespace rip {

ColorTreeCellRenderer::ColorTreeCellRenderer(QObject* parent)
    : QStyledItemDelegate(parent), i_oImage(SWATCH_WIDTH, SWATCH_HEIGHT, QImage::Format_RGB32)
{
    i_oImage.fill(Qt::white);
}

void ColorTreeCellRenderer::setColors(const std::optional<Colors>& colors)
{
    i_oColor_h = colors ? *colors : Colors();
}

std::optional<QColor> ColorTreeCellRenderer::getColor(const QStandardItem* node) const
{
    // The pointer serves only as a key and is not dereferenced.
    const auto it = i_oColor_h.constFind(node);
    if (it == i_oColor_h.constEnd())
        return std::nullopt;
    return *it;
}

QImage ColorTreeCellRenderer::swatch(const QColor& color) const
{
    i_oImage.fill(color);
    QPainter g(&i_oImage);
    g.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel larger than its given size, so 19 x 14 outlines
    // the full 20 x 15 image.
    g.drawRect(0, 0, i_iWidth - 1, i_iHeight - 1);
    return i_oImage;
}

void ColorTreeCellRenderer::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call comes first because it fills the option from the model; the icon set below
    // would otherwise be overwritten.
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    const QStandardItem* node = model != nullptr ? model->itemFromIndex(index) : nullptr;
    const bool leaf = node != nullptr && !node->hasChildren();
    const std::optional<QColor> color = node != nullptr ? getColor(node) : std::nullopt;
    const bool enabled = option->widget == nullptr || option->widget->isEnabled();
    // A childless node without an entry in the table, such as an empty root, gets the folder icon.
    if (leaf && color) {
        // One image serves every leaf: painted for this cell just before it is drawn.
        i_oIcon = QIcon(QPixmap::fromImage(swatch(*color)));
        // Disabled trees keep the swatch's colour: the same pixmap for both modes.
        if (!enabled)
            i_oIcon.addPixmap(QPixmap::fromImage(i_oImage), QIcon::Disabled);
        option->icon = i_oIcon;
    } else {
        QStyle* style = option->widget != nullptr ? option->widget->style() : QApplication::style();
        option->icon = style->standardIcon(QStyle::SP_DirClosedIcon);
    }
    // The items carry no icon data of their own, so the flag must be set here for the icon to be
    // drawn.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(i_iWidth, i_iHeight);
}

} // namespace rip
