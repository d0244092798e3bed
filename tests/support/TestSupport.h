#pragma once

#include <QString>

namespace testsupport {

// Folder of the built programs and stand-in libraries (set by CTest; falls back to the
// folder of the running test).
QString binDir();

// The source tree (for the shipped resources).
QString sourceDir();

// The profile folder the build made from the seed (Profile.mdb with the Device and Input ICC
// files).
QString profileDataDir();

// Writes text to a file, creating its folder; returns false when it cannot.
bool writeFile(const QString& path, const QByteArray& bytes);

// The whole content of a file, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace testsupport

namespace testsupport {

// Runs one (disabled) test of the running test program again in a child under a display
// server of its own (xvfb-run), which saves a window's picture at the path it finds in
// TOVRA_TEST_SCREENSHOT. The picture is kept in the build's test folder under that file name;
// its path, or an empty text with the reason in *error.
QString pictureUnderXvfb(const QString& testName, const QString& fileName, QString* error);

} // namespace testsupport
