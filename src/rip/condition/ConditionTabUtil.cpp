/*
 * Carries the steps that the setting tabs have in common. A button press enters through dispatch,
 * which runs the tab's action; the action gathers its documents with docs, tests them with check
 * and reports through the store. Texts are localized by message before they reach the store. A
 * null store only silences the messages: check and firstSelected still return the same results.
 */
#include "rip/condition/ConditionTabUtil.h"

#include "rip/action/ComponentMapper.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropCondition.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace rip {

QString ConditionTabUtil::message(const QString& key, const QStringList& args)
{
    QVariantList values;
    for (const QString& a : args)
        values.append(a);
    return MsgLocalizer::getInstance().getFormatString(key, values);
}

void ConditionTabUtil::showQuietInfo(AbEditableConditionControler* store, const char* key, const QString& name)
{
    if (store)
        store->showQuietInfo(message(QString::fromLatin1(key), {name}));
}

void ConditionTabUtil::showAdvice(AbEditableConditionControler* store, const QString& key)
{
    if (store)
        store->showAdvice(message(key));
}

QString ConditionTabUtil::jobName(const std::shared_ptr<XmlEdit>& edit)
{
    // Also reached with a null edit document, because docs passes its job on untested. With no
    // editor installed the answer is an empty string.
    return IfConditionEditor::get().getEditingJobName(edit);
}

ConditionCheck::Docs ConditionTabUtil::docs(PropCondition& condition, const std::shared_ptr<XmlEdit>& job,
                                            const std::shared_ptr<XmlPrint>& layoutPrint,
                                            const std::shared_ptr<AbXmlArea>& layoutArea)
{
    // Documents are stored as they come, null included, so a caller has to test a pointer of the
    // result before it dereferences it.
    ConditionCheck::Docs d;
    d.conditionEdit = condition.getEditParam();
    d.conditionPrint = condition.getPrintParam();
    d.conditionArea = condition.getAreaParam();
    d.editorEdit = job;
    d.editorPrint = layoutPrint;
    d.editorArea = layoutArea;
    d.conditionName = condition.getName();
    d.jobName = jobName(job);
    return d;
}

bool ConditionTabUtil::check(AbEditableConditionControler* store, const QList<ConditionCheck::Item>& items,
                             const ConditionCheck::Docs& docs, qint32 method)
{
    const QList<ConditionCheck::Failure> failures = ConditionCheck::run(items, docs, method);
    // The tests have all run before the first warning appears, so two failures give two warnings
    // from one button press. The result depends on the failures alone, not on whether a store was
    // there to show them.
    if (store)
        for (const ConditionCheck::Failure& f : failures)
            store->showWarning(message(f.key, f.args));
    return failures.isEmpty();
}

std::shared_ptr<XmlEdit> ConditionTabUtil::firstSelected(AbEditableConditionControler* store,
                                                         const QList<std::shared_ptr<XmlEdit>>& selection)
{
    // A null first entry counts as no selection. Of three selected jobs only the first is
    // returned, the others are ignored.
    if (selection.isEmpty() || !selection.first()) {
        showAdvice(store, QString::fromLatin1(ADV_NO_JOB));
        return nullptr;
    }
    return selection.first();
}

// Has to run before layout and setApplyEnabled, which work on the buttons made here. It appends to
// the apply list, so a second call would add buttons rather than replace them.
void ConditionTabUtil::Buttons::create(ComponentMapper& map, IfComponentObserver* observer,
                                       const QList<const char*>& applyNames, const char* takeName)
{
    ButtonFactory& factory = ButtonFactory::getInstance();
    for (const char* name : applyNames) {
        i_btnApply.append(factory.create(QString::fromLatin1(name), observer));
        map.addComponent(i_btnApply.last());
    }
    i_btnTake = factory.create(QString::fromLatin1(takeName), observer);
    map.addComponent(i_btnTake);
}

void ConditionTabUtil::Buttons::layout(QWidget* tab, QWidget* info) const
{
    // Constructed with the tab as parent, the column becomes the tab's own layout. A widget holds
    // only one, so this is called once for a tab.
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout();
    for (QPushButton* b : i_btnApply)
        row->addWidget(b);
    row->addStretch(1);
    column->addLayout(row);
    // The stretch factor gives the information area the spare height, while the two button rows
    // keep their natural size.
    column->addWidget(info, 1);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(i_btnTake);
    bottom->addStretch(1);
    column->addLayout(bottom);
}

void ConditionTabUtil::Buttons::setApplyEnabled(bool enabled) const
{
    for (QPushButton* b : i_btnApply)
        b->setEnabled(enabled);
}

// Compares the object name of the source with each entry and runs the first match; a name that is
// not listed does nothing.
void ConditionTabUtil::dispatch(QObject* source, const QList<Action>& actions)
{
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        for (const Action& a : actions)
            if (name == QLatin1String(a.first)) {
                a.second();
                return;
            }
    } catch (...) {
        // Has to be called inside the handler, while the exception is still current. Catching it
        // here keeps it from passing through Qt's event handling.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
