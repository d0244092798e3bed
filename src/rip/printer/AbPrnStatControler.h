#pragma once

#include <QtGlobal>

#include <memory>

namespace rip {

class AbPrnStat;
class AbPropPrnSetup;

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

public:
    // The printer's setup set (null while the printer has none) and the last status read from
    // the printer (null until one was read).
    virtual AbPropPrnSetup* getSetupProperty() const { return i_propSetup.get(); }
    virtual AbPrnStat* getStatus() const { return i_statPrn.get(); }

protected:
    std::shared_ptr<AbPropPrnSetup> i_propSetup;
    std::shared_ptr<AbPrnStat> i_statPrn;
};

} // namespace rip
