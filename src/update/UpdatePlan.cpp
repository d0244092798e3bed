/*
 * Captures a file's identity and metadata with lstat, so a symbolic link is described itself and
 * not its target; when lstat fails for whatever reason, the snapshot keeps its defaults and exists
 * stays false.
 */
#include "update/UpdatePlan.h"

#include <QFile>

#include <sys/stat.h>

namespace update {

FileSnapshot FileSnapshot::take(const QString& path)
{
    FileSnapshot s;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.mode = st.st_mode;
    s.uid = st.st_uid;
    s.gid = st.st_gid;
    s.size = st.st_size;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    s.mtimeNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

bool FileSnapshot::isRegularFile() const { return exists && S_ISREG(mode); }
bool FileSnapshot::isDirectory() const { return exists && S_ISDIR(mode); }

} // namespace update
