#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QWidget;

namespace rip {

class AbCountPanel;
class IfProgressRow;
class PageCountPanel;
class PassedTimePanel;
class RemainTimePanel;
class TileNumberPanel;
class TimesCountPanel;


// The widgets of one progress row (label, bar, elapsed and remaining time, page or copy
// counter, or the heading's file name or tile position) and their refresh from the row's
// state. Widgets are made and changed on the GUI thread only: a report on another thread
// posts one refresh (further reports before it runs are folded into it).
class ProgressContentView final : public QObject
{
public:
    // The bar's text pattern.
    static constexpr const char* PTN_PERCENT = "{0}%";

    explicit ProgressContentView(std::shared_ptr<IfProgressRow> row, QObject* parent = nullptr);
    ~ProgressContentView() override;

    // Shows the row's state now (GUI thread).
    void refresh();

    std::shared_ptr<IfProgressRow> getRow() const { return i_row; }
    bool isHeader() const { return i_bHeader; }
    QWidget* getHeaderComponent() const { return i_cmpHeader; }
    QWidget* getCounterComponent() const { return i_cmpCounter; }
    QLabel* getProcessComponent() const { return i_lblProc; }
    QProgressBar* getProgressComponent() const { return i_prbProc; }
    PassedTimePanel* getPassedComponent() const { return i_pnlPassed; }
    RemainTimePanel* getRemainComponent() const { return i_pnlRemain; }

private:
    std::shared_ptr<IfProgressRow> i_row;
    bool i_bHeader = false;
    QWidget* i_cmpHeader = nullptr;
    QWidget* i_cmpCounter = nullptr;
    PageCountPanel* i_pnlPage = nullptr;
    TimesCountPanel* i_pnlTimes = nullptr;
    QLabel* i_lblProc = nullptr;
    QProgressBar* i_prbProc = nullptr;
    PassedTimePanel* i_pnlPassed = nullptr;
    RemainTimePanel* i_pnlRemain = nullptr;
    std::shared_ptr<std::atomic_bool> i_bPosted;
};

} // namespace rip
