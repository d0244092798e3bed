#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/IfEventListener.h"
#include "cmn/widgets/ImageComponent.h"
#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ListenerGate.h"

#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>

namespace cmn {

// A vertical list of pictures with its own selection by mouse. The marks of an entry (selected,
// decorated) are kept in the model's entries, not in the list's own selection, and are drawn
// over the picture as a rectangle or a cross. Every cell is as wide as the list and 1/1.62 of
// that high; the list never scrolls sideways.
class ImageListPane : public PassesToolTip<QWidget>
{
public:
    // Selection modes.
    static constexpr int NO_SELECTION = 0;             // the mouse selects nothing
    static constexpr int SINGLE_SELECTION = 1;         // a click selects the entry alone; off the entries clears
    static constexpr int ONE_SELECTION = 2;            // one entry stays selected once one was clicked
    static constexpr int MULTIPLE_CLICK_SELECTION = 3; // each click toggles the entry
    static constexpr int MULTIPLE_CTRL_SELECTION = 4;  // a click selects it alone, Ctrl toggles; off the entries clears
    // How a selected entry is marked.
    static constexpr int SELECT_RECT = 0;
    static constexpr int SELECT_CROSS = 1;
    // How a decorated entry is marked.
    static constexpr int DECORATE_NONE = 0;
    static constexpr int DECORATE_RECT = 1;
    static constexpr int DECORATE_CROSS = 2;

    // Draws one entry: the picture, a thin black frame around it, then the decoration mark and
    // over it the selection mark (line width 3; rectangles blue, crosses red).
    class ImageListCellRenderer : public QStyledItemDelegate
    {
    public:
        explicit ImageListCellRenderer(ImageListPane* pane);
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
        void setCellSize(const QSize& size) { i2_dmCell = size; }

        // The lowered bevel border of a cell.
        static constexpr int BORDER = 2;

    private:
        ImageListPane* i2_pnOwner;
        QSize i2_dmCell;
    };

    explicit ImageListPane(QWidget* parent = nullptr);
    explicit ImageListPane(ImageListModel* model, QWidget* parent = nullptr);
    // The pane takes the model over (it becomes the model's parent when it has none).
    ImageListPane(ImageListModel* model, int selection, int selImage, int decorateImage, QWidget* parent = nullptr);

    ImageListModel* getImageListModel() const { return i_mdlImage; }
    QListView* getList() const { return i_oList; }

    int getSelection() const { return i_iSelection; }
    void setSelection(int selection) { i_iSelection = selection; }
    int getSelImage() const { return i_iSelImage; }
    void setSelImage(int selImage) { i_iSelImage = selImage; }
    int getDecorateImage() const { return i_iDecorateImage; }
    void setDecorateImage(int decorateImage) { i_iDecorateImage = decorateImage; }

    // Cells as wide as the list's viewport and 1/1.62 of that high (whole pixels); also done
    // on every resize.
    void resizeCells() { _resizeCells(); }

    // Mouse presses on the list, after the pane's own selection handling.
    void addListMouseListener(const EventListenerPtr& listener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _select(QMouseEvent* event);
    void _resizeCells();

    QListView* i_oList;
    ImageListModel* i_mdlImage;
    ImageListCellRenderer* i_rndrCell;
    int i_iSelection;
    int i_iSelImage;
    int i_iDecorateImage;
    ListenerGate i_lsnrMouse_l;
};

} // namespace cmn
