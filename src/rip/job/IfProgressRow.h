#pragma once

#include <QString>

namespace rip {

// One row of a job's progress panel as the pipeline drives it: a step row (label, bar,
// elapsed and remaining time, page or copy counter) or a heading row (a job's file name, a
// tile number) that opens a group. The requests make their rows, the structure files them in
// its panel when it queues the requests, and the requests report to them while they run.
//
// Reports arrive on worker and engine callback threads; an implementation keeps its own state
// consistent under its own lock and hands any widget work to the GUI thread without waiting.
class IfProgressRow
{
public:
    virtual ~IfProgressRow() = default;

    // The step begins (its clock starts, the page counter shows page 1).
    virtual void start() = 0;
    // The step's own percentage for the current page or copy (0 to 100).
    virtual void notifyPercent(int percent) = 0;
    // Moves the page counter forward; a page not after the current one is ignored.
    virtual void notifyPage(int page) = 0;
    // Shows the copy now worked on.
    virtual void notifyTimes(int copy) = 0;
    // Totals of the counters (a row without that counter keeps 0).
    virtual void setTotalPages(int pages) = 0;
    virtual void setTotalTimes(int times) = 0;
    virtual void setFileName(const QString& name) = 0;

    virtual int getCurrentPercent() const = 0;
    virtual int getCurrentPage() const = 0;
    // The page total, 0 when none was set.
    virtual int getPages() const = 0;
    // The row opens a new group (drawn apart from the rows before it).
    virtual bool isSeparate() const = 0;
};

} // namespace rip
