#pragma once

#include <QMutex>
#include <QString>

#include <memory>

class QWidget;

namespace rip {

class PropHotFolder;

// The outside file and print server through which Mac clients reach the hot folders. The
// workstation never talks to it: it edits the server's registry settings (always in the
// local-machine hive) and stops and starts its two services ("AtServer", "AtSpool" service
// settings) around each change, so that every hot folder is a share point, every hot folder's
// printer queue a spooler, the printer-description folder is shared and the file server
// carries this computer's host name.
//
// Installed when the key "Software\Miramar Systems, Inc." exists and its "InstallParams"
// name a "BootPath"; the check runs once. Every change restarts the server it stopped, whether
// the change worked or not; a server that could not be stopped is left alone and nothing is
// changed. Messages go to the message target of the service-control binding. Registry
// failures end an operation with false (logged as an abnormal return).
//
// The server's login settings are left as the server's owner set them: the workstation never
// turns off encrypted logins or allows saved passwords.
class PcMaclanControler
{
public:
    static constexpr const char* PTN_ROOT_FILE = "{0}{1}{2}";

    virtual ~PcMaclanControler() = default;

    static PcMaclanControler& getInstance();
    static void disposeInstance();
    // Tests put a controller of their own in place of the singleton; null restores it.
    static void setInstance(std::unique_ptr<PcMaclanControler> controler);

    // The installation check, run once.
    virtual bool isInstalled();
    // The installation folder without a trailing separator (empty when not installed), the
    // same with one, and the paths of the file and print server programs in it.
    QString getRootDirectory();
    QString getRootDirectory_();
    QString getAtServerPath();
    QString getAtSpoolPath();

    // Makes the component the message target of the service-control and registry bindings.
    virtual void setMessageComponent(QWidget* component);

    // Start-up: the printer-description file copied to the server when newer; the file
    // server's name brought to this computer's host name and its database rebuilt at start.
    virtual bool copyPpd();
    virtual bool setupFileServer();

    virtual bool addShareFolder(PropHotFolder& settings);
    virtual bool removeShareFolder(PropHotFolder& settings);
    virtual bool addSharePpdFolder();
    virtual bool removeSharePpdFolder();
    virtual bool addSpooler(PropHotFolder& settings);
    virtual bool removeSpooler(PropHotFolder& settings);

protected:
    PcMaclanControler() = default;

private:
    enum class Server { File, Print };

    bool _changeShare(bool add, const QString& shareName, const QString& path, const char* infoKey,
                      const char* warnKey);
    bool _changeSpooler(bool add, PropHotFolder& settings);
    bool _writeSpooler(const QString& key, PropHotFolder& settings);
    bool _stopServer(Server server);
    void _startServer(Server server);

    QMutex i_lock;
    QString i_sRootDir;
    bool i_bChecked = false;
    bool i_bInstalled = false;
};

} // namespace rip
