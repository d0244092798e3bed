/*
 * Puts a viewer into a scroll area and passes scrolling, resizing, keys and focus changes on to
 * listeners through three gates. Scroll changes and resizes share one gate that startListener()
 * and stopListener() switch, while the key and focus gates start as soon as a listener is added.
 * The focus frame is a separate child on top of the scroll area: resizes refit it, and focus
 * changes repaint it.
 */
#include "rip/viewer/AbViewerSpnPanel.h"

#include "cmn/widgets/GuiUtil.h"
#include "rip/viewer/StrategicViewer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace rip {

namespace {

// Draws the focus frame over the panel's children; lets the mouse through.
class FocusFrame final : public QWidget
{
public:
    // The owner is also the Qt parent and deletes the frame, so the pointer kept here does not own
    // it.
    explicit FocusFrame(AbViewerSpnPanel* owner) : QWidget(owner), i2_pnOwner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a background of its own the frame leaves the viewer visible beneath it.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!i2_pnOwner->getFocusDisp() || !i2_pnOwner->hasFocus())
            return;
        QPainter g(this);
        g.setPen(AbViewerSpnPanel::COLOR_FOCUS);
        // The outline reaches one pixel past the given size, so a panel 100 wide needs 99 to keep
        // its right edge visible.
        g.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    AbViewerSpnPanel* i2_pnOwner;
};

} // namespace

AbViewerSpnPanel::AbViewerSpnPanel(QWidget* parent)
    : QWidget(parent)
    , i_spnViewer(new QScrollArea(this))
    , i_oViewer(new StrategicViewer())
    , i_wgtFocus(new FocusFrame(this))
{
    i_spnViewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    i_spnViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A click on a scroll bar thus leaves the focus, and with it the frame, on the panel.
    i_spnViewer->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    i_spnViewer->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    i_oViewer->setUseClip(true);
    // The scroll area takes ownership of the viewer, which was created without a parent.
    i_spnViewer->setWidget(i_oViewer);
    i_spnViewer->setWidgetResizable(true);
    QPalette palette = i_spnViewer->viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    i_spnViewer->viewport()->setPalette(palette);
    i_spnViewer->viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    cmn::GuiUtil::shareName(this, i_spnViewer->viewport(), QStringLiteral("VP"));
    auto changed = [this] {
        // The steps are set before the listeners hear of the change, so they find them up to date.
        _scrollSteps();
        i_lsnrThis_l.dispatch(cmn::ComponentEvent(cmn::ComponentEvent::StateChanged, getViewport()));
    };
    connect(i_spnViewer->horizontalScrollBar(), &QScrollBar::valueChanged, this, changed);
    connect(i_spnViewer->verticalScrollBar(), &QScrollBar::valueChanged, this, changed);
}

QWidget* AbViewerSpnPanel::getViewport() const
{
    return i_spnViewer->viewport();
}

QScrollBar* AbViewerSpnPanel::getHorizontalScrollBar() const
{
    return i_spnViewer->horizontalScrollBar();
}

QScrollBar* AbViewerSpnPanel::getVerticalScrollBar() const
{
    return i_spnViewer->verticalScrollBar();
}

void AbViewerSpnPanel::setDpi(const std::shared_ptr<cmn::DimDouble>& dpi)
{
    i_dmDpi = dpi;
    i_oViewer->setDpi(dpi);
}

void AbViewerSpnPanel::setFocusDisp(bool focus)
{
    i_bFocus = focus;
    i_wgtFocus->update();
}

void AbViewerSpnPanel::_scrollSteps()
{
    // The rectangle has the viewport's size but starts at 0, 0 whatever the scroll position. A
    // step of 0 from the viewer is raised to 1, so the arrows still move the view.
    const QRect visible(QPoint(0, 0), i_spnViewer->viewport()->size());
    i_spnViewer->horizontalScrollBar()->setSingleStep(qMax(1, i_oViewer->getScrollableUnitIncrement(visible, Qt::Horizontal)));
    i_spnViewer->verticalScrollBar()->setSingleStep(qMax(1, i_oViewer->getScrollableUnitIncrement(visible, Qt::Vertical)));
}

void AbViewerSpnPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    i_wgtFocus->setGeometry(rect());
    // The frame must lie above its sibling, the scroll area, which would otherwise cover it.
    i_wgtFocus->raise();
    _scrollSteps();
    // Sent last, so listeners see the frame and the scroll steps already fitted to the new size.
    i_lsnrThis_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void AbViewerSpnPanel::addKeyListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrKey_l.add(listener);
    // Starts the gate at once, as startListener() covers only the listeners of scrolling and
    // resizing.
    i_lsnrKey_l.start();
}

void AbViewerSpnPanel::addFocusListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrFocus_l.add(listener);
    i_lsnrFocus_l.start();
}

void AbViewerSpnPanel::keyPressEvent(QKeyEvent* event)
{
    // With no key listener the base class gets the key, so that it can travel on to the parent
    // widget.
    if (i_lsnrKey_l.getRecorded().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    i_lsnrKey_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void AbViewerSpnPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The frame draws according to hasFocus(), so it needs a repaint whenever the focus comes or
    // goes.
    i_wgtFocus->update();
    i_lsnrFocus_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void AbViewerSpnPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    i_wgtFocus->update();
    i_lsnrFocus_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

} // namespace rip
