#pragma once

#include <QRecursiveMutex>
#include <QString>
#include <QtGlobal>

#include <memory>

class QWidget;

namespace rip {

class AbPrnStat;
class AbPropOutPort;
class AbPropPrnSetup;
class DbRecords;
class PrnStatIo;

// The status controller of one registered printer (one per printer, reached through the
// printer-status registry). What the documents ask of it: the ink type and the colour set
// valid for ink set 0 or 1 of the printer, taken from the printer's status when its setup
// has automatic ink-set detection on, else from the setup.
class AbPrnStatControler {
public:
    virtual ~AbPrnStatControler();

    virtual qint32 getValidInktype(qint32 inkset) = 0;
    virtual qint32 getValidColorset(qint32 inkset) = 0;

protected:
    AbPrnStatControler();
    AbPrnStatControler(const AbPrnStatControler&) = delete;
    AbPrnStatControler& operator=(const AbPrnStatControler&) = delete;

public:
    // The printer's setup set (null while the printer has none) and the last status read from
    // the printer (null until one was read).
    virtual AbPropPrnSetup* getSetupProperty() const { return i_propSetup.get(); }
    virtual AbPrnStat* getStatus() const { return i_statPrn.get(); }
    // The ink slots and the inksets of the printer's model (0 while unknown).
    virtual int getInkSlotCount() { return 0; }
    virtual int getMaxInksetCount() { return 0; }
    // The inkset rows of that name; false when there are none.
    virtual bool getStatusInkset(const QString& name, DbRecords& list);
    // Whether the printer is printing now (set by the print requests).
    virtual bool isPrinting();
    virtual void setPrinting(bool printing);

protected:
    // A controller of a registered printer with its status binding.
    explicit AbPrnStatControler(qint32 printerNo);

    // One reading of the printer's status through the binding, for a port that reports status
    // and a record that exists: at most one reading runs in the whole process, so a reading
    // while another printer's runs gives false at once, without calling the library. Messages
    // of the reading go to the component (null: the binding's own); the record is marked ready
    // on success and not ready otherwise. heaters and ledPointer select those groups; the
    // identity strings are asked for while the record knows no model.
    bool _readStatus(QWidget* component, const QString& modelCode, AbPropOutPort& port, bool heaters,
                     bool ledPointer, int inkSlots, int maxInksets, int heaterCount);

    mutable QRecursiveMutex i_lock;
    qint32 i_nmPrn = -1;
    std::unique_ptr<PrnStatIo> i_procIo;
    std::shared_ptr<AbPropPrnSetup> i_propSetup;
    std::shared_ptr<AbPrnStat> i_statPrn;
    bool i_bPrinting = false;
};

} // namespace rip
