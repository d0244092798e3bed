#pragma once

#include <QMutex>
#include <QString>

#include <memory>

class QWidget;

namespace rip {

class PropHotFolder;

// The outside file and print server through which Mac clients reach the hot folders: whether
// it is installed (its registry key and its "BootPath"), and the share points and spoolers of
// the hot folders and the printer-description folder, each only done when it is installed.
//
// Not installed on this system: the share point and spooler operations are reached only
// through an installed server and answer false here.
class PcMaclanControler
{
public:
    virtual ~PcMaclanControler() = default;

    static PcMaclanControler& getInstance();
    static void disposeInstance();
    // Tests put a controller of their own in place of the singleton; null restores it.
    static void setInstance(std::unique_ptr<PcMaclanControler> controler);

    // The installation check, run once.
    virtual bool isInstalled();
    // The installation folder without a trailing separator (empty when not installed).
    QString getRootDirectory();

    virtual void setMessageComponent(QWidget* component);

    virtual bool addShareFolder(PropHotFolder& settings);
    virtual bool removeShareFolder(PropHotFolder& settings);
    virtual bool addSharePpdFolder();
    virtual bool removeSharePpdFolder();
    virtual bool addSpooler(PropHotFolder& settings);
    virtual bool removeSpooler(PropHotFolder& settings);

protected:
    PcMaclanControler() = default;

private:
    QMutex i_lock;
    QString i_sRootDir;
    bool i_bChecked = false;
    bool i_bInstalled = false;
};

} // namespace rip
