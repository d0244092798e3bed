#pragma once

#include <QString>
#include <QStringList>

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
    // The same over the given window (null: the active window).
    void show(QWidget* parent);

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
