#pragma once

#include <QImage>
#include <QMutex>

#include <memory>

class QWidget;

namespace rip {

// Screen hard copies: a picture of a window spooled as a job of hot folder 1.
class HardCopyControler final
{
public:
    static HardCopyControler& getInstance();
    static void disposeInstance();

    // Takes the picture of the component on the calling (GUI) thread, advances the copy counter
    // (1 to 999, then 0) and spools the picture on a worker thread of its own. Failures go to
    // the program-wide exception handler.
    void spoolHardCopy(QWidget* component);

    // The copies made since start.
    qint32 getCopyCount() const;

private:
    HardCopyControler() = default;
    void _spool(const QImage& image, qint32 number);

    mutable QMutex i_lock;
    qint32 i_cntCopy = 0;
};

} // namespace rip
