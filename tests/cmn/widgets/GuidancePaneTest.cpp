/*
 * Checks a message pane that keeps a limited number of the newest lines, each in its colour, and a
 * progress bar whose animation calls have no effect. Messages go in through addMessage(), also
 * from other threads, and the results are read from the pane's inner QTextEdit with lines() and
 * colorOfLine(). The line count of the pane, getLine(), counts messages, so it can differ from the
 * number of text lines. Tests that depend on layout or on other threads let the event loop run
 * before they read.
 */
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/SafetyProgressBar.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <thread>
#include <vector>

using cmn::GuidancePane;

namespace {

// An empty document gives a list of one empty string, not an empty list.
QStringList lines(const GuidancePane& pane)
{
    return pane.getTextPane()->toPlainText().split(QLatin1Char('\n'));
}

// Lines count from 0. Only the first fragment of the line is looked at, so the line must exist and
// hold text.
QColor colorOfLine(const GuidancePane& pane, int line)
{
    const QTextBlock block = pane.getTextPane()->document()->findBlockByNumber(line);
    return block.begin().fragment().charFormat().foreground().color();
}

} // namespace

TEST(GuidancePaneTest, KeepsTheNewestLinesInTheirColours)
{
    GuidancePane pane(3, 40);
    pane.addMessage(QStringLiteral("A"), Qt::red);
    pane.addMessage(QStringLiteral("B"), Qt::black);
    pane.addMessage(QStringLiteral("C"), Qt::blue);
    pane.addMessage(QStringLiteral("D"), Qt::red);
    EXPECT_EQ(lines(pane), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(pane.getLine(), 3);
    EXPECT_EQ(colorOfLine(pane, 0), QColor(Qt::black));
    EXPECT_EQ(colorOfLine(pane, 1), QColor(Qt::blue));
    EXPECT_EQ(colorOfLine(pane, 2), QColor(Qt::red));

    pane.clear();
    EXPECT_EQ(pane.getLine(), 0);
    pane.addMessage(QStringLiteral("E"), Qt::black);
    EXPECT_EQ(pane.getTextPane()->toPlainText(), QStringLiteral("E")) << "no empty line above the first";
    for (const char* m : {"F", "G", "H"})
        pane.addMessage(QString::fromLatin1(m), Qt::black);
    // The count started again at clear(), so "E" to "H" are four messages and just "E" is pushed
    // out.
    EXPECT_EQ(lines(pane), (QStringList{QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")}));
}

TEST(GuidancePaneTest, AMessageWithItsOwnLineBreakCountsOnceAndLeavesPartByPart)
{
    GuidancePane pane(2, 40);
    pane.addMessage(QStringLiteral("one\ntwo"), Qt::black);
    pane.addMessage(QStringLiteral("three"), Qt::black);
    // Two messages, but three text lines, since the first one holds a break.
    EXPECT_EQ(pane.getLine(), 2);
    pane.addMessage(QStringLiteral("four"), Qt::black);
    // The fourth text is one message above the limit, so one text line goes: "one" leaves and its
    // second part "two" stays.
    EXPECT_EQ(lines(pane), (QStringList{QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")}));
}

TEST(GuidancePaneTest, ViewFollowsTheNewestLine)
{
    GuidancePane pane(300, 40);
    // A height of 60 pixels is too little for 40 lines, so the scroll bar gets a range to move in;
    // the limit of 300 is never reached.
    pane.resize(300, 60);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    for (int i = 0; i < 40; ++i)
        pane.addMessage(QStringLiteral("line %1").arg(i), Qt::black);
    QCoreApplication::processEvents();
    QScrollBar* bar = pane.getVerticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(GuidancePaneTest, LinesFromManyThreadsArriveWhole)
{
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 50;
    // The limit equals the total of 400 messages, so none is pushed out and each can be checked.
    GuidancePane pane(THREADS * PER_THREAD, 40);
    std::vector<std::thread> workers;
    // The pane is captured by reference and so must outlive the workers, which are joined below; t
    // is captured by value because the loop changes it.
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back([&pane, t] {
            for (int i = 0; i < PER_THREAD; ++i)
                pane.addMessage(QStringLiteral("[thread %1] message %2 of this thread").arg(t).arg(i), Qt::black);
        });
    for (std::thread& w : workers)
        w.join();
    // Joined workers do not mean that the text is in place yet. The macro keeps the event loop
    // running, up to five seconds, until the count is reached.
    QTRY_COMPARE_WITH_TIMEOUT(pane.getLine(), THREADS * PER_THREAD, 5000);
    // A missing thread number reads as 0, the first message expected of it. Lines of different
    // threads may mix; only the order within one thread is checked.
    QMap<int, int> next;
    for (const QString& line : lines(pane)) {
        // One digit is enough for threads 0 to 7. The anchors make a line fail if it was cut or
        // run together with another.
        static const QRegularExpression whole(QStringLiteral("^\\[thread (\\d)\\] message (\\d+) of this thread$"));
        const QRegularExpressionMatch m = whole.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int thread = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), next[thread]) << "in the order of the thread's calls";
        next[thread] = m.captured(2).toInt() + 1;
    }
}

TEST(GuidancePaneTest, TooltipReachesTheInnerWidgetsNotThePane)
{
    GuidancePane pane(3, 40);
    pane.setToolTip(QStringLiteral("Messages"));
    EXPECT_EQ(pane.toolTip(), QString());
    EXPECT_EQ(pane.getTextPane()->toolTip(), QStringLiteral("Messages"));
    EXPECT_EQ(pane.getVerticalScrollBar()->toolTip(), QStringLiteral("Messages"));
    pane.setToolTip(QString());
    EXPECT_EQ(pane.getTextPane()->toolTip(), QString());
}

TEST(SafetyProgressBarTest, AnimationRequestsChangeNothing)
{
    cmn::SafetyProgressBar bar(Qt::Horizontal, 0, 100);
    bar.setValue(40);
    bar.resize(200, 20);
    // Taken after the value and the size are set, so that only the animation calls lie between the
    // two pictures.
    const QImage before = bar.grab().toImage();
    bar.showForwardAnimation();
    bar.showForwardReverseAnimation();
    bar.showReverseAnimation();
    bar.showReverseForwardAnimation();
    EXPECT_EQ(bar.value(), 40);
    EXPECT_EQ(bar.grab().toImage(), before);
}
