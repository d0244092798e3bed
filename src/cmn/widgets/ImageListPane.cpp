/*
 * Shows the model's pictures in a QListView and replaces the view's own mouse selection with marks
 * kept in the model. The event filter on the viewport takes mouse presses: _select() changes the
 * marks as the selection mode asks, then the listeners are called. A repaint brings the marks to
 * the screen, since the cell renderer reads the entry, the selection mode and the mark styles
 * while it paints. A resize of the viewport runs _resizeCells(), which gives the renderer and the
 * view the same cell size.
 */
#include "cmn/widgets/ImageListPane.h"

#include "cmn/widgets/GuiUtil.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace cmn {

ImageListPane::ImageListCellRenderer::ImageListCellRenderer(ImageListPane* pane)
    : QStyledItemDelegate(pane)
    , i2_pnOwner(pane)
{
}

QSize ImageListPane::ImageListCellRenderer::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return i2_dmCell;
}

void ImageListPane::ImageListCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    const ImageListModel* model = i2_pnOwner->getImageListModel();
    if (model == nullptr || index.row() >= model->getSize())
        return;
    const ImageListModel::Entry& entry = model->getEntry(index.row());
    const QRect cell = option.rect;
    painter->save();
    // From here on coordinates are relative to the cell. The clip keeps the thick mark lines from
    // spilling into neighbouring cells, and restore() undoes both.
    painter->translate(cell.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), cell.size()));
    // The cell is opaque: its background, then the lowered bevel border.
    painter->fillRect(QRect(QPoint(0, 0), cell.size()), i2_pnOwner->getList()->palette().base());
    const int w = cell.width();
    const int h = cell.height();
    painter->setPen(QColor(128, 128, 128));
    painter->drawLine(0, 0, w - 1, 0);
    painter->drawLine(0, 0, 0, h - 1);
    painter->setPen(Qt::white);
    // Starting at 1 leaves the corner pixels at the bottom left and top right grey; in a cell 100
    // wide the right line is at x = 99.
    painter->drawLine(1, h - 1, w - 1, h - 1);
    painter->drawLine(w - 1, 1, w - 1, h - 1);

    const QMargins insets(BORDER, BORDER, BORDER, BORDER);
    const QRect drawn = ImageComponent::paintImage(*painter, cell.size(), insets, entry.image);
    if (!drawn.isEmpty()) {
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(drawn);
    }

    auto drawRect = [&] {
        painter->setPen(QPen(Qt::blue, 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(0, 0, w - 1, h - 1));
    };
    auto drawCross = [&] {
        painter->setPen(QPen(Qt::red, 3));
        painter->drawLine(0, 0, w - 1, h - 1);
        painter->drawLine(0, h - 1, w - 1, 0);
    };
    if (entry.decorated) {
        if (i2_pnOwner->getDecorateImage() == DECORATE_RECT)
            drawRect();
        else if (i2_pnOwner->getDecorateImage() == DECORATE_CROSS)
            drawCross();
    }
    // In mode NO_SELECTION the marks stay in the model but are not drawn. A style other than
    // SELECT_CROSS gives the rectangle.
    if (entry.selected && i2_pnOwner->getSelection() != NO_SELECTION) {
        if (i2_pnOwner->getSelImage() == SELECT_CROSS)
            drawCross();
        else
            drawRect();
    }
    painter->restore();
}

ImageListPane::ImageListPane(QWidget* parent)
    : ImageListPane(nullptr, SINGLE_SELECTION, SELECT_RECT, DECORATE_NONE, parent)
{
}

ImageListPane::ImageListPane(ImageListModel* model, QWidget* parent)
    : ImageListPane(model, SINGLE_SELECTION, SELECT_RECT, DECORATE_NONE, parent)
{
}

