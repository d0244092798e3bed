#pragma once

// The name under which the hot-folder back end puts a print job into its hot folder:
// "<title>.<job number>", where the title keeps only what is safe in a file name of that
// folder (no separators, no control characters, no leading dots, a bounded length).
// The numbered extension is the one job creation strips again.

#include <QString>

namespace platform {

inline constexpr int HOT_TITLE_MAX = 120;
inline constexpr const char* HOT_TITLE_NONE = "untitled";

QString sanitizeHotTitle(const QString& title);
// Empty when the job number is not a positive number.
QString hotJobFileName(const QString& title, const QString& jobNumber);

} // namespace platform
