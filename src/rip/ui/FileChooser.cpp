/*
 * Wraps a Qt QFileDialog as a child widget inside a modal dialog of its own, with room for an
 * accessory widget beside the file list. The chooser keeps the list of filters and the current one
 * itself. After each change to them it rewrites the inner dialog's filter entries and has a proxy
 * model ask the current filter about each row. When the inner dialog is accepted, the paths are
 * read from its file-name line and stored, and the outer dialog closes with the same result.
 * showDialog lends the chooser a parent for the length of one run and turns the outcome into an
 * option code.
 */
#include "rip/ui/FileChooser.h"

#include "rip/ui/WindowHooks.h"
#include "rip/ui/AbExtensionFileFilter.h"
#include "rip/ui/ScreenPlace.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace rip {

namespace {

// Lets everything through; its description is the toolkit's own text.
class AcceptAllFileFilter final : public AbFileFilter
{
public:
    bool accept(const QFileInfo&) const override { return true; }
    QString getDescription() const override
    {
        return QCoreApplication::translate("rip::FileChooser", "All Files");
    }
};

} // namespace

// Between the file system model and the views of the file list: shows what the chosen filter
// accepts. The list keeps the model's own order (folders first), so sorting is the model's.
class FileChooser::FilterProxy final : public QSortFilterProxyModel
{
public:
    // Only stores the reference: the chooser is still in its member initialisers when it creates
    // the proxy, so nothing may be asked of it here.
    explicit FilterProxy(const FileChooser& chooser, QObject* parent)
        : QSortFilterProxyModel(parent)
        , i2_chsOwner(chooser)
    {
    }

    // The proxy cannot notice that the chooser's current filter changed, so the chooser calls this
    // after each such change.
    void refilter() { invalidateFilter(); }

    // Passes the request on instead of calling the base class, which would make the proxy order
    // the rows itself and lose the source model's order.
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel() != nullptr)
            sourceModel()->sort(column, order);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // Before a file system model is attached there is no file information to judge, so rows
        // pass.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr)
            return true;
        // Folders are rows too, so a filter that refuses folders also hides them from the list.
        return i2_chsOwner.isAccepted(files->fileInfo(files->index(row, 0, parent)));
    }

private:
    const FileChooser& i2_chsOwner;
};

FileChooser::FileChooser(QFileDialog* list)
    : i_dlgList(list)
    , i_mdlProxy(new FilterProxy(*this, this))
    , i_lytMain(new QHBoxLayout(this))
    , i_fltAcceptAll(std::make_shared<AcceptAllFileFilter>())
{
    setModal(true);
    // Has to come before setProxyModel and the embedding: a native dialog has no Qt widgets to
    // place in the layout and takes no proxy model.
    i_dlgList->setOption(QFileDialog::DontUseNativeDialog, true);
    // The users of a save dialog ask themselves before they overwrite a file.
    i_dlgList->setOption(QFileDialog::DontConfirmOverwrite, true);
    // The Qt::Widget flag turns the dialog from a window of its own into an ordinary child that
    // the layout can hold.
    i_dlgList->setParent(this, Qt::Widget);
    i_dlgList->setSizeGripEnabled(false);
    // Also gives the proxy its source model, which _syncFilters looks up, so it precedes the first
    // filter reset below.
    i_dlgList->setProxyModel(i_mdlProxy);
    i_lytMain->setContentsMargins(6, 6, 6, 6);
    i_lytMain->addWidget(i_dlgList, 1);
    resize(860, 480);
    ScreenPlace::keep(this);

    QObject::connect(i_dlgList, &QFileDialog::filterSelected, this, [this](const QString& text) { _filterChosen(text); });
    QObject::connect(i_dlgList, &QDialog::accepted, this, [this] {
        // The typed names win over selectedFiles, which serves only when the line yields nothing.
        // Rejecting leaves i_sSelected_a as it was after the last acceptance.
        const QStringList typed = _typedFiles();
        i_sSelected_a = typed.isEmpty() ? i_dlgList->selectedFiles() : typed;
        accept();
    });
    QObject::connect(i_dlgList, &QDialog::rejected, this, [this] { reject(); });

    setDialogType(OPEN_DIALOG);
    resetChoosableFileFilters();
    WindowHooks::windowBuilt(this);
}

