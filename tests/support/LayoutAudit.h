#pragma once

// What an operator cannot read in a shown window, for window tests: fields, spin boxes and combo
// boxes that show less than their text, captions cut or empty, lists that show fewer rows than
// they are made for or a part of a row, cells and column titles cut, widgets squeezed below the
// size their contents need, widgets that stand outside their parent or were never laid out,
// widgets that cover a caption, and buttons, boxes and rows of boxes that are out of view at the
// window's size (cut by its edge or hidden in a pane inside a box). Header-only.

#include "cmn/widgets/GuiUtil.h"
#include "support/UndefinedTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace testsupport {

namespace layoutaudit {

// The widget named by the component names of the panels around it: "pl___t200/pl___u110/sn______s".
inline QString pathOf(const QWidget* w, const QWidget* top)
{
    QStringList names;
    for (const QWidget* at = w; at != nullptr && at != top; at = at->parentWidget())
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(at->objectName());
    if (names.isEmpty() || w->objectName().isEmpty())
        names.append(QString::fromLatin1(w->metaObject()->className()));
    return names.join(QLatin1Char('/'));
}

inline bool isAncestor(const QWidget* ancestor, const QWidget* w)
{
    for (const QWidget* at = w; at != nullptr; at = at->parentWidget())
        if (at == ancestor)
            return true;
    return false;
}

// The part of the widget the operator can see, in the window's coordinates: its rectangle cut
// by the rectangles of every widget around it.
inline QRect seenRect(const QWidget* w, const QWidget* top)
{
    QRect seen(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* at = w->parentWidget(); at != nullptr && at != top; at = at->parentWidget())
        seen &= QRect(at->mapTo(top, QPoint(0, 0)), at->size());
    return seen;
}

// Parents that place their children without a layout of their own.
inline bool placesByItself(const QWidget* parent)
{
    return qobject_cast<const QAbstractScrollArea*>(parent) != nullptr || qobject_cast<const QSplitter*>(parent) != nullptr
           || qobject_cast<const QStackedWidget*>(parent) != nullptr || qobject_cast<const QTabWidget*>(parent) != nullptr
           || qobject_cast<const QAbstractSpinBox*>(parent) != nullptr || qobject_cast<const QComboBox*>(parent) != nullptr
           || qobject_cast<const QTabBar*>(parent) != nullptr || qobject_cast<const QMainWindow*>(parent) != nullptr
           || (parent->parentWidget() != nullptr && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr);
}

// Widgets that are parts of a toolkit widget (a spin box's field, a table's header, a scroll
// bar and its container), placed by that widget.
inline bool isToolkitPart(const QWidget* w)
{
    for (const QWidget* at = w->parentWidget(); at != nullptr; at = at->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(at) || qobject_cast<const QComboBox*>(at) || qobject_cast<const QTabBar*>(at))
            return true;
        if (qobject_cast<const QAbstractItemView*>(at))
            return true;
    }
    return qobject_cast<const QScrollBar*>(w) != nullptr || qobject_cast<const QSizeGrip*>(w) != nullptr
           || w->objectName().startsWith(QLatin1String("qt_"));
}

// The width a line of text takes in the widget's font.
inline int textWidth(const QWidget* w, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The room a line edit has for its text (as the line edit computes it when it paints).
inline int lineEditRoom(const QLineEdit* edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->contentsRect();
    frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    room = room.marginsRemoved(edit->textMargins());
    return room.width() - 2 * 2;
}

// The room a combo box that cannot be edited has for the text of its entries.
inline int comboRoom(const QComboBox* combo, bool icon)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return field.width() - 2 - (icon ? combo->iconSize().width() + 4 : 0);
}

// The height of one row of the view (of the first row, or of a row of text when it has none).
inline int rowHeight(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    int h = 0;
    if (auto* table = qobject_cast<const QTableView*>(view))
        h = model != nullptr && model->rowCount() > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
    else if (model != nullptr && model->rowCount() > 0)
        h = view->sizeHintForRow(0);
    if (h <= 0)
        h = cmn::GuiUtil::textRowHeight(view);
    if (auto* list = qobject_cast<const QListView*>(view))
        h += 2 * list->spacing();
    return qMax(1, h);
}

