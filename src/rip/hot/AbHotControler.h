#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace rip {

class AbPsDriver;
class HotFolderObserver;
class PcMaclanControler;
class PropHotFolder;

// The process-wide manager of all hot folders (reached through ClassUtil::getHotControlerInstance):
// it finds them at construction, creates, renames and removes their folders, shares them,
// starts and stops their watchers, lets the subclass install or remove each folder's printer
// queue, adds and removes the Mac share points and spoolers of the outside file and print
// server (when it is installed), shares the printer-description folder and controls the
// print spooler service.
//
// Hot-folder numbers: 1 to 29 for folders with a printer queue (the editable methods), -1 down
// to minus the maximum number of printers for printer-data-file folders; 0 is never given.
// Settings of number n: PropHotFolder(n) in the environment folder.
//
// Locks: the settings map and the watcher map each have their own lock, held only for a look-up
// or a change; the controller's lock serialises starting and stopping all watchers and guards
// the watching flag. No lock is held while a message is shown, a question asked or a watcher
// waited for: a watcher's pass may look up settings at any time.
class AbHotControler
{
public:
    static constexpr const char* FILE_PREFIX = "HotFolder";
    static constexpr const char* FILE_EXTENSION = "properties";
    static constexpr const char* BACK_EXTENSION = "bak";
    // Numbers of the folders with a printer queue.
    static constexpr qint32 MIN_PORT = 1;
    static constexpr qint32 MAX_PORT = 29;
    // A registry key of the printer drivers: the key of all drivers and the printer name.
    static constexpr const char* PTN_DRIVER_KEY = "{0}{1}";

    static constexpr const char* MSG_CREATE = "IJ1_HOT006_CREATE";
    static constexpr const char* MSG_REMOVE = "IJ1_HOT007_REMOVE";
    static constexpr const char* MSG_SHARE = "IJ1_HOT018_SHARE";
    static constexpr const char* MSG_DISSHARE = "IJ1_HOT019_DISSHARE";
    static constexpr const char* MSG_PPD_SHARE = "IJ1_PPD000_WIN_SHARE";
    static constexpr const char* MSG_PPD_DISSHARE = "IJ1_PPD001_WIN_DISSHARE";
    static constexpr const char* MSG_EXIST = "IJ1_DIR003_EXIST";
    static constexpr const char* ERR_CREATE = "EJ1_HOT008_CREATE";
    static constexpr const char* ERR_REMOVE = "EJ1_HOT009_REMOVE";
    static constexpr const char* ERR_SHARE = "EJ1_HOT012_SHARE";
    static constexpr const char* ERR_DISSHARE = "EJ1_HOT013_DISSHARE";
    static constexpr const char* ERR_REMOVE_IN = "EJ1_HOT017_REMOVE_IN";
    static constexpr const char* ERR_RENAME = "EJ2_DIR002_RENAME";
    static constexpr const char* ERR_PPD_SHARE = "EJ1_PPD002_WIN_SHARE";
    static constexpr const char* ERR_PPD_DISSHARE = "EJ1_PPD003_WIN_DISSHARE";
    static constexpr const char* ERR_REG_REMOVE = "EJ1_REG002_REMOVE";
    static constexpr const char* ERR_STOP_SERVICE = "EJ1_SVC001_STOP_SERVICE";
    static constexpr const char* ERR_START_SERVICE = "EJ1_SVC003_START_SERVICE";
    static constexpr const char* ASK_CHANGE = "EJ1_HOT001_CHANGE";
    static constexpr const char* ASK_RENAME = "EJ2_DRV003_RENAME";
    static constexpr const char* ASK_RETRY = "CJ0_MSC001_RETRY";
    static constexpr const char* LOG_STOP_SERVICE = "IJ1_SVC000_STOP_SERVICE";
    static constexpr const char* LOG_START_SERVICE = "IJ1_SVC002_START_SERVICE";
    static constexpr const char* LOG_RESTART_SERVICE = "IJ1_SVC004_RESTART_SERVICE";

    virtual ~AbHotControler();

    // --- internal steps (virtual, in slot order)
    // The Mac spooler of a folder, when the outside server is installed and the folder's method
    // is editable; true when done or nothing was to be done.
    virtual bool _addMaclanSpooler(PropHotFolder& settings);
    // Installs the printer queue of a folder numbered 0 or above.
    virtual bool _addPrinter(qint32 hotNo) = 0;
    virtual QWidget* _getMessageComponent() const;
    virtual bool _isExistPort(qint32 hotNo) const;
    virtual bool _removeMaclanSpooler(PropHotFolder& settings);
    virtual bool _removePrinter(qint32 hotNo) = 0;
    // At start-up: makes a missing folder, shares an unshared one, adds its Mac share point.
    virtual bool _repareFolder(qint32 hotNo);
    virtual bool _restartSpooler();
    // Makes the folder's watcher and starts the watch; true also when it is watched already.
    virtual bool _startFolder(qint32 hotNo);
    virtual bool _startSpooler();
    // Tells the folder's watcher to stop and waits until it has.
    virtual void _stopFolder(qint32 hotNo);
    virtual bool _stopSpooler();

