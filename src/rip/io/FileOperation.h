#pragma once

#include <functional>

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace cmn {
class AbExceptionHandler;
class BOOLEAN;
class IfFilenameFilter;
class IfNativeObserver;
}

namespace rip {

// The one place through which files and folders are copied, moved, renamed, removed, listed,
// compared and inspected. Stateless: every operation is static and takes plain paths; a child
// path is the folder, "/" and the name.
//
// Three tiers: plain operations try once; "...Retry" variants ask the operator the
// operation's warning with "CJ0_MSC001_RETRY" and repeat until the answer is No (closing the
// box repeats); "...GcRetry" variants first make 10 attempts 100 ms apart, each after a forced
// memory collection, before they ask. Questions go through MsgIssue; no lock is held while
// asking. Operations taking a handler hand unexpected failures to it and answer its verdict.
//
// Symbolic links inside a tree are handled as links: removing or moving a tree never follows
// a link out of it.
class FileOperation final
{
public:
    FileOperation() = delete;

    using Handler = cmn::AbExceptionHandler;

    static constexpr const char* KEY_RETRY = "CJ0_MSC001_RETRY";
    static constexpr const char* KEY_ACCESS = "EJ1_DNY000_ACCESS";
    static constexpr const char* KEY_DIR_CREATE = "EJ1_DIR000_CREATE";
    static constexpr const char* KEY_DIR_COPY = "EJ2_DIR004_COPY";
    static constexpr const char* KEY_FILE_COPY = "EJ2_FLE006_COPY";
    static constexpr const char* KEY_DIR_MOVE = "EJ2_DIR005_MOVE";
    static constexpr const char* KEY_FILE_MOVE = "EJ2_FLE007_MOVE";
    static constexpr const char* KEY_RENAME = "EJ2_FLE003_RENAME";
    static constexpr const char* KEY_DIR_REMOVE = "EJ1_DIR001_REMOVE";
    static constexpr const char* KEY_FILE_REMOVE = "EJ1_FLE002_REMOVE";

    static constexpr int GC_RETRY_COUNT = 10;
    static constexpr int GC_RETRY_WAIT_MSEC = 100;
    static constexpr qint64 COMPARE_BUFFER = 1024 * 1024;

    // --- existence, sizes and times
    static bool isExist(const QString& path, cmn::BOOLEAN& exists, Handler& h);
    static bool isExistRetry(const QString& path, cmn::BOOLEAN& exists, Handler& h);
    static qint64 getFileSize(const QString& path, Handler& h);
    static qint64 lastModified(const QString& path);
    static bool isModified(const QString& a, const QString& b);
    static bool shouldUpdate(const QString& src, const QString& dst);
    static bool isMovable(const QString& path);
    // The names of the files directly in the folder that some process holds open (one look
    // through the open files of every process for all of them); nullopt when it cannot be told.
    static std::optional<QSet<QString>> getUnmovableNames(const QString& folder);
    // The folder lies on a network file system, whose writers on other machines no process
    // look can see.
    static bool isNetworkFolder(const QString& folder);
    static bool compareFile(const QString& a, const QString& b, cmn::BOOLEAN& same, Handler& h);

    // --- folders and listings
    // True when the folder exists afterwards (made now or already there).
    static bool makeDirs(const QString& path, Handler& h);
    static bool makeDirsRetry(const QString& path, Handler& h);
    // Names (not paths) in the order the file system lists them; nullopt on an unexpected
    // failure the handler does not accept; empty for a missing folder.
    static std::optional<QStringList> getDirList(const QString& folder, Handler& h);
    static std::optional<QStringList> getFileList(const QString& folder, Handler& h);
    static std::optional<QStringList> getDateDirList(const QString& folder, Handler& h);
    // nullopt for a missing folder or any failure.
    static std::optional<QStringList> getFilteredList(const QString& folder, const cmn::IfFilenameFilter& filter, Handler& h);
    // Appends the path of every file and sub-folder below the folder, depth first, each
    // sub-folder after its contents.
    static bool getRecursiveFileList(const QString& folder, QStringList& list, Handler& h);