FileChooser::~FileChooser() = default;

namespace {

// Directory mode wins over the dialog type, and a save dialog takes one name that need not exist,
// whatever multi says. For example, SAVE_DIALOG with multi true gives AnyFile, while OPEN_DIALOG
// with multi true gives ExistingFiles.
QFileDialog::FileMode fileMode(FileChooser::DialogType type, FileChooser::SelectionMode mode, bool multi)
{
    if (mode == FileChooser::DIRECTORIES_ONLY)
        return QFileDialog::Directory;
    if (type == FileChooser::SAVE_DIALOG)
        return QFileDialog::AnyFile;
    return multi ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile;
}

} // namespace

// The file mode depends on dialog type, selection mode and multi-selection together, so each of
// the three setters stores its part and computes the mode again. They can therefore be called in
// any order.
void FileChooser::setDialogType(DialogType type)
{
    i_typDialog = type;
    i_dlgList->setAcceptMode(type == SAVE_DIALOG ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    i_dlgList->setFileMode(fileMode(i_typDialog, i_modSelection, i_bMulti));
}

void FileChooser::setFileSelectionMode(SelectionMode mode)
{
    i_modSelection = mode;
    i_dlgList->setOption(QFileDialog::ShowDirsOnly, mode == DIRECTORIES_ONLY);
    i_dlgList->setFileMode(fileMode(i_typDialog, i_modSelection, i_bMulti));
}

void FileChooser::setMultiSelectionEnabled(bool enabled)
{
    i_bMulti = enabled;
    i_dlgList->setFileMode(fileMode(i_typDialog, i_modSelection, i_bMulti));
}

// Takes over the accessory: the layout makes it a child of the chooser, and a replaced one is
// deleted. Null just removes the present one.
void FileChooser::setAccessory(QWidget* accessory)
{
    // Setting the same widget again must stop here, or it would be scheduled for deletion while
    // still in use.
    if (i_cmpAcce == accessory)
        return;
    if (i_cmpAcce) {
        i_lytMain->removeWidget(i_cmpAcce);
        // Deletion waits for the event loop, so an accessory may be replaced from within one of
        // its own signal handlers.
        i_cmpAcce->deleteLater();
    }
    i_cmpAcce = accessory;
    if (accessory != nullptr)
        i_lytMain->addWidget(accessory, 0, Qt::AlignTop);
}

// Ignores null and filters already listed. The new filter becomes current only if there was none;
// with the accept-all filter current, adding another leaves the choice alone.
void FileChooser::addChoosableFileFilter(const FilterPtr& filter)
{
    if (!filter || i_fltChoosable_l.contains(filter))
        return;
    i_fltChoosable_l.append(filter);
    if (!i_fltCurrent)
        i_fltCurrent = filter;
    _syncFilters();
}

bool FileChooser::removeChoosableFileFilter(const FilterPtr& filter)
{
    if (!i_fltChoosable_l.removeOne(filter))
        return false;
    // Clearing the flag keeps a later resetChoosableFileFilters from bringing the accept-all
    // filter back.
    if (filter == i_fltAcceptAll)
        i_bAcceptAllUsed = false;
    // A current filter that was removed gives way to the first one left, or to none, in which case
    // everything is accepted.
    if (i_fltCurrent == filter)
        i_fltCurrent = i_fltChoosable_l.isEmpty() ? nullptr : i_fltChoosable_l.first();
    _syncFilters();
    return true;
}

void FileChooser::resetChoosableFileFilters()
{
    i_fltChoosable_l.clear();
    i_fltCurrent.reset();
    if (i_bAcceptAllUsed) {
        i_fltChoosable_l.append(i_fltAcceptAll);
        i_fltCurrent = i_fltAcceptAll;
    }
    _syncFilters();
}

void FileChooser::setAcceptAllFileFilterUsed(bool used)
{
    if (used == i_bAcceptAllUsed)
        return;
    i_bAcceptAllUsed = used;
    if (used) {
        // Goes to the front of the list, but a filter that is already current stays current.
        i_fltChoosable_l.prepend(i_fltAcceptAll);
        if (!i_fltCurrent)
            i_fltCurrent = i_fltAcceptAll;
    } else {
        i_fltChoosable_l.removeOne(i_fltAcceptAll);
        if (i_fltCurrent == i_fltAcceptAll)
            i_fltCurrent = i_fltChoosable_l.isEmpty() ? nullptr : i_fltChoosable_l.first();
    }
    _syncFilters();
}

// A filter not yet listed is appended first, so that it has an entry to select. Null means no
// filter at all, and the list then accepts everything.
void FileChooser::setFileFilter(const FilterPtr& filter)
{
    if (filter && !i_fltChoosable_l.contains(filter))
        i_fltChoosable_l.append(filter);
    i_fltCurrent = filter;
    _syncFilters();
}

void FileChooser::_offerFileFilters(const QList<FilterPtr>& filters, bool acceptAll, const QString& extension)
{
    i_bAcceptAllUsed = acceptAll;
    i_fltChoosable_l.clear();
    if (acceptAll)
        i_fltChoosable_l.append(i_fltAcceptAll);
    for (const FilterPtr& filter : filters)
        if (filter && !i_fltChoosable_l.contains(filter))
            i_fltChoosable_l.append(filter);
    i_fltCurrent = i_fltChoosable_l.isEmpty() ? nullptr : i_fltChoosable_l.first();
    // Every path through chooseFileFilter ends in setFileFilter, which updates the inner dialog,
    // so no separate _syncFilters is needed here.
    chooseFileFilter(extension);
}

// Selects the first listed extension filter that knows the extension. Failing that it falls back
// to the accept-all filter if in use, then to the first filter, then to none.
void FileChooser::chooseFileFilter(const QString& extension)
{
    for (const FilterPtr& filter : std::as_const(i_fltChoosable_l)) {
        const auto* typed = dynamic_cast<const AbExtensionFileFilter*>(filter.get());
        if (typed != nullptr && typed->hasExtension(extension)) {
            setFileFilter(filter);
            return;
        }
    }
    if (i_bAcceptAllUsed)
        setFileFilter(i_fltAcceptAll);
    else
        setFileFilter(i_fltChoosable_l.isEmpty() ? nullptr : i_fltChoosable_l.first());
}

QString FileChooser::_filterText(int index) const
{
    const FilterPtr& filter = i_fltChoosable_l.at(index);
    QString description = filter->getDescription().simplified();
    // The list tells its entries apart by their texts: a second equal description is numbered.
    int same = 1;
    // Counts equal descriptions before this entry: two filters described as "PS" with the pattern
    // *.ps become "PS (*.ps)" and "PS [2] (*.ps)".
    for (int i = 0; i < index; ++i)
        if (i_fltChoosable_l.at(i)->getDescription().simplified() == description)
            ++same;
    if (same > 1)
        description += QStringLiteral(" [%1]").arg(same);
    // Passing both texts to one arg call keeps a percent sign in the description from being taken
    // as a place marker for the patterns.
    return QStringLiteral("%1 (%2)").arg(description, filter->getPatterns().join(QLatin1Char(' '))).simplified();
}

// Brings the inner dialog in line with the filter list and the current filter; the methods that
// change either end here.
void FileChooser::_syncFilters()
{
    QStringList texts;
    for (int i = 0; i < i_fltChoosable_l.size(); ++i)
        texts.append(_filterText(i));
    i_dlgList->setNameFilters(texts);
    if (texts.isEmpty()) {
        // Without filters the file list keeps the patterns of the last one: clear them.
        if (auto* files = qobject_cast<QFileSystemModel*>(i_mdlProxy->sourceModel()))
            files->setNameFilters({});
    } else {
        // Replacing the name filters makes the dialog fall back to its first entry, so the current
        // filter has to be selected again. A null filter has no entry and selects nothing.
        const int current = i_fltChoosable_l.indexOf(i_fltCurrent);
        if (current >= 0)
            i_dlgList->selectNameFilter(texts.at(current));
    }
    i_mdlProxy->refilter();
}

void FileChooser::_filterChosen(const QString& text)
{
    for (int i = 0; i < i_fltChoosable_l.size(); ++i) {
        // Texts are built again by the same function that filled the list, so they compare equal
        // to the entry chosen. An unknown text leaves the current filter unchanged.
        if (_filterText(i) == text) {
            i_fltCurrent = i_fltChoosable_l.at(i);
            break;
        }
    }
    i_mdlProxy->refilter();
}

bool FileChooser::isAccepted(const QFileInfo& file) const
{
    return !i_fltCurrent || i_fltCurrent->accept(file);
}

void FileChooser::setCurrentDirectory(const QString& folder)
{
    if (!folder.isEmpty())
        i_dlgList->setDirectory(folder);
}

QString FileChooser::getCurrentDirectory() const
{
    return i_dlgList->directory().absolutePath();
}

void FileChooser::setSelectedFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const QFileInfo first(paths.first());
    const QString folder = first.absolutePath();
    // Set before the names are written, because _typedFiles resolves bare names against the
    // dialog's directory.
    setCurrentDirectory(folder);
    if (paths.size() == 1) {
        i_dlgList->selectFile(first.absoluteFilePath());
        return;
    }
    // Several files: the file-name line lists them quoted, those of the folder by name.
    QStringList names;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // With /d/a.ps, /d/b.ps and /e/c.ps the folder is /d, and the line becomes "a.ps" "b.ps"
        // "/e/c.ps".
        names.append(file.absolutePath() == folder ? file.fileName() : file.absoluteFilePath());
    }
    i_dlgList->selectFile(QStringLiteral("\"%1\"").arg(names.join(QStringLiteral("\" \""))));
}

