#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QStyledItemDelegate>

class QStandardItem;

namespace rip {

// Draws the nodes of the colour-collection tree: a colour leaf with a 20 x 15 swatch of its
// colour outlined in black (one shared image repainted for each cell), every other node with the
// closed-folder icon; disabled trees keep the swatch's colour.
class ColorTreeCellRenderer final : public QStyledItemDelegate
{
public:
    using Colors = QHash<const QStandardItem*, QColor>;

    static constexpr int SWATCH_WIDTH = 20;
    static constexpr int SWATCH_HEIGHT = 15;

    explicit ColorTreeCellRenderer(QObject* parent = nullptr);

    // The colours by leaf node; none gives an empty table.
    void setColors(const std::optional<Colors>& colors);
    const Colors& getColors() const { return i_oColor_h; }
    // The colour of a node; none when it has no colour.
    std::optional<QColor> getColor(const QStandardItem* node) const;
    // The swatch as painted for a colour (tests and the delegate).
    QImage swatch(const QColor& color) const;

    // The cell's text, selection colours and its swatch or folder icon.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Colors i_oColor_h;
    int i_iWidth = SWATCH_WIDTH;
    int i_iHeight = SWATCH_HEIGHT;
    mutable QImage i_oImage;
    mutable QIcon i_oIcon;
};

} // namespace rip
