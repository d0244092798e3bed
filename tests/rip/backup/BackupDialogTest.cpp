// The job backup's save dialog: the archive filter, the two options remembered at once, the
// chosen name with exactly one backup-job extension, and the remembered folder.

#include "rip/spool/SpoolTestSupport.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/backup/BackupAccessory.h"
#include "rip/backup/BackupFileAppointer.h"
#include "rip/backup/BackupFileFilter.h"
#include "rip/literal/ArchiveLiteral.h"

#include <QFileInfo>

namespace {

using namespace choosertest;
using rip::BackupAccessory;
using rip::PropAppValue;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

class BackupDialogTest : public spooltest::ChooserTest
{
protected:
    static cmn::StoppableCheckBox* box(rip::BackupFileAppointer& appointer, const char* name)
    {
        // Finds the box by its Qt object name, which must equal the CHK_ constant passed in.
        // findChild gives null when no child has that name.
        return appointer.getAccessory()->findChild<cmn::StoppableCheckBox*>(L(name));
    }
};

} // namespace

TEST_F(BackupDialogTest, FilterShowsFoldersAndArchivesOfTheCoreInAnyCase)
{
    struct Row
    {
        // Chooses the core and with it the extension: true goes with "qnaj3", false with "qnarc".
        bool kiv;
        const char* name;
        bool accepted;
    };
    // The extension has to be the last part after a dot, in any case: "x.qnaj3.txt" ends in "txt",
    // and a bare "qnaj3" has no extension at all. The other core's extension is refused.
    const Row rows[] = {
        {true, "x.qnaj3", true},  {true, "x.QNAJ3", true},  {true, "x.qnaj3.txt", false},
        {true, "x.qnarc", false}, {true, "qnaj3", false},   {false, "x.qnarc", true},
        {false, "x.QnArC", true}, {false, "x.qnaj3", false},
    };
    for (const Row& row : rows) {
        // Set before the filter is built, because the extension is asked for at that moment.
        setKivCore(row.kiv);
        const rip::BackupFileFilter filter({rip::ArchiveLiteral::getBackupJobExtension()}, QStringLiteral("Archive"));
        EXPECT_EQ(filter.accept(QFileInfo(QStringLiteral("/nowhere/") + row.name)), row.accepted) << row.name;
    }
    // This folder really exists, so it is recognised as one and accepted in spite of its ".txt".
    // The "/nowhere" paths are judged by name alone.
    EXPECT_TRUE(rip::BackupFileFilter({"qnaj3"}, "Archive").accept(QFileInfo(folderWith("folder.txt", {}))));
    // An empty list of extensions lets no file through.
    EXPECT_FALSE(rip::BackupFileFilter({}, "Nothing").accept(QFileInfo("/nowhere/x.qnaj3")));
}

TEST_F(BackupDialogTest, DialogOffersOnlyTheArchiveFilterAndTheRememberedOptions)
{
    // Stored before the dialog is built, so the box must take its first state from it. The other
    // option is not set and starts unchecked.
    PropAppValue::getInstance().set(L(PropAppValue::BACKUP_RIP_DATA), true);
    rip::BackupFileAppointer appointer(nullptr);
    rip::FileChooser* chooser = appointer.getFileChooser();
    EXPECT_EQ(filterDescriptions(chooser), QStringList({literal("d012")}));
    EXPECT_FALSE(chooser->isAcceptAllFileFilterUsed());
    EXPECT_EQ(chooser->getDialogType(), rip::FileChooser::SAVE_DIALOG);
    EXPECT_EQ(chooser->windowTitle(), literal("w006"));
    EXPECT_TRUE(box(appointer, BackupAccessory::CHK_RIP)->isChecked());
    EXPECT_FALSE(box(appointer, BackupAccessory::CHK_DEL)->isChecked());
    EXPECT_TRUE(appointer.isIncludeRipData());

    // Each box is remembered as soon as it changes, also when the dialog is then cancelled.
    whenShown([&](rip::FileChooser* c) {
        // Each click turns a box away from its starting state, false to true here and true to
        // false below, so a value that was not stored would show.
        box(appointer, BackupAccessory::CHK_DEL)->click();
        box(appointer, BackupAccessory::CHK_RIP)->click();
        cancel(c);
    });
    appointer.show();
    // Cancelling leaves no path, yet the two options keep their new state.
    EXPECT_TRUE(appointer.getPath().isNull());
    EXPECT_TRUE(appointer.isDeleteAfterBackup());
    EXPECT_FALSE(appointer.isIncludeRipData());
    // Read from the stored values and not from the dialog, which would know its own state anyway.
    PropAppValue& values = restartedValues();
    EXPECT_TRUE(values.getBoolean(L(PropAppValue::DELETE_AFTER_BACKUP)));
    EXPECT_FALSE(values.getBoolean(L(PropAppValue::BACKUP_RIP_DATA)));
    // A cancelled dialog leaves the folder as it was.
    EXPECT_EQ(values.getString(L(PropAppValue::BACKUP_DIR)), "");
}

TEST_F(BackupDialogTest, ChosenNameEndsWithExactlyOneExtensionAndItsFolderIsRemembered)
{
    const QString dir = folderWith("Backups", {});
    struct Row
    {
        bool kiv;
        const char* typed;
        const char* file;
    };
    // A trailing extension of the current core is taken off in any case, then the lower-case one
    // is added: "Jobs.QNAJ3" becomes "Jobs" and then "Jobs.qnaj3". The other core's extension
    // counts as part of the name, hence "Backup.qnaj3.qnarc".
    const Row rows[] = {
        {true, "Backup.qnaj3", "Backup.qnaj3"},
        {true, "Backup", "Backup.qnaj3"},
        {true, "Jobs.QNAJ3", "Jobs.qnaj3"},
        // Only a trailing extension is taken off.
        {true, "myqnaj3stuff", "myqnaj3stuff.qnaj3"},
        {true, "old.qnaj3.keep", "old.qnaj3.keep.qnaj3"},
        {true, "qnaj3", "qnaj3.qnaj3"},
        {false, "Backup.QNARC", "Backup.qnarc"},
        {false, "Backup.qnaj3", "Backup.qnaj3.qnarc"},
    };
    for (const Row& row : rows) {
        setKivCore(row.kiv);
        rip::BackupFileAppointer appointer(nullptr);
        // Registered before show(), since the answer has to be ready when the dialog appears.
        whenShown([&](rip::FileChooser* c) { approve(c, dir + "/" + row.typed); });
        appointer.show();
        EXPECT_EQ(appointer.getFile(), row.file) << row.typed;
        EXPECT_EQ(appointer.getPath(), QFileInfo(dir).absoluteFilePath() + "/" + row.file) << row.typed;
    }
    // Every row saves into the same folder, so one check after the loop is enough.
    EXPECT_EQ(restartedValues().getString(L(PropAppValue::BACKUP_DIR)), QFileInfo(dir).absoluteFilePath());
    // The next dialog opens there.
    rip::BackupFileAppointer next(nullptr);
    // This dialog is never shown: the folder is already set when it is built.
    EXPECT_EQ(next.getFileChooser()->getCurrentDirectory(), QFileInfo(dir).absoluteFilePath());
}
