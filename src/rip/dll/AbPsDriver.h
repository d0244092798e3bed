#pragma once

#include "rip/dll/AbRipNativeParent.h"

namespace rip {

class PropHotFolder;
class XmlEnv;

// The port and driver operations of the printer queues through which applications print into
// the hot folders, as the hot-folder controller uses them. Each takes the application's
// environment document and the hot folder's settings, from which the library reads the names
// and folders; the existence checks answer through the settings' notify operations, and 0
// means the check itself worked. Logs to the printer driver log; takes no lock.
class AbPsDriver : public AbRipNativeParent
{
public:
    // Installs the PostScript printer driver for the hot folder's queue.
    virtual int addDriver(const XmlEnv* env, PropHotFolder& hot) = 0;
    // Adds the hot folder's printer port to the port monitor.
    virtual int addPort(const XmlEnv* env, PropHotFolder& hot) = 0;
    // Points the queue's port at the hot folder's (new) folder.
    virtual int changeHotFolder(const XmlEnv* env, PropHotFolder& hot) = 0;
    // Renames the queue from the last printer name to the new one.
    virtual int changePrinterName(const XmlEnv* env, PropHotFolder& hot) = 0;
    virtual int isDriverExist(const XmlEnv* env, PropHotFolder& hot) = 0;
    virtual int isPortExist(const XmlEnv* env, PropHotFolder& hot) = 0;
    virtual int removeDriver(const XmlEnv* env, PropHotFolder& hot) = 0;
    virtual int removePort(const XmlEnv* env, PropHotFolder& hot) = 0;

protected:
    AbPsDriver();
};

} // namespace rip
