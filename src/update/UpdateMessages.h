/*
 * Keeps the labels, errors and reports for the user as plain C strings in a class that cannot be
 * instantiated. Callers such as SafePath convert a text with QString::fromUtf8 and fill its
 * markers with arg(). The number and order of the markers are therefore a contract with the caller
 * that the compiler does not check: a marker without an argument stays visible as "%2", and an
 * argument without a marker is dropped with a warning at run time.
 */
#pragma once

// Every text the updater shows. The placeholders are filled with QString::arg in order.

namespace update {

// Static constexpr members are implicitly inline from C++17 on, so the header needs no source
// file, and the texts are ready before any dynamic initialisation runs.
class UpdateMessages final
{
public:
    UpdateMessages() = delete;

    // Dialog resources.
    static constexpr const char* DIALOG_TITLE = "Update";
    static constexpr const char* ABOUT_VERSION = "Update.exe Version 1.0";
    static constexpr const char* ABOUT_COPYRIGHT = "Copyright (C) Zorvik";
    // The "&" makes A the entry's mnemonic and is not drawn itself; a visible ampersand would have
    // to be written "&&".
    static constexpr const char* ABOUT_MENU_ENTRY = "Infometion DudavuRuv(&A)...";
    static constexpr const char* UPDATING = "Updating...";
    static constexpr const char* OK = "OK";
    static constexpr const char* CANCEL = "Cancel";
    // UpdateDialog::onOk() shows this only when the installer's run() returned true.
    static constexpr const char* COMPLETED = "Update completed successfully.";

    // Installation checks.
    static constexpr const char* NOT_INSTALLED = "%1 is not installed.";
    static constexpr const char* WRONG_PRODUCT = "Couldn't be updated from the installed product.";
    static constexpr const char* WRONG_VERSION = "Couldn't be updated from the installed version.\nConfirm the installed version.";
    // Takes the installed product as an argument, unlike WRONG_PRODUCT, so the two cannot be
    // exchanged without changing the call.
    static constexpr const char* WRONG_EDITION = "Couldn't be updated from the installed product.\nInstalled product is %1";
    static constexpr const char* NO_INSTALL_FOLDER = "The installed folder is not found.";
    static constexpr const char* CREATE_FOLDER_FAILED = "ERROR : Failed to create a new folder.\n Path : %1";
    // Takes two numbers, the folder's before the file's. Swapped arguments would still compile and
    // point to the wrong entry.
    static constexpr const char* NO_FILE_NAME = "ERROR : Failed to get filename.\n Dir : NO.%1  File : NO.%2";
    static constexpr const char* COPY_ERRORS = "ERROR : Failed to copy some files.\n Error counts = %1";
    static constexpr const char* SOURCE_MISSING = "ERROR : The file does not exist in Update.exe\n Path:%1";
    // STAGE_FAILED opens with the same words but has a second marker for the reason.
    static constexpr const char* COPY_FAILED = "ERROR : Failed to copy this file.\n File : %1";
    static constexpr const char* EXPAND_FAILED = "ERROR : Can not copy the file.\n File : %1";
    // This text and the two after it hold no marker, so arg() would have nothing to fill.
    static constexpr const char* NO_LOCAL_PACKAGE = "Error : Get LocalPackage.";
    static constexpr const char* REMOVE_PACKAGE_FAILED = "ERROR : Remove Install Package.";
    static constexpr const char* RENAME_PACKAGE_FAILED = "ERROR : Rename Install New Package.";

