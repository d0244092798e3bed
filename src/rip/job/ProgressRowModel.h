#pragma once

#include "rip/job/IfProgressRow.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

namespace rip {

// The headless progress row: the state a row shows, without a widget. A step row has a label
// key, optionally a page or a copy counter, and turns the reports into one overall percentage:
//   with a page total n: percent / n + (page - 1) / n * 100 (each page fills 1/n of the bar),
//   else with a copy total n: the same with the copy number,
//   else the percent itself;
// computed in single precision, rounded half up, kept within 0..100. At 100 the row stops
// (its clock is cleared). A heading row (file name or tile number) only opens a group.
//
// Thread-safe; a listener set with setChangeListener is called after every change, outside
// the row's lock, on the reporting thread.
class ProgressRowModel : public IfProgressRow
{
public:
    enum class Counter { None, Page, Times };

    // A step row: label key of the literal bundle, which counter it keeps, separate flag.
    ProgressRowModel(const QString& labelKey, Counter counter, bool separate);
    // A heading row showing a text (a file name, a tile number); always separate.
    static std::shared_ptr<ProgressRowModel> heading(const QString& text);

    void start() override;
    void notifyPercent(int percent) override;
    void notifyPage(int page) override;
    void notifyTimes(int copy) override;
    void setTotalPages(int pages) override;
    void setTotalTimes(int times) override;
    void setFileName(const QString& name) override;

    int getCurrentPercent() const override;
    int getCurrentPage() const override;
    int getPages() const override;
    bool isSeparate() const override;

    QString getLabelKey() const;
    QString getFileName() const;
    Counter getCounter() const;
    int getCurrentTimes() const;
    int getTimes() const;
    bool isHeading() const;
    // The step's clock runs (started and not yet at 100 percent).
    bool isRunning() const;
    // When the running step began; invalid while not running.
    QDateTime getStartTime() const;

    void setChangeListener(std::function<void()> listener);

protected:
    void _changed();

private:
    ProgressRowModel(const QString& text, bool heading);

    mutable QMutex i_lock;
    const QString i_sLabelKey;
    const Counter i_cntr;
    const bool i_bSeparate;
    const bool i_bHeading;
    QString i_sFileName;
    int i_curPrcnt = 0;
    int i_nmPages = 0;
    int i_curPage = 0;
    int i_nmTimes = 0;
    int i_curTimes = 0;
    QDateTime i_dtStart;
    std::function<void()> i_fnChanged;
};

} // namespace rip
