#pragma once

// Files the engine writes through a memory map: where that is safe, and a guard that turns a
// fault of the mapping into an error instead of a crash. A file system that hands mapped pages
// to a program of its own (FUSE) or over a network can fail a page after it was mapped: the
// kernel then sends the process SIGBUS at the store, where a write() would have answered an
// error. Such files are written with write() instead.

#include <QString>

#include <functional>

namespace platform::engine {

// Whether files in that folder (or of that open file) are mapped by a local file system, whose
// mapped pages fail only when memory does.
bool mapsSafely(const QString& dir);
bool mapsSafely(int fd);

// Runs work, which reads and writes mapped memory only (no objects to destroy, no locks held
// across it); a fault of a mapping during it ends work at once and answers false. Each thread
// has its own guard; guards do not nest.
bool guardMapped(const std::function<void()>& work);

// The failure of a file whose mapped page failed.
QString mappedFault(const QString& path);

} // namespace platform::engine
