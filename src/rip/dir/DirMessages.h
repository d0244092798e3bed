#pragma once

#include <QString>

namespace rip::dirmessages {

// Message keys of the job stores.
inline constexpr const char* SPL_MOVE = "IJ1_JOB003_SPL_MOVE";
inline constexpr const char* SPL_COPY = "IJ1_JOB004_SPL_COPY";
inline constexpr const char* DEL_RIP_CMYK_FINISH = "IJ1_JOB013_DEL_RIP_CMYK_FINISH";
inline constexpr const char* DEL_RIP_CMYK_ERR = "EJ1_JOB014_DEL_RIP_CMYK_ERR";
inline constexpr const char* DEL_RIP_BIN_FINISH = "IJ1_JOB015_DEL_RIP_BIN_FINISH";
inline constexpr const char* DEL_RIP_BIN_ERR = "EJ1_JOB016_DEL_RIP_BIN_ERR";
inline constexpr const char* DEL_ALL_FINISH = "IJ1_JOB021_DEL_ALL_FINISH";
inline constexpr const char* DEL_ALL_ERR = "EJ1_JOB022_DEL_ALL_ERR";
inline constexpr const char* MAX_OVER = "AJ0_JOB423_MAX_OVER";

// The text of a key (with its argument, when one is given).
QString text(const char* key);
QString text(const char* key, const QString& argument);

// Shown through MsgIssue on the message target (MainWindow::getMessageTarget): a line in the
// main window's guidance pane, never a box that holds the job store's caller.
void quietInfo(const char* key, const QString& argument);
void warning(const char* key, const QString& argument);
void advice(const char* key);

} // namespace rip::dirmessages
