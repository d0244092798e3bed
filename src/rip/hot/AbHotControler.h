#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QWidget;

namespace rip {

class PropHotFolder;

// The process-wide manager of all hot folders (reached through ClassUtil::getHotControlerInstance).
// The folder operations answer failure here; the concrete controller does the work.
class AbHotControler {
public:
    virtual ~AbHotControler() = default;

    // The settings of the hot folder of that number; null for an unknown number.
    virtual std::shared_ptr<PropHotFolder> getProperty(qint32 hotNo) = 0;

    // Whether the number is in use.
    virtual bool isExistPort(qint32 hotNo);
    // A free number of a folder with a printer queue (1 to 29, the lowest first), or none.
    virtual std::optional<qint32> getNewPort();
    // A free number of a printer-data-file folder (-1 down to minus the maximum number of
    // printers), or none.
    virtual std::optional<qint32> getNewVxlPort();

    // Creates the folder (hot-folder root + condition name) and its settings file and starts
    // watching it.
    virtual bool addFolder(int printerNo, qint32 hotNo, int method, const QString& condition,
                           const QString& comment);
    // Shares the folder on the network under the name.
    virtual bool addShareFolder(qint32 hotNo, const QString& shareName);
    // Records a new condition name and saves.
    virtual bool setCondition(qint32 hotNo, const QString& condition);
    // Installs or removes the folder's printer queue.
    virtual bool addPrinter(qint32 hotNo);
    virtual bool removePrinter(qint32 hotNo);
    // Renames the folder's printer queue.
    virtual bool renamePrinter(qint32 hotNo, const QString& comment, const QString& printerName,
                               const QString& sharedPrinter);
    // Renames the folder on disk (inside the hot-folder root) and moves its share.
    virtual bool renameFolder(qint32 hotNo, const QString& newName);
    // Stops watching the folder and empties it.
    virtual bool removeFiles(qint32 hotNo);
    // Removes the folder's network share.
    virtual bool removeShareFolder(qint32 hotNo);
    // Stops watching, removes the folder, forgets it and removes its settings file.
    virtual bool removeFolder(qint32 hotNo);

    // The component the controller's messages are shown against.
    virtual void setMessageComponent(QWidget* component);
    virtual QWidget* getMessageComponent();

protected:
    QWidget* i_cmpMsg = nullptr;
};

} // namespace rip