QStringList FileChooser::_typedFiles() const
{
    // The file-name line holds one name, or several quoted ones ("a.ps" "b.ps"), as typed,
    // preselected or put there by a selection in the list. Read from there they keep their
    // order, and preselected files hidden by the chosen filter stay chosen.
    const auto* line = i_dlgList->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The edit is found by the object name Qt gives it in its widget-based dialog. If it is not
    // there, the empty result makes the accepted handler use selectedFiles.
    if (line == nullptr)
        return {};
    const QString text = line->text().trimmed();
    QStringList names;
    if (text.contains(QLatin1Char('"'))) {
        const QStringList tokens = text.split(QLatin1Char('"'));
        // Splitting at the quotes puts the names at odd positions: "a.ps" "b.ps" gives an empty
        // part, a.ps, a space, b.ps and an empty part.
        for (int i = 1; i < tokens.size(); i += 2)
            if (!tokens.at(i).isEmpty())
                names.append(tokens.at(i));
    } else if (!text.isEmpty()) {
        names.append(text);
    }
    const QDir folder = i_dlgList->directory();
    QStringList paths;
    // Absolute names stay as they are, relative ones are resolved against the shown folder, and
    // cleanPath removes parts such as "..".
    for (const QString& name : std::as_const(names))
        paths.append(QDir::cleanPath(folder.absoluteFilePath(name)));
    return paths;
}

