/*
 * Builds the viewer with its rulers, sizes it and passes input on to listeners. The constructor
 * centres the back panel in this widget and lays the five viewers out in a grid on it. A size in
 * millimetres goes through ViewerFit, and the one resolution and pixel size that come back set the
 * fixed sizes of the viewers and the back panel. The focus frame depends on both the setFocusImage
 * flag and the keyboard focus, so a change of either asks the back panel to repaint.
 */
#include "rip/viewer/ScaleViewerPanel.h"

#include "cmn/widgets/GuiUtil.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerFit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace rip {

namespace {
// The margins, the rulers and the indicators take 60 pixels each way, and one more is kept.
constexpr int FRAME_TOTAL = 2 * ScaleViewerPanel::INSET_SIZE + ScaleViewerPanel::SCALE_V_WIDTH
                            + ScaleViewerPanel::INDICATOR_V_WIDTH;
} // namespace

ScaleViewerPanel::BackPanel::BackPanel(ScaleViewerPanel* owner)
    : QWidget(owner)
    , i2_pnOwner(owner)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, COLOR_DEFAULT);
    setPalette(palette);
    setAutoFillBackground(true);
}

void ScaleViewerPanel::BackPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The focus that counts is the owner's own: a click on a viewer moves the focus to that
    // viewer, and the frame goes.
    if (i2_pnOwner->getFocusImage() && i2_pnOwner->hasFocus()) {
        QPainter g(this);
        g.setPen(COLOR_FOCUS);
        // An outline drawn with a one pixel pen covers one pixel more than the given size, so a
        // back panel 560 pixels wide needs 559 here to keep its right edge visible.
        g.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void ScaleViewerPanel::BackPanel::addMouseListener(const cmn::EventListenerPtr& listener)
{
    i2_lsnrMouse_l.add(listener);
    i2_lsnrMouse_l.start();
}

void ScaleViewerPanel::BackPanel::mousePressEvent(QMouseEvent* event)
{
    i2_lsnrMouse_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
    QWidget::mousePressEvent(event);
}

void ScaleViewerPanel::BackPanel::mouseReleaseEvent(QMouseEvent* event)
{
    i2_lsnrMouse_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
    QWidget::mouseReleaseEvent(event);
}

ScaleViewerPanel::ScaleViewerPanel(QWidget* parent)
    : QWidget(parent)
    , i_oBackPanel(new BackPanel(this))
{
    // The viewers are declared before i_oBackPanel, which must exist first as their parent, so
    // they are created here and not in the initializer list.
    i_oViewer = new StrategicViewer(i_oBackPanel);
    i_oScaleV = new StrategicViewer(i_oBackPanel);
    i_oScaleH = new StrategicViewer(i_oBackPanel);
    i_oIndicatorV = new StrategicViewer(i_oBackPanel);
    i_oIndicatorH = new StrategicViewer(i_oBackPanel);
    for (StrategicViewer* viewer : {i_oViewer, i_oScaleV, i_oScaleH, i_oIndicatorV, i_oIndicatorH})
        viewer->setUseClip(false);
    i_oViewer->setBorderColor(QColor(Qt::black));
    setFocusPolicy(Qt::StrongFocus);

    auto* back = new QGridLayout(i_oBackPanel);
    back->setContentsMargins(INSET_SIZE, INSET_SIZE, INSET_SIZE, INSET_SIZE);
    back->setSpacing(0);
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    back->addWidget(i_oIndicatorH, 0, 2, topLeft);
    back->addWidget(i_oScaleH, 1, 2, topLeft);
    back->addWidget(i_oIndicatorV, 2, 0, topLeft);
    back->addWidget(i_oScaleV, 2, 1, topLeft);
    back->addWidget(i_oViewer, 2, 2, topLeft);
    back->setColumnStretch(2, 1);
    back->setRowStretch(2, 1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_oBackPanel, 0, 0, Qt::AlignTop | Qt::AlignHCenter);

    cmn::GuiUtil::shareName(this, i_oViewer);
    cmn::GuiUtil::shareName(this, i_oIndicatorV, QStringLiteral("IV"));
    cmn::GuiUtil::shareName(this, i_oIndicatorH, QStringLiteral("IH"));
}

void ScaleViewerPanel::setDpi(const std::shared_ptr<cmn::DimDouble>& dpi)
{
    i_dmDpi = dpi;
    for (StrategicViewer* viewer : {i_oViewer, i_oScaleV, i_oScaleH, i_oIndicatorV, i_oIndicatorH})
        viewer->setDpi(dpi);
}

void ScaleViewerPanel::setBackPanelSize(const cmn::DimDouble& mm)
{
    // A panel of 661 by 461 leaves 600 by 400 to fit into. If the fit gives 600 by 300, the back
    // panel becomes 660 by 360. FRAME_TOTAL is summed from the widths of the vertical strips but
    // also serves for the height, so the heights of the horizontal strips must add up to the same
    // 50.
    const ViewerFit fit = ViewerFit::fit(width() - FRAME_TOTAL - 1, height() - FRAME_TOTAL - 1, mm);
    setDpi(std::make_shared<cmn::DimDouble>(fit.dpi, fit.dpi));
    const QSize d = fit.size;
    const QSize back(d.width() + FRAME_TOTAL, d.height() + FRAME_TOTAL);
    i_oBackPanel->setMinimumSize(0, 0);
    i_oBackPanel->setFixedSize(back);
    i_oViewer->setPreferredSize(d);
    i_oViewer->setFixedSize(d);
    i_oScaleV->setFixedSize(SCALE_V_WIDTH, d.height());
    i_oIndicatorV->setFixedSize(INDICATOR_V_WIDTH, d.height());
    i_oScaleH->setFixedSize(d.width(), SCALE_H_HEIGHT);
    i_oIndicatorH->setFixedSize(d.width(), INDICATOR_H_HEIGHT);
    // Activating the layouts places the widgets now; otherwise they would move only when Qt
    // handles the queued layout request.
    if (layout() != nullptr)
        layout()->activate();
    if (i_oBackPanel->layout() != nullptr)
        i_oBackPanel->layout()->activate();
}

void ScaleViewerPanel::setFocusImage(bool focus)
{
    i_bFocus = focus;
    dispBackPanel();
}

void ScaleViewerPanel::dispBackPanel()
{
    i_oBackPanel->update();
}

void ScaleViewerPanel::addKeyListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrKey_l.add(listener);
    i_lsnrKey_l.start();
}

void ScaleViewerPanel::addFocusListener(const cmn::EventListenerPtr& listener)
{
    i_lsnrFocus_l.add(listener);
    i_lsnrFocus_l.start();
}

void ScaleViewerPanel::keyPressEvent(QKeyEvent* event)
{
    // Without listeners the base class ignores the key and it goes on to the parent; with
    // listeners it stops here. Keys pressed in a focused viewer can arrive too, because
    // StrategicViewer passes them to its own base class.
    if (i_lsnrKey_l.getRecorded().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    i_lsnrKey_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void ScaleViewerPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    dispBackPanel();
    i_lsnrFocus_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

void ScaleViewerPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    dispBackPanel();
    i_lsnrFocus_l.dispatch(cmn::ComponentEvent::fromInput(this, event));
}

} // namespace rip
