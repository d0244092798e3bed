#pragma once

#include "rip/notification/IfMsgPresenter.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <thread>

namespace rip {

// A presenter for tests and unattended runs: records every message and question and answers
// questions from a script.
//
//     auto p = std::make_shared<ScriptedMsgPresenter>();
//     p->addAnswers({0, 0, 1});                 // yes, yes, then no
//     auto old = MsgIssue::setPresenter(p);
//     ... run the code under test (any thread) ...
//     EXPECT_EQ(p->questions().size(), 3);
//     MsgIssue::setPresenter(old);
//
// When the script is used up, questions get the default answer (1, No, unless set).
class ScriptedMsgPresenter final : public IfMsgPresenter
{
public:
    struct Entry
    {
        bool question = false;
        MsgKind kind = MsgKind::Info;
        QString text;
        QString title;
        QWidget* component = nullptr;
        int answer = 0;          // questions only
        std::thread::id thread;  // the thread that showed or asked
    };

    explicit ScriptedMsgPresenter(int defaultAnswer = 1) : i_nDefault(defaultAnswer) {}

    void showMessage(QWidget* component, const QString& text, MsgKind kind,
                     const QString& title) override;
    int showConfirm(QWidget* component, const QString& text, MsgKind kind,
                    const QString& title) override;

    // Answers given to the next questions, in order.
    void addAnswers(const QList<int>& answers);
    void setDefaultAnswer(int answer);

    // Everything shown and asked so far, in order.
    QList<Entry> entries() const;
    QList<Entry> messages() const;
    QList<Entry> questions() const;
    void clear();

    // Waits until at least n entries were recorded; false on time-out.
    bool waitForEntries(int n, int timeoutMs) const;

private:
    void _record(const Entry& e);

    mutable QMutex i_lock;
    mutable QWaitCondition i_cond;
    QList<Entry> i_ent_l;
    QList<int> i_ans_l;
    int i_nDefault;
};

} // namespace rip
