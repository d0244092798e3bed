#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class QFileDialog;
class QFileInfo;
class QHBoxLayout;

namespace rip {

class AbFileFilter;

// The file chooser of the program: our own modal dialog with the toolkit's file list (a
// QFileDialog that never uses the desktop's native dialog, embedded as a widget) and, on its
// right, an optional accessory panel that belongs to the chooser's user. It behaves the same
// on every platform and runs without a display server (offscreen).
//
// The chooser offers a list of file filters (AbFileFilter); while one is chosen the file list
// shows only what it accepts. The accept-all filter, when used, is the first of the list.
// Filters are kept by identity: the same object given back is the same filter.
//
// Made by FileChooserFactory::createChooser; the user owns it. While it is shown it is a child
// of the parent given to the show call, and a top-level dialog without parent again after.
class FileChooser final : public QDialog
{
public:
    enum DialogType { OPEN_DIALOG, SAVE_DIALOG };
    enum SelectionMode { FILES_ONLY, DIRECTORIES_ONLY };

    // The answers of the show calls.
    static constexpr int APPROVE_OPTION = 0;
    static constexpr int CANCEL_OPTION = 1;
    static constexpr int ERROR_OPTION = -1;

    using FilterPtr = std::shared_ptr<const AbFileFilter>;

    // Takes the file list (made by the factory) as its own.
    explicit FileChooser(QFileDialog* list);
    ~FileChooser() override;

    void setDialogTitle(const QString& title) { setWindowTitle(title); }
    void setDialogType(DialogType type);
    DialogType getDialogType() const { return i_typDialog; }
    void setFileSelectionMode(SelectionMode mode);
    void setMultiSelectionEnabled(bool enabled);
    bool isMultiSelectionEnabled() const { return i_bMulti; }

    // The panel beside the file list (the chooser becomes its parent); null removes it.
    void setAccessory(QWidget* accessory);
    QWidget* getAccessory() const { return i_cmpAcce; }

    // ----- file filters
    void addChoosableFileFilter(const FilterPtr& filter);
    bool removeChoosableFileFilter(const FilterPtr& filter);
    // Removes every filter; the accept-all filter comes back when it is used.
    void resetChoosableFileFilters();
    QList<FilterPtr> getChoosableFileFilters() const { return i_fltChoosable_l; }
    // Whether the accept-all filter is offered (it is at first).
    void setAcceptAllFileFilterUsed(bool used);
    bool isAcceptAllFileFilterUsed() const { return i_bAcceptAllUsed; }
    // The accept-all filter of this chooser.
    FilterPtr getAcceptAllFileFilter() const { return i_fltAcceptAll; }
    // Chooses the filter (added to the list when it is not there); null chooses none.
    void setFileFilter(const FilterPtr& filter);
    // The chosen filter; null when the list is empty.
    FilterPtr getFileFilter() const { return i_fltCurrent; }
    // Offers exactly these filters in their order, after the accept-all filter when it is
    // used, and chooses the one of the extension (chooseFileFilter).
    template <class F>
    void offerFileFilters(const QList<std::shared_ptr<F>>& filters, bool acceptAll, const QString& extension)
    {
        QList<FilterPtr> offered;
        for (const std::shared_ptr<F>& filter : filters)
            offered.append(filter);
        _offerFileFilters(offered, acceptAll, extension);
    }
    // Chooses the first file-type filter of the list (AbExtensionFileFilter) that has the
    // extension, without regard to case, else the accept-all filter (the first filter when
    // accept-all is not offered).
    void chooseFileFilter(const QString& extension);

    // ----- folder and files
    void setCurrentDirectory(const QString& folder);
    QString getCurrentDirectory() const;
    // Goes to the folder of the first file and preselects the files.
    void setSelectedFiles(const QStringList& paths);
    void setSelectedFile(const QString& path) { setSelectedFiles(QStringList{path}); }
    // The files chosen at the last approval, absolute, in the chooser's order; empty before.
    QStringList getSelectedFiles() const { return i_sSelected_a; }
    // The folder of the first of them; an empty text when there is none.
    QString getSelectedFolder() const;
    // The first of them; a null text when there is none.
    QString getSelectedFile() const { return i_sSelected_a.isEmpty() ? QString() : i_sSelected_a.first(); }

    // Shows the chooser modally over the parent (null: the program's active window, the main
    // window while the operator works in it) as an open or save dialog; the answer is
    // APPROVE_OPTION, CANCEL_OPTION (cancelled or closed) or ERROR_OPTION (no dialog can be
    // shown: the program has no window system).
    int showOpenDialog(QWidget* parent);
    int showSaveDialog(QWidget* parent);
    int showDialog(QWidget* parent);

    // The embedded file list (for tests: its line edit, buttons and views).
    QFileDialog* getFileList() const { return i_dlgList; }
    // Whether the chosen filter lets the entry through (what the file list shows).
    bool isAccepted(const QFileInfo& file) const;

private:
    class FilterProxy;

    void _offerFileFilters(const QList<FilterPtr>& filters, bool acceptAll, const QString& extension);
    // Puts the filter list into the file list, then chooses the current filter there.
    void _syncFilters();
    void _filterChosen(const QString& text);
    // The files named in the file-name line, absolute, in their order.
    QStringList _typedFiles() const;
    QString _filterText(int index) const;

    QFileDialog* i_dlgList;
    FilterProxy* i_mdlProxy;
    QHBoxLayout* i_lytMain;
    QPointer<QWidget> i_cmpAcce;
    DialogType i_typDialog = OPEN_DIALOG;
    SelectionMode i_modSelection = FILES_ONLY;
    bool i_bMulti = false;
    bool i_bAcceptAllUsed = true;
    FilterPtr i_fltAcceptAll;
    QList<FilterPtr> i_fltChoosable_l;
    FilterPtr i_fltCurrent;
    QStringList i_sSelected_a;
};

} // namespace rip