ImageListPane::ImageListPane(ImageListModel* model, int selection, int selImage, int decorateImage, QWidget* parent)
    : PassesToolTip<QWidget>(parent)
    , i_oList(new QListView(this))
    , i_mdlImage(model != nullptr ? model : new ImageListModel(this))
    , i_rndrCell(new ImageListCellRenderer(this))
    , i_iSelection(selection)
    , i_iSelImage(selImage)
    , i_iDecorateImage(decorateImage)
{
    // A model that came with a parent keeps it; its owner must then keep it alive as long as the
    // pane uses it.
    if (i_mdlImage->parent() == nullptr)
        i_mdlImage->setParent(this);
    i_oList->setModel(i_mdlImage);
    i_oList->setItemDelegate(i_rndrCell);
    i_oList->setUniformItemSizes(true);
    i_oList->setSpacing(0);
    QPalette palette = i_oList->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    i_oList->setPalette(palette);
    // Mouse events of a scroll area go to its viewport, so the filter sits there and not on the
    // list itself.
    i_oList->viewport()->installEventFilter(this);
    i_oList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    i_oList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    i_oList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_oList);
    GuiUtil::shareName(this, i_oList);
}

void ImageListPane::addListMouseListener(const EventListenerPtr& listener)
{
    i_lsnrMouse_l.add(listener);
    // add() only records the listener; start() attaches it, and without that call it would receive
    // no events.
    i_lsnrMouse_l.start();
}


bool ImageListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_oList->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
            _resizeCells();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The marks change before the listeners run, so a listener sees the new selection. A
            // double click reaches the listeners too but leaves the marks alone. Returning true
            // keeps the press from the view.
            _select(static_cast<QMouseEvent*>(event));
            i_lsnrMouse_l.dispatch(ComponentEvent::fromInput(i_oList, event));
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // The list's own selection is not used.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ImageListPane::_resizeCells()
{
    const int width = i_oList->viewport()->width();
    // The cast cuts off the fraction: a viewport 200 wide gives 200 / 1.62 = 123.4, so the cells
    // are 123 high.
    const QSize cell(width, static_cast<int>(width / 1.62));
    i_rndrCell->setCellSize(cell);
    i_oList->setGridSize(cell);
    i_oList->doItemsLayout();
}

void ImageListPane::_select(QMouseEvent* event)
{
    // Acts on a left press without the right button held. The second press of a double click is
    // skipped, so it cannot toggle an entry back.
    if (i_iSelection == NO_SELECTION || event->type() == QEvent::MouseButtonDblClick
        || event->button() != Qt::LeftButton || (event->buttons() & Qt::RightButton))
        return;
    i_oList->clearSelection();
    const QModelIndex hit = i_oList->indexAt(event->position().toPoint());
    const bool onEntry = hit.isValid() && i_oList->visualRect(hit).contains(event->position().toPoint());
    const int clicked = onEntry ? hit.row() : -1;
    const int count = i_mdlImage->getSize();
    // With row -1 no entry matches, so every selected mark is cleared.
    auto selectOnly = [&](int row) {
        for (int i = 0; i < count; ++i)
            i_mdlImage->setSelected(i, i == row);
    };
    switch (i_iSelection) {
    case SINGLE_SELECTION:
        selectOnly(clicked);
        break;
    case ONE_SELECTION:
        if (clicked < 0)
            break;
        for (int i = 0; i < count; ++i) {
            if (!i_mdlImage->getSelected(i))
                continue;
            // The entry is selected already: no mark changes and no repaint is needed.
            if (i == clicked)
                return;
            i_mdlImage->setSelected(i, false);
            i_oList->setCurrentIndex(i_mdlImage->index(i));
            break;
        }
        i_mdlImage->setSelected(clicked, true);
        i_oList->setCurrentIndex(i_mdlImage->index(clicked));
        break;
    case MULTIPLE_CLICK_SELECTION:
        if (clicked >= 0)
            i_mdlImage->setSelected(clicked, !i_mdlImage->getSelected(clicked));
        break;
    case MULTIPLE_CTRL_SELECTION:
        if (clicked < 0)
            selectOnly(-1);
        else if (event->modifiers() & Qt::ControlModifier)
            i_mdlImage->setSelected(clicked, !i_mdlImage->getSelected(clicked));
        else
            selectOnly(clicked);
        break;
    default:
        break;
    }
    i_oList->viewport()->update();
}

} // namespace cmn
