#pragma once

#include <QtGlobal>

namespace rip {

// The status controller of one registered printer (one per printer, reached through the
// printer-status registry). What the documents ask of it: the ink type and the colour set
// valid for ink set 0 or 1 of the printer, taken from the printer's status when its setup
// has automatic ink-set detection on, else from the setup.
class AbPrnStatControler {
public:
    virtual ~AbPrnStatControler() = default;

    virtual qint32 getValidInktype(qint32 inkset) = 0;
    virtual qint32 getValidColorset(qint32 inkset) = 0;

protected:
    AbPrnStatControler() = default;
    AbPrnStatControler(const AbPrnStatControler&) = delete;
    AbPrnStatControler& operator=(const AbPrnStatControler&) = delete;
};

} // namespace rip
