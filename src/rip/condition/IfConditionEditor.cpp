/*
 * Keeps the process-wide pointer to the job editor and spares callers a null test on it. install
 * replaces the pointer, and get reads it and falls back to a shared NoEditor while it is null.
 */
#include "rip/condition/IfConditionEditor.h"

#include <atomic>

namespace rip {

namespace {

// Stands in for a closed editor. The object is there but its documents are null and its lists
// empty, so callers still have to test what they get.
class NoEditor final : public IfConditionEditor
{
public:
    std::shared_ptr<AbPropModel> getModelProperty() const override { return nullptr; }
    std::shared_ptr<XmlPrint> getEditingPrintParam() const override { return nullptr; }
    std::shared_ptr<AbXmlArea> getEditingAreaParam() const override { return nullptr; }
    QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const override { return {}; }
    QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const override { return {}; }
    QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const override { return {}; }
    QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const override { return {}; }
    QString getEditingJobName(const std::shared_ptr<XmlEdit>&) const override { return QString::fromLatin1(""); }
    void refreshParamRelatedColleague(const AbXmlProperty&) const override {}
    void reportProfileChanged() const override {}
    void rearrangeJobs() const override {}
    void changeCurrentColleague(const QString&) const override {}
};

// Not owned: install neither deletes the former editor nor takes over the new one.
std::atomic<IfConditionEditor*> c_editor{nullptr};

} // namespace

void IfConditionEditor::install(IfConditionEditor* editor)
{
    c_editor.store(editor);
}

IfConditionEditor& IfConditionEditor::get()
{
    static NoEditor c_none;
    // Loaded once, so the test and the dereference see the same pointer even if install runs in
    // between.
    IfConditionEditor* editor = c_editor.load();
    return editor ? *editor : c_none;
}

} // namespace rip
