/*
 * Keeps the two installed sinks as process-wide state under one mutex and sends job messages to
 * the current one. A headless sink is made only when a getter finds none installed.
 */
#include "rip/job/JobSinks.h"

#include "rip/job/HeadlessJobList.h"
#include "rip/job/HeadlessJobMessageSink.h"
#include "rip/localize/MsgLocalizer.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
std::shared_ptr<IfJobMessageSink> c_sinkMsg;
std::shared_ptr<IfJobListSink> c_sinkList;
} // namespace

std::shared_ptr<IfJobMessageSink> JobSinks::setMessageSink(std::shared_ptr<IfJobMessageSink> sink)
{
    // A null sink just empties the slot; the next getMessageSink fills it with a new headless one.
    // The old pointer is returned so that the caller can put it back.
    QMutexLocker guard(&c_lock);
    std::shared_ptr<IfJobMessageSink> old = c_sinkMsg;
    c_sinkMsg = std::move(sink);
    return old;
}

std::shared_ptr<IfJobListSink> JobSinks::setJobListSink(std::shared_ptr<IfJobListSink> sink)
{
    QMutexLocker guard(&c_lock);
    std::shared_ptr<IfJobListSink> old = c_sinkList;
    c_sinkList = std::move(sink);
    return old;
}

std::shared_ptr<IfJobMessageSink> JobSinks::getMessageSink()
{
    QMutexLocker guard(&c_lock);
    if (!c_sinkMsg)
        c_sinkMsg = std::make_shared<HeadlessJobMessageSink>();
    return c_sinkMsg;
}

std::shared_ptr<IfJobListSink> JobSinks::getJobListSink()
{
    QMutexLocker guard(&c_lock);
    if (!c_sinkList)
        c_sinkList = std::make_shared<HeadlessJobList>();
    return c_sinkList;
}

void JobSinks::showQuietInfo(const QString& key, const QVariantList& args)
{
    _show(IfJobMessageSink::Kind::QuietInfo, key, args);
}

void JobSinks::showWarning(const QString& key, const QVariantList& args)
{
    _show(IfJobMessageSink::Kind::Warning, key, args);
}

void JobSinks::_show(IfJobMessageSink::Kind kind, const QString& key, const QVariantList& args)
{
    const QString text = args.isEmpty() ? MsgLocalizer::getInstance().getString(key)
                                        : MsgLocalizer::getInstance().getFormatString(key, args);
    // The lock is already released when the sink is called, so a sink may call JobSinks itself
    // without a deadlock. The returned pointer keeps the sink alive even if another is installed
    // meanwhile.
    getMessageSink()->showJobMessage(kind, key, args, text);
}

} // namespace rip
