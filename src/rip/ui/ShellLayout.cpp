#include "rip/ui/ShellLayout.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

namespace rip {

namespace {

// Paints the sunken bevel around a plain widget before the widget paints itself.
class BevelPainter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            qDrawShadePanel(&painter, widget->rect(), widget->palette(), true, 1);
        }
        return false;
    }
};

} // namespace

void ShellLayout::addCell(QGridLayout* grid, QWidget* widget, int row, int column, const QMargins& insets,
                          Qt::Alignment anchor, Fill fill, int rowSpan, int columnSpan)
{
    if (grid == nullptr || widget == nullptr)
        return;
    QSizePolicy policy = widget->sizePolicy();
    if (fill & HORIZONTAL)
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (fill & VERTICAL)
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    widget->setSizePolicy(policy);
    Qt::Alignment align = anchor;
    if (fill & HORIZONTAL)
        align &= ~Qt::AlignHorizontal_Mask;
    if (fill & VERTICAL)
        align &= ~Qt::AlignVertical_Mask;
    QWidget* cell = widget;
    if (!insets.isNull()) {
        cell = new QWidget(grid->parentWidget());
        auto* box = new QGridLayout(cell);
        box->setContentsMargins(insets);
        box->setSpacing(0);
        box->addWidget(widget, 0, 0, align);
        cell->setSizePolicy(policy);
        align = (fill == BOTH) ? Qt::Alignment() : align;
    }
    grid->addWidget(cell, row, column, rowSpan, columnSpan, align);
}

void ShellLayout::setLoweredBevel(QWidget* widget)
{
    if (widget == nullptr)
        return;
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
        return;
    }
    widget->setContentsMargins(2, 2, 2, 2);
    widget->installEventFilter(new BevelPainter(widget));
}

} // namespace rip