    // --- operations (virtual, in slot order)
    virtual bool addAllPrinter();
    virtual bool addFolder(qint32 printerNo, qint32 hotNo, qint32 method, const QString& condition,
                           const QString& comment);
    // Installs the folder's printer queue (_addPrinter) and saves its settings.
    virtual bool addPrinter(qint32 hotNo);
    virtual bool addShareFolder(qint32 hotNo, const QString& shareName);
    virtual bool addSharePpdFolder();
    // The recorded condition name; null for an unknown number.
    virtual QString getCondition(qint32 hotNo) const;
    virtual QWidget* getMessageComponent();
    // The recorded method; 0 for an unknown number.
    virtual qint32 getMethod(qint32 hotNo) const;
    // The first free printer-data-file number from -1 down to minus the maximum printer count.
    virtual std::optional<qint32> getNewVxlPort();
    // The lowest free number from 1 to 29.
    virtual std::optional<qint32> getNewPort();
    // The settings of the hot folder of that number; null for an unknown number.
    virtual std::shared_ptr<PropHotFolder> getProperty(qint32 hotNo);
    // Has every watcher look at its folder again, each on a thread of its own (the caller does
    // not wait for the passes).
    virtual void inspectAllFolder();
    virtual bool isExistPort(qint32 hotNo);
    virtual bool isMonitoring() const;
    virtual bool removeAllPrinter();
    // Stops watching the folder and empties it; a failure starts the watch again.
    virtual bool removeFiles(qint32 hotNo);
    virtual bool removeFolder(qint32 hotNo);
    virtual bool removePrinter(qint32 hotNo);
    virtual bool removeShareFolder(qint32 hotNo);
    // Removes the printer-description folder's share (and its Mac share point); its files stay.
    virtual bool removeSharePpdFolder();
    virtual bool renameFolder(qint32 hotNo, const QString& newName);
    virtual bool renamePrinter(qint32 hotNo, const QString& comment, const QString& printerName,
                               const QString& sharedPrinter);
    virtual bool restartSpooler();
    virtual bool setCondition(qint32 hotNo, const QString& condition);
    virtual void setMessageComponent(QWidget* component);
    virtual bool setMethod(qint32 hotNo, qint32 method);
    virtual void setMonitoring(bool monitoring);
    virtual bool startAllFolder();
    virtual bool startSpooler();
    // Tells every watcher to stop, then waits for each (outside the controller's lock).
    virtual void stopAllFolder();
    virtual bool stopSpooler();
    virtual bool updateDriver();

    // The known numbers in ascending order.
    QList<qint32> getHotNumbers() const;
    // The watcher of a folder; null when it is not watched.
    std::shared_ptr<HotFolderObserver> getObserver(qint32 hotNo) const;

protected:
    // Finds every hot folder's settings in the environment folder and takes the bindings.
    AbHotControler();

    // Shows a message on the message component.
    void _quietInfo(const QString& text) const;
    void _warning(const QString& text) const;
    // A yes/no warning without parent; true unless the answer is No.
    static bool _askRetry(const QString& text);
    static QString _msg(const char* key);
    static QString _msg(const char* key, const QString& a);
    static QString _msg(const char* key, const QString& a, const QString& b);

    // The outside file and print server, when it is installed.
    static PcMaclanControler* _maclan();
    // Whether the Mac side applies to the folder (server installed, editable method).
    static bool _isMaclanFolder(PropHotFolder& settings);

    // Runs step on the folder's settings: false for an unknown number, and what the step throws
    // goes to the program-wide handler, whose verdict is the answer.
    bool _onFolder(qint32 hotNo, const std::function<bool(PropHotFolder&)>& step);
    // Deletes the driver's registry key of the printer name when it is there (a warning when it
    // cannot be deleted).
    void _removeDriverKey(const QString& printerName) const;
    // Starts or stops the print spooler service; the warning on failure.
    bool _serviceStep(bool start);
    // Makes the folder when it is missing, with its messages; false when that failed.
    bool _makeFolder(const QString& path);
    // Shares the folder under the name when the name is not shared yet, with its messages.
    bool _shareFolder(const QString& folder, const QString& shareName, const QString& comment);
    // Removes the share of that name when it exists, with its messages.
    bool _unshareFolder(const QString& folder, const QString& shareName);
    // The base of removeAllPrinter: every folder's shares and Mac spooler and queue, with the
    // files in each folder removed when emptyFolders.
    bool _removeAllPrinter(bool emptyFolders);
    // Takes the watcher of the folder out of the map, tells it to stop and waits for it; the
    // watcher, or null when the folder was not watched.
    std::shared_ptr<HotFolderObserver> _takeWatcher(qint32 hotNo);

    AbPsDriver* i_procDrv = nullptr;
    // Every known hot folder by number.
    QMap<qint32, std::shared_ptr<PropHotFolder>> i_propHot_m;
    mutable QRecursiveMutex i_lockProp;
    // The watcher of every watched hot folder.
    QMap<qint32, std::shared_ptr<HotFolderObserver>> i_obsvrHot_m;
    mutable QMutex i_lockObsvr;
    bool i_bMonitoring = true;
    QWidget* i_cmpMsg = nullptr;
    mutable QRecursiveMutex i_lock;
};

} // namespace rip
