#pragma once

// The name under which the hot-folder back end puts a print job into its hot folder:
// "<title>.<job number>", where the title keeps only what is safe in a file name of that
// folder (no separators, no control characters, no leading dots, a bounded length).
// The numbered extension is the one job creation strips again. A name that one of the hot
// folder's ignore patterns (regular expressions searched for anywhere in the name) would
// match is made again with a prefix, then from the stand-in title; when every form is ignored
// there is no name, and the job fails where the print system shows it instead of lying in the
// folder untaken.

#include <QString>
#include <QStringList>

namespace platform {

inline constexpr int HOT_TITLE_MAX = 120;
inline constexpr const char* HOT_TITLE_NONE = "untitled";
inline constexpr const char* HOT_TITLE_PREFIX = "Print ";

QString sanitizeHotTitle(const QString& title);
// Empty when the job number is not a positive number.
QString hotJobFileName(const QString& title, const QString& jobNumber);
// The same, avoiding the names the patterns ignore; empty when no form escapes them.
QString hotJobFileName(const QString& title, const QString& jobNumber, const QStringList& ignore);
// Whether one of the patterns (invalid ones are skipped) is found in the name.
bool isIgnoredHotName(const QString& name, const QStringList& ignore);

} // namespace platform
