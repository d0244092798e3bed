#pragma once

#include <QString>

#include <functional>

namespace rip {
class AbMainWindow;
}

namespace tovra {

// A print run without an operator, on a window that is up: the file goes the way a file
// dropped on the job list goes once the input-file dialog is confirmed (the open worker, onto
// the first printer or the one TOVRA_TEST_PRINT_PRINTER names, colour method, that printer's
// default condition); once its row stands by it is selected and Job > RIP and print is chosen,
// as a click on the item does. When the row shows the printed status, or the run failed, or the
// time limit passed, the row's status is written to the error stream
// ("tovra: job <file>: <status>") and the next step runs.
class UnattendedPrint final
{
public:
    UnattendedPrint() = delete;

    // Only for a job that never ends: on a busy machine a spool, RIP and print take several
    // times what they take alone.
    static constexpr int TIME_LIMIT_MSEC = 75000;
    static constexpr int POLL_MSEC = 100;
    // The line written at the end, before the file name.
    static constexpr const char* REPORT_PREFIX = "tovra: job ";

    static void start(rip::AbMainWindow* main, const QString& file, std::function<void()> then);

    // The row of the colour list that shows the file name; -1 when there is none.
    static int findRow(rip::AbMainWindow* main, const QString& name);
    // The row's status text ("" without that row).
    static QString statusOf(rip::AbMainWindow* main, int row);
    // Selects the row of the colour list and chooses Job > RIP and print as a click on the item
    // does; false when the window has no such item.
    static bool chooseRipAndPrint(rip::AbMainWindow* main, int row);
};

} // namespace tovra
