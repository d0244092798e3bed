#include "rip/main/command/CmdJobBackup.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/backup/BackupFileAppointer.h"
#include "rip/backup/BackupProcessor.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

void CmdJobBackup::exec(const cmn::ActionEvent*)
{
    try {
        if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
            return;
        const QStringList keys = CommandWorker::captureSelectedKeys();
        if (keys.isEmpty())
            return;
        BackupFileAppointer appointer(MainWindow::getWindow());
        appointer.show();
        const QString path = appointer.getPath();
        if (path.isEmpty())
            return;
        cmn::BOOLEAN exists;
        if (!FileOperation::isExist(path, exists, SimpleExceptionHandler::getInstance()))
            return;
        if (exists.booleanValue()) {
            MsgLocalizer& loc = MsgLocalizer::getInstance();
            const QString question = MsgIssue::concat(loc.getFormatString(QString::fromLatin1(MSG_EXIST), appointer.getFile()),
                                                      loc.getString(QString::fromLatin1(MSG_OVERWRITE)));
            if (MsgIssue::infoYesNo(question) != 0)
                return;
        }
        const bool ripData = appointer.isIncludeRipData();
        const bool deleteAfter = appointer.isDeleteAfterBackup();
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env)
            return;
        const QString tmpPath = cmn::MessageFormat::format(QString::fromLatin1(PTN_TMP_PATH),
                                                           env->queryTmpDir_(), appointer.getFile());
        CommandWorker::start([keys, path, tmpPath, ripData, deleteAfter] {
            BackupProcessor::getInstance().backupJob(keys, path, tmpPath, ripData, deleteAfter);
        });
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
