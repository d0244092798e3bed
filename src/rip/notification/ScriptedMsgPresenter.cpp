#include "rip/notification/ScriptedMsgPresenter.h"

#include <QDeadlineTimer>

namespace rip {

void ScriptedMsgPresenter::_record(const Entry& e)
{
    i_ent_l.append(e);
    i_cond.wakeAll();
}

void ScriptedMsgPresenter::showMessage(QWidget* component, const QString& text, MsgKind kind,
                                       const QString& title)
{
    QMutexLocker guard(&i_lock);
    Entry e;
    e.kind = kind;
    e.text = text;
    e.title = title;
    e.component = component;
    e.thread = std::this_thread::get_id();
    _record(e);
}

int ScriptedMsgPresenter::showConfirm(QWidget* component, const QString& text, MsgKind kind,
                                      const QString& title)
{
    QMutexLocker guard(&i_lock);
    Entry e;
    e.question = true;
    e.kind = kind;
    e.text = text;
    e.title = title;
    e.component = component;
    e.thread = std::this_thread::get_id();
    e.answer = i_ans_l.isEmpty() ? i_nDefault : i_ans_l.takeFirst();
    _record(e);
    return e.answer;
}

void ScriptedMsgPresenter::addAnswers(const QList<int>& answers)
{
    QMutexLocker guard(&i_lock);
    i_ans_l.append(answers);
}

void ScriptedMsgPresenter::setDefaultAnswer(int answer)
{
    QMutexLocker guard(&i_lock);
    i_nDefault = answer;
}

QList<ScriptedMsgPresenter::Entry> ScriptedMsgPresenter::entries() const
{
    QMutexLocker guard(&i_lock);
    return i_ent_l;
}

QList<ScriptedMsgPresenter::Entry> ScriptedMsgPresenter::messages() const
{
    QMutexLocker guard(&i_lock);
    QList<Entry> out;
    for (const auto& e : i_ent_l)
        if (!e.question)
            out.append(e);
    return out;
}

QList<ScriptedMsgPresenter::Entry> ScriptedMsgPresenter::questions() const
{
    QMutexLocker guard(&i_lock);
    QList<Entry> out;
    for (const auto& e : i_ent_l)
        if (e.question)
            out.append(e);
    return out;
}

void ScriptedMsgPresenter::clear()
{
    QMutexLocker guard(&i_lock);
    i_ent_l.clear();
    i_ans_l.clear();
}

bool ScriptedMsgPresenter::waitForEntries(int n, int timeoutMs) const
{
    QMutexLocker guard(&i_lock);
    QDeadlineTimer deadline(timeoutMs);
    while (i_ent_l.size() < n) {
        if (!i_cond.wait(&i_lock, deadline))
            return i_ent_l.size() >= n;
    }
    return true;
}

} // namespace rip
