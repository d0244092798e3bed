#pragma once

#include <QItemSelection>
#include <QMouseEvent>

#include <functional>

namespace cmn {

// An item view that tells its selection changes with the flag "still adjusting": while the
// first mouse button is held on the view (a click or a drag in progress) every change is
// adjusting, and when the button is released after such changes one final change that is not
// adjusting follows. Keyboard and programmatic changes are never adjusting. A call that
// changes nothing (the toolkit makes one when a model is set) is not a change.
template <class View>
class AdjustingView : public View
{
public:
    using View::View;

    bool getValueIsAdjusting() const { return i_bAdjusting; }
    // Called with the adjusting flag on every selection change of the view.
    void setSelectionHandler(std::function<void(bool adjusting)> handler) { i_fnSelection = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            i_bAdjusting = true;
            i_bChanged = false;
        }
        View::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        View::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && i_bAdjusting) {
            i_bAdjusting = false;
            if (i_bChanged && i_fnSelection)
                i_fnSelection(false);
            i_bChanged = false;
        }
    }

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        View::selectionChanged(selected, deselected);
        // A new model tells its (empty) selection without any change.
        if (selected.isEmpty() && deselected.isEmpty())
            return;
        i_bChanged = i_bAdjusting;
        if (i_fnSelection)
            i_fnSelection(i_bAdjusting);
    }

private:
    std::function<void(bool)> i_fnSelection;
    bool i_bAdjusting = false;
    bool i_bChanged = false;
};

} // namespace cmn
