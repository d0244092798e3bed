#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <atomic>

class QScrollBar;
class QTextEdit;

namespace cmn {

// The scrolling message line: each message is appended as one line in its own colour, only the
// newest lines are kept (the oldest goes when one more than the most arrives), and the view
// follows the newest line. Messages may come from any thread: a line from another thread is
// handed to the GUI thread as one queued call, so that lines from many threads arrive whole
// and in the order of their calls per thread; only the GUI thread touches the text.
class GuidancePane : public PassesToolTip<QWidget>
{
public:
    GuidancePane(int maxLine, int height, QWidget* parent = nullptr);

    void addMessage(const QString& text, const QColor& color);
    void clear();
    // The lines now held (lines still on their way from other threads are not counted yet).
    int getLine() const { return i_curLine.load(); }
    int getMaxLine() const { return i_maxLine; }

    QTextEdit* getTextPane() const { return i_txpGuide; }
    QScrollBar* getVerticalScrollBar() const;
    void setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    // 0 wide and as high as given at construction.
    QSize sizeHint() const override;

protected:

private:
    void _append(const QString& text, const QColor& color);
    void _clear();
    void _followNewest();

    const int i_maxLine;
    const int i_iHeight;
    std::atomic<int> i_curLine{0};
    QTextEdit* const i_txpGuide;
};

} // namespace cmn
