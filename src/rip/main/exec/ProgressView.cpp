#include "rip/main/exec/ProgressView.h"

#include "rip/job/IfProgressRow.h"
#include "rip/job/ProgressViewModel.h"
#include "rip/main/exec/ProgressContentView.h"
#include "rip/ui/PassedTimePanel.h"
#include "rip/ui/RemainTimePanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace rip {

ProgressView::ProgressView(QWidget* parent)
    : QWidget(parent)
    , i_lytThis(new QGridLayout(this))
{
    i_lytThis->setContentsMargins(0, 0, 0, 0);
    i_lytThis->setSpacing(0);
    _addInnerPanel();
}

ProgressView::ProgressView(std::shared_ptr<ProgressViewModel> model, QWidget* parent)
    : ProgressView(parent)
{
    i_mdlView = std::move(model);
    if (!i_mdlView)
        return;
    const QPointer<ProgressView> self(this);
    i_mdlView->setAddListener([self](const ProgressViewModel::Rows& rows) {
        ProgressView* target = self.data();
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target,
            [self, rows]() {
                if (self)
                    self->addContents(rows);
            },
            Qt::QueuedConnection);
    });
    addContents(i_mdlView->getContents());
}

ProgressView::~ProgressView()
{
    if (i_mdlView)
        i_mdlView->setAddListener({});
}

void ProgressView::addContents(const QList<std::shared_ptr<IfProgressRow>>& rows)
{
    if (i_nProgress > MAX_GRIDS) {
        _addInnerPanel();
        i_nProgress = 0;
    }
    for (const auto& row : rows) {
        if (row)
            _addContent(row);
    }
}

void ProgressView::_addInnerPanel()
{
    auto* inner = new QWidget(this);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(2, 1);
    i_pnlInner_l.append(inner);
    i_lytThis->addWidget(inner, i_nInnerPnl, 0, Qt::AlignLeft | Qt::AlignTop);
    i_lytThis->setRowStretch(i_nInnerPnl, 0);
    ++i_nInnerPnl;
    // The rows stand at the top; the space below stays empty.
    i_lytThis->setRowStretch(i_nInnerPnl, 1);
}

void ProgressView::_addContent(const std::shared_ptr<IfProgressRow>& row)
{
    QWidget* inner = i_pnlInner_l.last();
    auto* grid = static_cast<QGridLayout*>(inner->layout());
    auto* view = new ProgressContentView(row, this);
    i_vwCntnt_l.append(view);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

    auto place = [&](QWidget* w, int column, int span, int top, int leftM, int bottom, int right, bool fill) {
        auto* cell = new QWidget(inner);
        auto* box = new QGridLayout(cell);
        box->setContentsMargins(leftM, top, right, bottom);
        w->setParent(cell);
        box->addWidget(w, 0, 0, fill ? Qt::Alignment() : left);
        grid->addWidget(cell, i_nProgress, column, 1, span, fill ? Qt::Alignment() : left);
    };

    if (row->isSeparate()) {
        auto* strip = new QFrame(inner);
        strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
        strip->setFixedHeight(5);
        auto* cell = new QWidget(inner);
        auto* box = new QGridLayout(cell);
        box->setContentsMargins(10, 5, 10, 5);
        strip->setParent(cell);
        box->addWidget(strip, 0, 0);
        grid->addWidget(cell, i_nProgress, 0, 1, 5);
        ++i_nProgress;
    }
    if (view->isHeader()) {
        place(view->getHeaderComponent(), 0, 3, 1, 10, 0, 10, false);
        ++i_nProgress;
        return;
    }
    if (QWidget* counter = view->getCounterComponent())
        place(counter, 0, 1, 1, row->isSeparate() ? 10 : 20, 0, 10, true);
    else
        place(new QWidget(), 0, 1, 1, 10, 0, 10, false);
    place(view->getProcessComponent(), 1, 1, 1, 10, 0, 10, false);
    QProgressBar* bar = view->getProgressComponent();
    auto* frame = new QFrame();
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* frameBox = new QGridLayout(frame);
    frameBox->setContentsMargins(1, 1, 1, 1);
    frameBox->addWidget(bar, 0, 0);
    place(frame, 2, 1, 1, 0, 0, 10, true);
    if (QWidget* passed = view->getPassedComponent())
        place(passed, 3, 1, 1, 0, 0, 10, false);
    if (QWidget* remain = view->getRemainComponent())
        place(remain, 4, 1, 1, 0, 0, 10, false);
    ++i_nProgress;
}

} // namespace rip