QString FileChooser::getSelectedFolder() const
{
    const QString folder = i_sSelected_a.isEmpty() ? QString() : QFileInfo(i_sSelected_a.first()).absolutePath();
    return folder.isEmpty() ? QString(QLatin1String("")) : folder;
}

int FileChooser::showOpenDialog(QWidget* parent)
{
    setDialogType(OPEN_DIALOG);
    return showDialog(parent);
}

int FileChooser::showSaveDialog(QWidget* parent)
{
    setDialogType(SAVE_DIALOG);
    return showDialog(parent);
}

int FileChooser::showDialog(QWidget* parent)
{
    // Without a QApplication no widget can be shown, so the call reports an error instead of
    // opening.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return ERROR_OPTION;
    const Qt::WindowFlags flags = windowFlags();
    // The flags are passed along because setParent without them would turn the chooser into a
    // plain child widget instead of a window.
    setParent(parent != nullptr ? parent : QApplication::activeWindow(), flags);
    // Accepting or rejecting hides the inner dialog, and a child hidden that way does not reappear
    // with its parent, so each run shows it again.
    i_dlgList->show();
    // exec runs an event loop in which the parent may be destroyed and the chooser with it; the
    // guarded pointer tells this before any member is touched.
    QPointer<FileChooser> self(this);
    const int code = exec();
    if (!self)
        return CANCEL_OPTION;
    // Detached again, so that a parent destroyed later does not delete a chooser its user still
    // holds.
    setParent(nullptr, flags);
    return code == QDialog::Accepted ? APPROVE_OPTION : CANCEL_OPTION;
}

} // namespace rip
