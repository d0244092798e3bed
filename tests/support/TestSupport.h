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
