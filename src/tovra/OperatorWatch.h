#pragma once

#include <QString>

#include <functional>

namespace rip {
class AbMainWindow;
}

namespace tovra {

// A witness of the window as an operator meets it, for runs without an operator: it touches
// nothing until the jobs it waits for have arrived by themselves (through the hot folders), and
// writes what a person would see to the error stream, a line each:
//   "tovra: watching"                 the main window is up and its hot folders are watched;
//   "tovra: box <title>: <text>"      a dialog or message box stood open on the screen (it is
//                                     closed again, so that the run goes on and ends);
//   "tovra: row <file>: <status>"     a row of the colour list changed its status;
//   "tovra: count <shown> rows <n>"   the job count field and the rows of the shown list;
//   "tovra: standby <n>"              the awaited jobs all stand by, nothing runs;
//   "tovra: guidance <line>"          each line of the guidance pane (at standby and at the end);
//   "tovra: end <reason>"             the watch ends ("printed", "failed", "time-out").
// With a file name to print, once every job stands by, that row is ripped and printed as
// UnattendedPrint chooses it (Job > RIP and print on the selected row). At standby a picture of
// the window may be saved; at the end File > Exit is chosen. A printed row to print counts as
// standing by (a job edited after its print is printed again) and ends once printed anew.
class OperatorWatch final
{
public:
    OperatorWatch() = delete;

    static constexpr int POLL_MSEC = 50;
    static constexpr int TIME_LIMIT_MSEC = 60000;
    static constexpr const char* PREFIX = "tovra: ";

    // jobs: how many rows of the colour list to wait for; print: the file name of the row to rip
    // and print (empty: none); picture: where to save the window's picture at standby (empty:
    // nowhere).
    static void start(rip::AbMainWindow* main, int jobs, const QString& print, const QString& picture);
};

} // namespace tovra