// A box of rows: a group box, or a framed panel that lays out rows of its own (not a field, a
// list or a scroll pane).
inline bool isBox(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w) != nullptr)
        return true;
    auto* frame = qobject_cast<const QFrame*>(w);
    return frame != nullptr && frame->layout() != nullptr && frame->frameShape() != QFrame::NoFrame
           && qobject_cast<const QAbstractScrollArea*>(w) == nullptr && qobject_cast<const QLabel*>(w) == nullptr;
}

// What hides part of the widget from the operator at the window's size: the window's edge or a
// pane around it ("" when nothing does). A pane of a column that the window cannot show whole
// (one of the scrolling panes, by component name) may hold it scrolled away when a scroll brings
// it whole into view; a pane that scrolls both ways may hide anything.
inline QString hiddenPart(const QWidget* w, const QWidget* top, const QStringList& scrollingPanes)
{
    QRect whole(w->mapTo(top, QPoint(0, 0)), w->size());
    QRect seen = whole & top->rect();
    for (const QWidget* at = w->parentWidget(); at != nullptr && at != top; at = at->parentWidget()) {
        auto* pane = qobject_cast<const QAbstractScrollArea*>(at->parentWidget());
        if (pane != nullptr && pane->viewport() == at) {
            if (pane->property("scrollsSideways").toBool())
                return QString();
            if (qobject_cast<const QScrollArea*>(pane) != nullptr && scrollingPanes.contains(pane->objectName())) {
                // A box may be longer than the pane; each of its rows and buttons must fit it.
                if ((w->width() > at->width() || w->height() > at->height()) && !isBox(w))
                    return QStringLiteral("is larger than the pane %1 that shows it (%2 x %3 in %4 x %5)")
                        .arg(pathOf(pane, top)).arg(w->width()).arg(w->height()).arg(at->width()).arg(at->height());
                // It may be scrolled away: the operator scrolls to it. Then it shows where the
                // pane shows.
                whole = QRect(at->mapTo(top, QPoint(0, 0)), at->size());
                seen = whole & top->rect();
                at = pane;
                continue;
            }
        }
        seen &= QRect(at->mapTo(top, QPoint(0, 0)), at->size());
    }
    if (seen == whole)
        return QString();
    return QStringLiteral("is out of view (%1 x %2 of %3 x %4 shown)").arg(seen.width()).arg(seen.height()).arg(w->width()).arg(w->height());
}

inline QString cellText(const QAbstractItemModel* model, const QModelIndex& index)
{
    return model->data(index, Qt::DisplayRole).toString();
}

} // namespace layoutaudit