    // Checks that the updater makes before it changes anything.
    static constexpr const char* SETTINGS_UNREADABLE = "ERROR : Module.list cannot be read.\n Path : %1\n %2";
    // The limit comes first, then the section and the key: 255, "Setting" and "Message" fill it in
    // that order.
    static constexpr const char* VALUE_TOO_LONG = "ERROR : A value in Module.list is longer than %1 characters.\n Section : %2  Key : %3";
    // Names both keys, as readOldVersion() returns one answer for the pair and does not tell which
    // is missing.
    static constexpr const char* NO_VERSION_LIMITS = "ERROR : Module.list does not give the versions it updates (OldVersion.min, OldVersion.max).";
    static constexpr const char* BAD_VERSION_LIMIT = "ERROR : A version in Module.list is not a version number.\n Key : %1  Value : %2";
    static constexpr const char* NO_NEW_VERSION = "ERROR : Module.list does not give the new version (Version).";
    static constexpr const char* NO_STEPS = "ERROR : Module.list has no update step (Count).";
    // Steps are numbered as in their section names, so "NO.3" leads to [Exe.3] and its ExeParam.
    static constexpr const char* UNKNOWN_STEP = "ERROR : Unknown kind of step.\n Step : NO.%1  ExeParam : %2";
    // Here "NO.3" leads to the section [SK.3] and its SKName.
    static constexpr const char* UNKNOWN_SHORTCUT = "ERROR : Unknown shortcut.\n Shortcut : NO.%1  SKName : %2";
    static constexpr const char* SHORTCUT_MISSING = "ERROR : The shortcut is not found.\n Path : %1";
    static constexpr const char* SHORTCUT_UNREADABLE = "ERROR : The shortcut cannot be changed.\n Path : %1\n %2";
    static constexpr const char* TARGET_EXISTS = "ERROR : A file of the new name already exists.\n Path : %1";
    // SafePath reports this only after the value has passed its BAD_PATH checks, so the name
    // itself is well formed.
    static constexpr const char* WORKING_NAME = "ERROR : A name in Module.list is one the updater uses for its own files.\n Key : %1  Value : %2";
    // The brackets are part of the text, so the argument is the bare name: "Exe.3" shows as
    // [Exe.3].
    static constexpr const char* MISSING_SECTION = "ERROR : Module.list is incomplete: a count names the section [%1], which it does not hold.";
    static constexpr const char* SOURCE_NOT_A_FILE = "ERROR : The module is a link or not a plain file.\n Path : %1";
    // SafePath fills both markers in a single arg(key, value) call. With chained calls, a "%2"
    // inside the first argument would be taken for a marker and filled by the second.
    static constexpr const char* BAD_PATH = "ERROR : A path in Module.list is not allowed.\n Key : %1  Value : %2";
    // A value can pass folderParts() and still lead elsewhere through a link on disk;
    // SafePath::isUnder() is the test for that.
    static constexpr const char* OUTSIDE_ROOT = "ERROR : The path leads out of its folder.\n Path : %1";
    static constexpr const char* NOT_A_FILE = "ERROR : The destination is not a plain file.\n Path : %1";
    static constexpr const char* CONFLICTING_DESTINATION = "ERROR : Two sections of Module.list install different files at one destination.\n Path : %1";
    static constexpr const char* NOT_A_FOLDER = "ERROR : The destination folder is not a folder.\n Path : %1";
    static constexpr const char* IN_THE_WAY = "ERROR : A file of the updater's is already there.\n Path : %1";
    // The second marker takes the reason on a line of its own; the error strings of SzddDecoder
    // are whole sentences that fit there.
    static constexpr const char* BAD_COMPRESSED = "ERROR : The compressed file is damaged.\n File : %1\n %2";
    static constexpr const char* OWNER_NOT_KEPT = "ERROR : The file belongs to another user or group; the update could not keep its owner.\n Path : %1";
    static constexpr const char* NOT_WRITABLE = "ERROR : The folder cannot be written.\n Path : %1";
    static constexpr const char* OTHER_FILE_SYSTEM = "ERROR : The file lies on another file system than its folder's backup.\n Path : %1";
    // Needed comes before free, both as plain byte counts. Such counts need a 64-bit type:
    // 5000000000 does not fit in 32 bits.
    static constexpr const char* NO_SPACE = "ERROR : Not enough free disk space.\n Path : %1  Needed : %2 bytes  Free : %3 bytes";
    static constexpr const char* REGISTRY_NOT_WRITABLE = "ERROR : The registry file cannot be written.\n Path : %1";
    static constexpr const char* WORKSTATION_RUNNING = "The workstation is running on this installation.\nEnd it and start the update again.";
    static constexpr const char* LOCK_FAILED = "ERROR : The installation cannot be locked.\n Path : %1\n %2";

    // The transaction.
    static constexpr const char* STAGE_FAILED = "ERROR : Failed to copy this file.\n File : %1\n %2";
    // The expected size comes before the written one; the other way round the text would blame the
    // wrong side.
    static constexpr const char* SIZE_MISMATCH = "ERROR : The copied file has the wrong size.\n File : %1  Expected : %2  Written : %3";
    static constexpr const char* CHANGED_MEANWHILE = "ERROR : The file was changed while the update ran.\n Path : %1";
    static constexpr const char* SWAP_FAILED = "ERROR : Failed to replace this file.\n Path : %1\n %2";
    static constexpr const char* JOURNAL_FAILED = "ERROR : The update journal cannot be written.\n Path : %1\n %2";
    static constexpr const char* VERSION_WRITE_FAILED = "ERROR : The new version cannot be written to the registry.\n Path : %1";
    // Promises that every file is back, so it is true only when no item failed.
    // ROLLBACK_INCOMPLETE is the text for the other outcome.
    static constexpr const char* ROLLED_BACK = "The update was stopped. Every file has been restored.";
    static constexpr const char* ROLLBACK_INCOMPLETE = "ERROR : The update could not be undone completely.\n%1";
    // Ends without a line break, so several items need one between them when they are joined into
    // a list.
    static constexpr const char* ROLLBACK_ITEM = " Path : %1  %2";
    // Carries no "ERROR" because the update itself stands and only backup files are left over.
    static constexpr const char* CLEANUP_INCOMPLETE = "The update is complete, but some of its backup files could not be removed.\n%1";
    // This text and the next report opposite outcomes: here the old state is back, there the new
    // one stays.
    static constexpr const char* RECOVERED_ROLLBACK = "An earlier update was interrupted. Its changes have been undone.";
    static constexpr const char* RECOVERED_CLEANUP = "An earlier update was interrupted after it was complete. Its backup files have been removed.";
    static constexpr const char* LEFTOVER_SET_ASIDE = "A backup folder that no update journal names was left behind. It has been set aside.\n Path : %1";
    static constexpr const char* NOTHING_TO_RECOVER = "No interrupted update was found. Nothing has been changed.";
    // Takes the path alone, while JOURNAL_FAILED, the text for a failed write, takes a reason too.
    static constexpr const char* JOURNAL_DAMAGED = "ERROR : The journal of an interrupted update cannot be read.\n Path : %1";
};

} // namespace update
