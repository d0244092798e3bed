/*
 * Brings a set file from its old place to its group folder in an order that deletes nothing until
 * the new file stands. move() compares the two files, asks through getQuestion() only when they
 * differ, and then either renames the old file aside or copies, backs up and deletes it. Failed
 * steps are raised as exceptions and end in the one handler at the bottom of move().
 */
#include "rip/properties/LegacyMove.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/LiteralText.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/unit/UnitUtil.h"

#include <QDateTime>
#include <QFileInfo>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

bool exists(const QString& path)
{
    // The return value tells whether the test itself worked, and found holds its answer. A failed
    // test raises an error, so it is never taken for a missing file.
    cmn::BOOLEAN found;
    if (!FileOperation::isExist(path, found, handler()))
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("existence test failed: ") + path);
    return found.booleanValue();
}

QString dateOf(const QString& path)
{
    return cmn::TimeCalc::getListDateString(QDateTime::fromMSecsSinceEpoch(FileOperation::lastModified(path)));
}

QString sizeOf(const QString& path)
{
    return UnitUtil::getFileSizeString(double(FileOperation::getFileSize(path, handler())));
}

// "<path>.legacy", or "<path>.legacy_<n>" with the first free n.
QString asidePath(const QString& path)
{
    const QString base = path + u'.' + L(LegacyMove::LEGACY_EXTENSION);
    QString aside = base;
    // With "x.legacy" and "x.legacy_1" both present the result is "x.legacy_2".
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = base + u'_' + QString::number(n);
    return aside;
}

} // namespace

QString LegacyMove::getQuestion(const QString& target, const QString& source)
{
    const QString date = LiteralText::get(LABEL_DATE);
    const QString size = LiteralText::get(LABEL_SIZE);
    // The 13 values fill {0} to {12} in order: the question, then label, path, date and size of
    // the target, then the same for the source. The date and size labels serve both halves.
    return cmn::MessageFormat::format(
        L(QUESTION_PATTERN),
        QVariantList{MsgLocalizer::getInstance().getString(L(MSG_OVERWRITE)), LiteralText::get(LABEL_TARGET), target,
                     date, dateOf(target), size, sizeOf(target), LiteralText::get(LABEL_SOURCE), source, date,
                     dateOf(source), size, sizeOf(source)});
}

bool LegacyMove::move(AbTextProperty& set, const QString& target, const std::function<void(const QString&)>& setPath)
{
    try {
        // Kept as a copy, because setPath() changes the path of the set while the old file is
        // still needed.
        const QString source = set.getPath();
        bool overwrite = true;
        if (exists(target)) {
            cmn::BOOLEAN same;
            if (!FileOperation::compareFile(source, target, same, handler()))
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("cannot compare ") + source + QStringLiteral(" with ") + target);
            // Identical files are not asked about and need no copy. For different files the answer
            // 1 keeps the target, and any other answer replaces it.
            overwrite = !same.booleanValue() && MsgIssue::infoYesNo(getQuestion(target, source)) != 1;
            if (!same.booleanValue() && !overwrite) {
                // The file in the group folder stays; the old one is kept aside.
                const QString sourceBak = set.getBakPath();
                // Renamed before the set is touched, so that a failed rename leaves the set with
                // its old path and values.
                if (!FileOperation::moveFile(source, asidePath(source)))
                    cmn::ExceptionUtil::abnormalReturn(QStringLiteral("cannot rename aside ") + source);
                setPath(target);
                set.clear();
                if (exists(sourceBak))
                    FileOperation::removePathsGcRetry(sourceBak, handler());
                return true;
            }
        }
        // Reached with no target, an identical one or one to be replaced. For an identical target
        // the copy and the backup are both skipped, and just the old file and its backup go.
        if (overwrite && !FileOperation::copyFileGcRetry(source, target))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target);
        const QString sourceBak = set.getBakPath();
        setPath(target);
        // Needs the new path set above and must succeed before the source is removed below.
        if (overwrite && !set._backupProperty(target))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("cannot back up ") + target);
        set.clear();
        FileOperation::removePathsGcRetry(source, handler());
        if (exists(sourceBak))
            FileOperation::removePathsGcRetry(sourceBak, handler());
        return true;
    } catch (...) {
        handler().handleCurrentException();
        return false;
    }
}

} // namespace rip