// Each fault of the shown window and everything in it, as "component path: what is wrong".
// Lists and tables made for a number of rows carry it in the property "visibleRows". The
// scrolling panes (component names) hold columns longer than the window can show: what they
// hold may lie scrolled away; everywhere else buttons, boxes and the rows of boxes are in view.
inline QStringList layoutFaults(QWidget* top, const QStringList& scrollingPanes = {})
{
    using namespace layoutaudit;
    QStringList faults;
    const auto fault = [&](const QWidget* w, const QString& what) { faults.append(pathOf(w, top) + QLatin1String(": ") + what); };

    QList<QWidget*> shown;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible() && !w->isWindow() && w->window() == top)
            shown.append(w);

    // Captions: labels, buttons and group titles with their text, where the operator reads it.
    struct Caption
    {
        const QWidget* widget;
        QRect rect;
    };
    QList<Caption> captions;

    for (QWidget* w : std::as_const(shown)) {
        const QWidget* parent = w->parentWidget();
        const bool part = isToolkitPart(w);

        // Laid out, and inside the parent.
        if (!part && parent != nullptr && !placesByItself(parent)) {
            // A layer over the whole parent (a focus frame) is placed by the parent itself.
            if (parent->layout() != nullptr && !cmn::GuiUtil::isLaidOut(parent->layout(), w) && w->geometry() != parent->rect())
                fault(w, QStringLiteral("is shown but not laid out (at %1,%2 %3 x %4)")
                             .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()));
            else if (!parent->rect().contains(w->geometry()) && w->width() > 0 && w->height() > 0)
                fault(w, QStringLiteral("lies outside its parent (%1,%2 %3 x %4 in %5 x %6)")
                             .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()).arg(parent->width()).arg(parent->height()));
        }
        // Smaller than what its contents need.
        if (!part && !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QSplitter*>(w)
            && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)
                || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || w->layout() != nullptr)) {
            const QSize need = w->minimumSizeHint();
            auto* label = qobject_cast<QLabel*>(w);
            const bool wraps = label != nullptr && label->wordWrap();
            if (need.isValid() && !wraps && (w->width() < need.width() || w->height() < need.height()))
                fault(w, QStringLiteral("is squeezed to %1 x %2 (needs %3 x %4)")
                             .arg(w->width()).arg(w->height()).arg(need.width()).arg(need.height()));
        }

        // A pane around a column of rows scrolls up and down only (unless it is made to scroll
        // both ways): what it hides sideways the operator does not see.
        if (auto* pane = qobject_cast<QScrollArea*>(w); pane != nullptr && pane->widget() != nullptr
                                                         && pane->widget()->layout() != nullptr
                                                         && pane->horizontalScrollBar()->isVisible()
                                                         && !pane->property("scrollsSideways").toBool())
            fault(pane, QStringLiteral("hides part of its column sideways (%1 px shown of %2)")
                            .arg(pane->viewport()->width()).arg(pane->widget()->width()));

        // Fields show their whole text.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const QString text = edit->displayText();
            if (!text.isEmpty() && textWidth(edit, text) + 1 > lineEditRoom(edit))
                fault(edit, QStringLiteral("shows only part of \"%1\" (%2 px for %3)")
                                .arg(text).arg(lineEditRoom(edit)).arg(textWidth(edit, text) + 1));
        }
        if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                const int room = comboRoom(combo, !combo->itemIcon(i).isNull());
                if (textWidth(combo, text) > room)
                    fault(combo, QStringLiteral("cannot show its entry \"%1\" (%2 px for %3)").arg(text).arg(room).arg(textWidth(combo, text)));
            }
        }

        // Lists and tables: whole rows, as many as they are made for; cells and titles whole.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view != nullptr && view->model() != nullptr) {
            const QAbstractItemModel* model = view->model();
            const int row = rowHeight(view);
            const int height = view->viewport()->height();
            const int whole = height / row;
            const int wanted = view->property("visibleRows").toInt();
            if (wanted > 0 && whole < wanted)
                fault(view, QStringLiteral("shows %1 rows of the %2 it is made for").arg(whole).arg(wanted));
            else if (whole < 1)
                fault(view, QStringLiteral("shows no whole row (%1 px for rows of %2)").arg(height).arg(row));
            if (wanted > 0 && qobject_cast<QListView*>(view) && model->rowCount() > whole && height % row != 0)
                fault(view, QStringLiteral("shows part of a row (%1 px for rows of %2)").arg(height).arg(row));
            if (auto* table = qobject_cast<QTableView*>(view)) {
                QHeaderView* header = table->horizontalHeader();
                for (int c = 0; c < model->columnCount(); ++c) {
                    if (table->isColumnHidden(c) || table->columnWidth(c) <= 0)
                        continue;
                    const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                    const QVariant font = model->headerData(c, Qt::Horizontal, Qt::FontRole);
                    const QFontMetrics titleMetrics(font.isValid() ? font.value<QFont>() : header->font());
                    const int titleWidth = titleMetrics.horizontalAdvance(title)
                                           + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    if (header->isVisible() && !title.isEmpty() && titleWidth > table->columnWidth(c))
                        fault(table, QStringLiteral("cuts the title of column %1 \"%2\"").arg(c).arg(title));
                    // A cell as its delegate draws it.
                    QStyleOptionViewItem option;
                    option.initFrom(table);
                    option.font = table->font();
                    option.fontMetrics = table->fontMetrics();
                    for (int r = 0; r < model->rowCount(); ++r) {
                        const QModelIndex index = model->index(r, c);
                        const QString text = cellText(model, index);
                        QAbstractItemDelegate* delegate = table->itemDelegateForIndex(index);
                        const int need = delegate != nullptr ? delegate->sizeHint(option, index).width() : textWidth(table, text);
                        if (!text.isEmpty() && need > table->columnWidth(c) && table->indexWidget(index) == nullptr) {
                            fault(table, QStringLiteral("cuts the cell %1,%2 \"%3\" (%4 px for %5)").arg(r).arg(c).arg(text).arg(table->columnWidth(c)).arg(need));
                            break;
                        }
                    }
                }
            }
        }

        // Buttons, boxes and the rows of boxes in view as the window is, without scrolling inside
        // a box.
        if (!part && (qobject_cast<QAbstractButton*>(w) || isBox(w) || (parent != nullptr && isBox(parent)))) {
            const QString hidden = hiddenPart(w, top, scrollingPanes);
            if (!hidden.isEmpty())
                fault(w, hidden);
        }

        // Captions and what they say.
        const QString name = w->objectName();
        const bool keyed = name.size() >= 9 && name.at(5).unicode() < 128 && name.at(5).isLetter();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
                const int width = textWidth(label, label->text());
                QRect text = label->contentsRect();
                const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
                if (!label->wordWrap() && label->pixmap().isNull() && width > text.width() - 2 * label->margin())
                    fault(label, QStringLiteral("cuts its text \"%1\" (%2 px for %3)").arg(label->text()).arg(text.width()).arg(width));
                if (!label->wordWrap() && width < text.width()) {
                    if (align & Qt::AlignRight)
                        text.setLeft(text.right() - width);
                    else if (align & Qt::AlignHCenter)
                        text = QRect(text.center().x() - width / 2, text.y(), width, text.height());
                    else
                        text.setWidth(width);
                }
                captions.append({label, QRect(label->mapTo(top, text.topLeft()), text.size())});
            } else if (keyed && label->text().isEmpty() && label->pixmap().isNull()) {
                fault(label, QStringLiteral("has no caption"));
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && !part) {
            if (!button->text().isEmpty()) {
                const QStyle::SubElement element = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                                   : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                         : QStyle::SE_PushButtonContents;
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                option.icon = button->icon();
                option.iconSize = button->iconSize();
                QRect text = button->style()->subElementRect(element, &option, button);
                const int need = textWidth(button, button->text()) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
                if (need > text.width())
                    fault(button, QStringLiteral("cuts its caption \"%1\" (%2 px for %3)").arg(button->text()).arg(text.width()).arg(need));
                if (element != QStyle::SE_PushButtonContents)
                    captions.append({button, QRect(button->mapTo(top, text.topLeft()), QSize(qMin(need, text.width()), text.height()))});
            } else if (keyed && button->icon().isNull()) {
                fault(button, QStringLiteral("has no caption"));
            }
        }
        if (auto* group = qobject_cast<QGroupBox*>(w); group != nullptr && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            if (!group->rect().contains(title))
                fault(group, QStringLiteral("cuts its title \"%1\"").arg(group->title()));
            captions.append({group, QRect(group->mapTo(top, title.topLeft()), title.size())});
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).isEmpty() && tabs->tabIcon(i).isNull())
                    fault(tabs, QStringLiteral("has a tab without a caption (%1)").arg(i));
        }
    }

    // Nothing covers a caption but what holds it. Containers only show their own children;
    // fields, buttons, lists and painted panels cover what lies under them, a label its text.
    QList<QPair<const QWidget*, QRect>> covers;
    for (const QWidget* w : std::as_const(shown)) {
        if (isToolkitPart(w))
            continue;
        QRect over = seenRect(w, top);
        if (qobject_cast<const QLabel*>(w) != nullptr) {
            const auto found = std::find_if(captions.cbegin(), captions.cend(), [w](const Caption& c) { return c.widget == w; });
            if (found == captions.cend())
                continue;
            over &= found->rect;
        } else if (!(qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
                     || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w)
                     || qobject_cast<const QAbstractScrollArea*>(w) || w->autoFillBackground()
                     || w->testAttribute(Qt::WA_OpaquePaintEvent))) {
            continue;
        }
        if (!over.isEmpty())
            covers.append({w, over});
    }
    for (const Caption& caption : std::as_const(captions)) {
        const QRect seen = seenRect(caption.widget, top) & caption.rect;
        if (seen.isEmpty())
            continue;
        for (const auto& [w, over] : std::as_const(covers)) {
            const QRect both = over & seen;
            if (both.width() > 1 && both.height() > 1 && w != caption.widget && !isAncestor(w, caption.widget)
                && !isAncestor(caption.widget, w))
                fault(w, QStringLiteral("covers the caption of %1").arg(pathOf(caption.widget, top)));
        }
    }

    for (const QString& undefined : undefinedTexts(top))
        faults.append(undefined);
    faults.removeDuplicates();
    return faults;
}

} // namespace testsupport