    // --- copy and move
    static bool copyFile(const QString& src, const QString& dst);
    static bool copyFileRetry(const QString& src, const QString& dst);
    static bool copyFileGcRetry(const QString& src, const QString& dst);
    // exclusions: file extensions (without the dot) of files directly in src to leave out.
    static bool copyDirs(const QString& src, const QString& dst, const QSet<QString>* exclusions, Handler& h);
    static bool copyDirs(const QString& src, const QString& dst, Handler& h);
    static bool copyDirsRetry(const QString& src, const QString& dst, const QSet<QString>* exclusions, Handler& h);
    static bool copyDirsRetry(const QString& src, const QString& dst, Handler& h);
    static bool moveFile(const QString& src, const QString& dst);
    static bool moveFileRetry(const QString& src, const QString& dst);
    static bool moveDirs(const QString& src, const QString& dst, Handler& h);
    static bool moveDirsRetry(const QString& src, const QString& dst, Handler& h);
    // Renames folder/oldName to folder/newName; both must be plain names (no separator, "..",
    // NUL), so a rename never leaves the folder.
    static bool rename(const QString& folder, const QString& oldName, const QString& newName, Handler& h);
    static bool renameRetry(const QString& folder, const QString& oldName, const QString& newName, Handler& h);

    // --- removal
    static bool removeFiles(const QString& folder, Handler& h);
    static bool removePaths(const QString& path, Handler& h);
    static bool removePathsRetry(const QString& path, Handler& h);
    static bool removePathsGcRetry(const QString& path, Handler& h);
    // Deletes what it can now and marks the rest for deletion when the program ends.
    static bool removePathsLater(const QString& path, Handler& h);
    // What is marked for deletion at program end, in the order it will be deleted.
    static QStringList getDeleteOnExitPaths();
    // Deletes what is marked (also run when the program ends).
    static void runDeleteOnExit();

    // --- folder watching
    // Starts a thread whose only work is the native watch of the folder; returns at once.
    static void startFolderWatching(const QString& path, std::shared_ptr<cmn::IfNativeObserver> observer);

    // The child path: folder, "/" and name.
    static QString child(const QString& folder, const QString& name);
    // A name that stays inside its folder: not empty, no separator, not "." or "..", no NUL.
    static bool isPlainName(const QString& name);
    // Whether a name may become the name of a folder, a share and a queue: a plain name with no
    // control characters that is not made of dots and blanks only. The control characters
    // found are collected into invalid; for any other refusal invalid is the name.
    static bool isUsableFolderName(const QString& name, QString& invalid);
    // Whether path is folder itself or lies below it. Both are made absolute and clean, and
    // resolved through links as far as they exist, then compared case-sensitively at separator
    // boundaries: "/x/Jobs2/a" is not inside "/x/Jobs", "/x/hot/a" not inside "/x/Hot". Empty
    // or null texts are inside nothing.
    static bool isInside(const QString& path, const QString& folder);
    // The absolute, clean form of a path with the links of its longest existing beginning
    // resolved (a null text for an empty one).
    static QString canonicalPath(const QString& path);

private:
    static bool _askRetry(const char* key, const QString& a, const QString& b = QString());
    // Runs op until it succeeds or the operator answers No to the question of key.
    static bool _untilDone(const std::function<bool()>& op, const char* key, const QString& a,
                           const QString& b = QString());
    // Runs op until it succeeds, each round up to the retry count of tries with the garbage
    // collected and a pause between them; after a failed round askRetry() says whether to go
    // on. False when it says no.
    static bool _untilDoneGc(const std::function<bool()>& op, const std::function<bool()>& askRetry);
    static QStringList _names(const QString& folder);
    // Makes the folder that is to hold path; a failure ends the operation (abnormal return).
    static void _makeParentOf(const QString& path);
    // Makes dst a link with the same target as the link src (replacing a file or link there).
    static bool _copyLink(const QString& src, const QString& dst);
    // The names in a folder that pass keep(); a failure goes to the handler, whose answer
    // gives an empty list (true) or none (false).
    static std::optional<QStringList> _namesWhere(const QString& folder, Handler& h,
                                                  const std::function<bool(const QString& name)>& keep);
    static bool _isRealDir(const QString& path);
    static bool _removeEntry(const QString& path);
    // Removes what the folder holds, sub-folders with all they hold; result turns false for
    // anything that stays.
    static void _removeChildren(const QString& folder, Handler& h, bool& result);
    static void _deleteOnExit(const QString& path);
    static void _removeLaterPass(const QString& path, Handler& h, bool& result, bool& deferred);
};

} // namespace rip
