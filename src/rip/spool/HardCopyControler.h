#pragma once

#include <QImage>
#include <QMutex>
#include <QString>

#include <memory>

class QWidget;

namespace rip {

// Screen hard copies: a picture of a window saved as a JPEG file into hot folder 1, whose
// watcher spools it as a job of that folder's printer. The files are numbered
// "Screen_001.jpeg" to "Screen_999.jpeg", then "Screen_000.jpeg" and round again; a number
// whose file is still in the folder is passed over, so a hard copy never replaces another.
class HardCopyControler final
{
public:
    static constexpr const char* FILE_PATTERN = "{0}{1}Screen_{2,number,###000}.jpeg";
    static constexpr qint32 MAX_COPY_NUMBER = 999;

    static HardCopyControler& getInstance();
    static void disposeInstance();

    // Takes the picture of the component on the calling (GUI) thread (nothing happens when it
    // cannot be taken), advances the copy counter and saves the picture on a worker thread.
    // Failures (no hot folder 1, no free number, a failed write) go to the program-wide
    // exception handler and save nothing.
    void spoolHardCopy(QWidget* component);

    // The number of the last hard copy taken (0 before the first).
    qint32 getCopyCount() const;

    // The file of a number in a folder.
    static QString getHardCopyPath(const QString& folder, qint32 number);
    // The number after a number (999 is followed by 0).
    static qint32 nextNumber(qint32 number);

private:
    HardCopyControler() = default;
    // Saves the picture under the first free number from the given one on.
    void _spool(const QImage& image, qint32 number);
    // Moves the written file into the folder under the first free number from the given one
    // on; the number used, or none when every number is taken.
    std::optional<qint32> _place(const QString& written, const QString& folder, qint32 number);

    mutable QMutex i_lock;
    qint32 i_cntCopy = 0;
};

} // namespace rip
