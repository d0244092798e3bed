/*
 * Passes tooltips and object names from an outer widget to those inside it, and answers questions
 * about layouts and row heights. The only state is a per-thread marker by which passToolTipOn()
 * recognises the change event it causes itself.
 */
#include "cmn/widgets/GuiUtil.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace cmn {

namespace {
// The composite whose own tooltip is being cleared: that change is not passed on again.
thread_local QWidget* c_cmpClearing = nullptr;
} // namespace

void GuiUtil::setToolTipText(QWidget* component, const QString& text)
{
    if (component == nullptr)
        return;
    // Direct children with recursion, not one deep search, so that skipping a window also skips
    // everything inside it.
    const QList<QWidget*> children = component->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Popup menus and dialogs parented to the component are windows of their own.
        if (child->isWindow())
            continue;
        child->setToolTip(text);
        setToolTipText(child, text);
    }
}

bool GuiUtil::passToolTipOn(QWidget* composite, QEvent* event)
{
    if (composite == nullptr || event == nullptr || event->type() != QEvent::ToolTipChange)
        return false;
    // Clearing the tooltip below sends this same event again before setToolTip() returns. Without
    // this check the call would enter itself endlessly.
    if (c_cmpClearing == composite)
        return true;
    const QString text = composite->toolTip();
    c_cmpClearing = composite;
    composite->setToolTip(QString());
    c_cmpClearing = nullptr;
    setToolTipText(composite, text.isEmpty() ? QString() : text);
    return true;
}

void GuiUtil::shareName(QObject* outer, QObject* inner, const QString& suffix)
{
    if (outer == nullptr || inner == nullptr)
        return;
    // An unnamed outer leaves the inner unnamed too, not named by the bare suffix. The connection
    // ends when either object is destroyed.
    inner->setObjectName(outer->objectName().isEmpty() ? QString() : outer->objectName() + suffix);
    QObject::connect(outer, &QObject::objectNameChanged, inner,
                     [inner, suffix](const QString& name) { inner->setObjectName(name + suffix); });
}

bool GuiUtil::isLaidOut(const QLayout* layout, const QWidget* widget)
{
    if (layout == nullptr)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // An item that holds no layout gives null here, which ends the recursion.
        if (item->widget() == widget || isLaidOut(item->layout(), widget))
            return true;
    }
    return false;
}

int GuiUtil::textRowHeight(const QAbstractItemView* view)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.features = QStyleOptionViewItem::HasDisplay;
    // A capital and a letter with a descender, so the sample spans the usual height of a line.
    option.text = QStringLiteral("Xg");
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).height();
}

} // namespace cmn
