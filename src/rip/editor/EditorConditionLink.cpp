/*
 * Relays what the condition window's tabs ask for to the editor controller and hands its answers
 * back unchanged. With no editor open, the getters therefore return a null pointer or an empty
 * list, and the commands do nothing. Only getEditingJobName() does work of its own: it searches
 * the open editor's jobs for the one that owns a given edit document.
 */
#include "rip/editor/EditorConditionLink.h"

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"

namespace rip {

namespace {
EditorControler& editor()
{
    return EditorControler::getInstance();
}
} // namespace

void EditorConditionLink::install()
{
    // Built on the first call and kept until the program ends, so the registered pointer stays
    // valid; a repeated install registers the same object.
    static EditorConditionLink c_link;
    IfConditionEditor::install(&c_link);
}

std::shared_ptr<AbPropModel> EditorConditionLink::getModelProperty() const
{
    return editor().getModelProperty();
}

std::shared_ptr<XmlPrint> EditorConditionLink::getEditingPrintParam() const
{
    return editor().getEditingPrintParam();
}

std::shared_ptr<AbXmlArea> EditorConditionLink::getEditingAreaParam() const
{
    return editor().getEditingAreaParam();
}

QList<std::shared_ptr<XmlEdit>> EditorConditionLink::getEditingAllEditParams() const
{
    return editor().getEditingAllEditParams();
}

QList<std::shared_ptr<XmlEdit>> EditorConditionLink::getEditingImageSelectedEditParams() const
{
    return editor().getEditingImageSelectedEditParams();
}

QList<std::shared_ptr<XmlEdit>> EditorConditionLink::getEditingColorSelectedEditParams() const
{
    return editor().getEditingColorSelectedEditParams();
}

QList<std::shared_ptr<XmlEdit>> EditorConditionLink::getEditingCutControlSelectedEditParams() const
{
    return editor().getEditingCutControlSelectedEditParams();
}

// Matches by pointer, not by content: only the very document held by an open job finds its name,
// and a copy with equal values gives the empty string.
QString EditorConditionLink::getEditingJobName(const std::shared_ptr<XmlEdit>& edit) const
{
    const AbJobEditor* open = editor().getJobEditor();
    if (!open || !edit)
        return QString::fromLatin1("");
    for (const auto& job : open->getJobLister().getAllJobs())
        if (job && job->getEditParam() == edit)
            return job->getInputFileName();
    return QString::fromLatin1("");
}

void EditorConditionLink::refreshParamRelatedColleague(const AbXmlProperty& doc) const
{
    editor().refreshParamRelatedColleague(doc);
}

void EditorConditionLink::reportProfileChanged() const
{
    editor().reportProfileChanged();
}

void EditorConditionLink::rearrangeJobs() const
{
    editor().rearrangeJobs();
}

void EditorConditionLink::changeCurrentColleague(const QString& title) const
{
    editor().changeCurrentColleague(title);
}

} // namespace rip
