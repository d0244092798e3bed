/*
 * Appends coloured lines to a read-only text and drops the oldest beyond a limit. The public calls
 * hand their work to the GUI thread, where the private methods change the document and the line
 * count; the count is atomic so that other threads can read it.
 */
#include "cmn/widgets/GuidancePane.h"

#include "cmn/util/GuiThread.h"
#include "cmn/widgets/GuiUtil.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cmn {

GuidancePane::GuidancePane(int maxLine, int height, QWidget* parent)
    : PassesToolTip<QWidget>(parent)
    , i_maxLine(maxLine)
    , i_iHeight(height)
    , i_txpGuide(new QTextEdit(this))
{
    i_txpGuide->setReadOnly(true);
    i_txpGuide->setLineWrapMode(QTextEdit::NoWrap);
    // With undo on, the document would keep a record of the lines it drops.
    i_txpGuide->setUndoRedoEnabled(false);
    i_txpGuide->setMinimumSize(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_txpGuide);
    // The view follows the newest line whenever the text grows.
    connect(i_txpGuide->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { _followNewest(); });
}

QSize GuidancePane::sizeHint() const
{
    return QSize(0, i_iHeight);
}

QScrollBar* GuidancePane::getVerticalScrollBar() const
{
    return i_txpGuide->verticalScrollBar();
}

void GuidancePane::setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    i_txpGuide->setHorizontalScrollBarPolicy(policy);
}

void GuidancePane::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    i_txpGuide->setVerticalScrollBarPolicy(policy);
}

void GuidancePane::addMessage(const QString& text, const QColor& color)
{
    // Text and colour are captured by value, since the call may run after the caller has returned.
    GuiThread::invoke(this, [this, text, color] { _append(text, color); });
}

void GuidancePane::clear()
{
    GuiThread::invoke(this, [this] { _clear(); });
}

void GuidancePane::_append(const QString& text, const QColor& color)
{
    QTextDocument* document = i_txpGuide->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = i_txpGuide->currentCharFormat();
    format.setForeground(color);
    // The separator goes before a new line, not after it, so the text never ends in an empty line.
    if (i_curLine.load() > 0)
        cursor.insertBlock();
    cursor.insertText(text, format);
    ++i_curLine;
    // With a limit of 3, the fourth message raises the count to 4 and the first line goes. One
    // removal is enough, as each call adds one.
    if (i_curLine.load() > i_maxLine) {
        // The oldest line goes with the separator after it.
        QTextCursor first(document);
        first.movePosition(QTextCursor::Start);
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
        --i_curLine;
    }
    _followNewest();
}

void GuidancePane::_clear()
{
    i_txpGuide->clear();
    // Back at 0, the next message fills the empty first block without a separator.
    i_curLine = 0;
}

void GuidancePane::_followNewest()
{
    QScrollBar* bar = i_txpGuide->verticalScrollBar();
    // The bar clamps to its present range; if layout extends that later, rangeChanged calls this
    // again.
    bar->setValue(bar->maximum());
}


} // namespace cmn
