#pragma once

#include "rip/condition/ConditionCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QObject;
class QPushButton;
class QWidget;

namespace rip {

class AbEditableConditionControler;
class ComponentMapper;
class IfComponentObserver;
class AbXmlArea;
class PropCondition;
class XmlEdit;
class XmlPrint;

// What the setting tabs of the condition window share: the messages they show through the
// condition store, the name of a job of the editor, the precondition run and the tab layout.
class ConditionTabUtil final
{
public:
    static constexpr const char* ADV_NO_JOB = "AJ0_CND031_NO_SELECTED_JOB";

    ConditionTabUtil() = delete;

    // The message text of a key with its arguments.
    static QString message(const QString& key, const QStringList& args = {});
    static void showQuietInfo(AbEditableConditionControler* store, const char* key, const QString& name);
    static void showAdvice(AbEditableConditionControler* store, const QString& key);

    // The display name of the editor's job whose edit document this is; empty when the editor
    // has no such job.
    static QString jobName(const std::shared_ptr<XmlEdit>& edit);
    // The documents the tests read: the condition's, the source job's and the layout's.
    static ConditionCheck::Docs docs(PropCondition& condition, const std::shared_ptr<XmlEdit>& job,
                                     const std::shared_ptr<XmlPrint>& layoutPrint,
                                     const std::shared_ptr<AbXmlArea>& layoutArea);
    // Runs the tests and shows every failure as a warning, in order; true when all passed.
    static bool check(AbEditableConditionControler* store, const QList<ConditionCheck::Item>& items,
                      const ConditionCheck::Docs& docs, qint32 method);

    // The first job of an editor selection, or null after the advice that a job must be
    // selected first.
    static std::shared_ptr<XmlEdit> firstSelected(AbEditableConditionControler* store,
                                                  const QList<std::shared_ptr<XmlEdit>>& selection);

    // The buttons of a tab: the apply buttons in a row above the information area, the take
    // button below it; every button is registered in the tab's map under its name.
    class Buttons
    {
    public:
        void create(ComponentMapper& map, IfComponentObserver* observer, const QList<const char*>& applyNames,
                    const char* takeName);
        void layout(QWidget* tab, QWidget* info) const;
        void setApplyEnabled(bool enabled) const;
        QPushButton* take() const { return i_btnTake; }
        const QList<QPushButton*>& apply() const { return i_btnApply; }

    private:
        QList<QPushButton*> i_btnApply;
        QPushButton* i_btnTake = nullptr;
    };

    using Action = std::pair<const char*, std::function<void()>>;
    // Runs the action of the source's component name; a failure goes to the program-wide handler.
    static void dispatch(QObject* source, const QList<Action>& actions);
};

} // namespace rip
