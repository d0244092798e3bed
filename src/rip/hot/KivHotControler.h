#pragma once

#include "rip/hot/AbHotControler.h"

#include <QList>
#include <QString>

#include <functional>

namespace rip {

class KivPsDriver;
class PropHotFolder;
class XmlEnv;

// The hot-folder controller of the program (ClassUtil::getHotControlerInstance): every hot
// folder numbered 0 or above is also a printer queue, made of a port on the one port monitor
// of all hot folders, a PostScript printer driver and the queue itself, installed and removed
// through the printer-driver binding (KivPsDriver). At start-up it brings the monitor files, the
// printer description and the driver files of the driver folder up to date.
//
// Every step of the binding runs as a question loop: while the step fails, the operator is asked
// the step's warning and "CJ0_MSC001_RETRY"; No abandons the whole operation (which then starts
// the print spooler again, so an abandoned port or driver step never leaves it stopped), any
// other answer repeats the step. The operations are not locked and run on the caller's thread.
class KivHotControler final : public AbHotControler
{
public:
    // The PostScript driver files of the driver folder.
    static constexpr const char* DRIVER_FILES[] = {"PSCRIPT5.dll", "PS5UI.dll", "PSCRIPT.hlp"};
    static constexpr const char* PTN_DRIVER_FILE = "{0}{1}{2}";

    static constexpr const char* MSG_UPDATE_MONITOR = "IJ0_MON010_UPDATE";
    static constexpr const char* MSG_UPDATE_DRIVER = "IJ0_DRV011_UPDATE";

    // The messages of one kind of object: access (the check failed), shown before each
    // attempt to install, asked after a failed one, shown before each attempt to remove, asked
    // after a failed one.
    struct ObjectMessages
    {
        const char* access;
        const char* createInfo;
        const char* createFailed;
        const char* removeInfo;
        const char* removeFailed;
    };
    static constexpr ObjectMessages MONITOR_MSG{"EJ1_MON000_ACCESS", "IJ1_MON006_CREATE", "EJ1_MON001_CREATE",
                                                "IJ1_MON007_REMOVE", "EJ1_MON002_REMOVE"};
    static constexpr ObjectMessages PORT_MSG{"EJ1_PRT003_ACCESS", "IJ1_PRT008_CREATE", "EJ1_PRT004_CREATE",
                                             "IJ1_PRT009_REMOVE", "EJ1_PRT005_REMOVE"};
    static constexpr ObjectMessages DRIVER_MSG{"EJ1_DRV000_ACCESS", "IJ1_DRV007_CREATE", "EJ1_DRV001_CREATE",
                                               "IJ1_DRV008_REMOVE", "EJ1_DRV002_REMOVE"};
    static constexpr ObjectMessages PRINTER_MSG{"EJ1_PRN004_ACCESS", "IJ1_PRN009_CREATE", "EJ1_PRN005_CREATE",
                                                "IJ1_PRN010_REMOVE", "EJ1_PRN006_REMOVE"};

    static KivHotControler& getInstance();
    static void disposeInstance();
    // Makes the class factory answer this controller.
    static void registerClass();

    // Finds the hot folders and asks the binding for the printer-driver folder.
    KivHotControler();

    // Installs monitor, port, driver and queue as far as they are missing, then the Mac
    // spooler; saves the settings when it made anything. True when every step succeeded.
    bool _addPrinter(qint32 hotNo) override;
    // Stops the watcher, removes the Mac spooler, then queue, driver and port as far as they
    // exist; saves the settings. True when every step succeeded.
    bool _removePrinter(qint32 hotNo) override;
    // Everything of every hot folder, then the port monitor.
    bool removeAllPrinter() override;
    // Copies the monitor files, the printer description and the driver files that are missing
    // or out of date, after removing every hot folder's queue; the caller registers them again.
    bool updateDriver() override;

    QString getPrinterDriverDir() const { return i_sWinDvrDir; }

private:
    // How a layer's installation or removal treats the print spooler.
    enum class Spooler { Untouched, StoppedAround, RestartedBeforeRemoval };
    // One object of a hot folder's queue with the binding's operations on it.
    struct Layer
    {
        const ObjectMessages& msg;
        QString name;
        std::function<int()> check;
        std::function<bool()> exists;
        std::function<int()> add;
        std::function<int()> remove;
        Spooler spooler;
    };
    static constexpr qsizetype LAYER_MONITOR = 0;
    static constexpr qsizetype LAYER_PORT = 1;
    static constexpr qsizetype LAYER_DRIVER = 2;
    static constexpr qsizetype LAYER_PRINTER = 3;

    // The four layers of the folder's queue in the order they are installed.
    QList<Layer> _layers(XmlEnv* env, PropHotFolder& settings);
    // The layer's existence check (with its question loop) and its answer.
    bool _isThere(const Layer& layer);
    // Installs or removes the layer (with its question loop and spooler handling).
    void _change(const Layer& layer, bool install);
    KivPsDriver& _driver() const;
    // The question loop of one step: runs op until it answers 0; No runs onNo and abandons.
    void _untilDone(const std::function<int()>& op, const char* key, const QString& name,
                    const std::function<void()>& onNo = {});
    // Every hot folder's queue and shares, and then the monitor; the files in the folders are
    // removed only when emptyFolders.
    bool _removeAll(bool emptyFolders);
    // Inside a catch: the handler's verdict on what was caught; a failure starts the print
    // spooler again.
    bool _handled();
    // Abandons the operation when a spooler step failed.
    void _spooler(bool ok);

    QString i_sWinDvrDir;
};

} // namespace rip
