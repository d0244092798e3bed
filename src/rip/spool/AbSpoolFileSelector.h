#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace rip {

class AbConditionAccessory;
class FileChooser;

// The open dialog through which the operator brings print files in: several files at once,
// with the accessory of the product variant (printer, method, print condition, copy) beside
// the file list. It opens at the remembered input folder ("InputDir") and remembers the folder
// and the chosen file-type filter ("FileFilter") for the next time.
//
// Made by name (ClassUtil::createSpoolFileSelectorInstance): construct, then init(), which
// makes the accessory through the subclass (_createConditionAccessory).
class AbSpoolFileSelector
{
public:
    // Literal key of the title.
    static constexpr const char* KEY_TITLE = "w005";
    // Message of a file the job controller refused ({0}: the file name).
    static constexpr const char* KEY_SPOOL_ERROR = "EJ1_JOB002_SPL_ERR";

    virtual ~AbSpoolFileSelector();
    AbSpoolFileSelector(const AbSpoolFileSelector&) = delete;
    AbSpoolFileSelector& operator=(const AbSpoolFileSelector&) = delete;

    // The second phase: the accessory is made, built and set beside the file list.
    void init();

    virtual QString getCondition() const;
    virtual bool getForceCopy() const;
    virtual qint32 getMethod() const;
    // The chosen files in the chooser's order; none until the dialog is approved.
    virtual std::optional<QStringList> getPaths() const { return i_sPath_a; }
    virtual qint32 getPrinterNo() const;
    // Preselects the files (a drop on the job list).
    virtual void setSelectedFiles(const QStringList& paths);
    // Shows the dialog over the main window. Approved: the chosen paths, and "InputDir"
    // becomes the folder of the first of them. Cancelled, or no dialog can be shown: no
    // paths. Either way "FileFilter" becomes the first extension of the chosen filter (empty
    // for a filter that is not a file-type filter of the chooser).
    virtual void show();
    // The same over the given window (null: the main window).
    void show(QWidget* parent);
    // Spools every chosen file as the open command and a drop on the job list do: each path
    // goes to the job controller with the accessory's printer, method, condition and copy
    // choice; a refused file is warned with its name over the window and the next is
    // spooled. Nothing happens when the dialog was not approved. The number of files the job
    // controller took.
    int spoolPaths(QWidget* parent = nullptr) const;

    using SpoolStep = std::function<bool(qint32 printerNo, const QString& path, qint32 method,
                                         const QString& condition, bool forceCopy)>;
    // Tests put a recording step in place of JobControler::startSpool; an empty function
    // restores it.
    static void setSpoolStep(SpoolStep step);

    FileChooser* getFileChooser() const { return i_chsFile.get(); }
    AbConditionAccessory* getAccessory() const { return i_cmpAcce; }

protected:
    AbSpoolFileSelector();

    // The accessory of the product variant, not yet built (init builds it).
    virtual AbConditionAccessory* _createConditionAccessory(FileChooser* chooser) = 0;

    std::unique_ptr<FileChooser> i_chsFile;
    std::optional<QStringList> i_sPath_a;
    AbConditionAccessory* i_cmpAcce = nullptr;
};

} // namespace rip
