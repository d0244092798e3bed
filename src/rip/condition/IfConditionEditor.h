#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace rip {

class AbPropModel;
class AbXmlArea;
class AbXmlProperty;
class XmlEdit;
class XmlPrint;

// What the condition window's tabs reach of the open job editor: the documents being edited
// (the layout's print and area documents, the jobs' edit documents as a whole and as the
// image, colour and cut-control tabs select them), the bound printer's model, and the steps
// that follow a change (refresh the related tabs, rearrange the jobs, report a profile change,
// bring forward the tab of a title).
//
// The job editor installs its own at start-up; until then, and after install(nullptr), get()
// answers a default that is "no editor open": no documents, no model, and the steps do nothing.
class IfConditionEditor
{
public:
    virtual ~IfConditionEditor() = default;

    // The model of the printer the editor is bound to; null while none.
    virtual std::shared_ptr<AbPropModel> getModelProperty() const = 0;

    virtual std::shared_ptr<XmlPrint> getEditingPrintParam() const = 0;
    virtual std::shared_ptr<AbXmlArea> getEditingAreaParam() const = 0;
    virtual QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const = 0;
    virtual QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const = 0;
    virtual QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const = 0;
    virtual QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const = 0;
    // The input file name of the editor's job with this edit document; empty when no job of
    // the open editor has it.
    virtual QString getEditingJobName(const std::shared_ptr<XmlEdit>& edit) const = 0;

    virtual void refreshParamRelatedColleague(const AbXmlProperty& doc) const = 0;
    virtual void reportProfileChanged() const = 0;
    virtual void rearrangeJobs() const = 0;
    virtual void changeCurrentColleague(const QString& title) const = 0;

    // The installed editor stays installed until another (or null) replaces it; it must
    // outlive every condition window.
    static void install(IfConditionEditor* editor);
    // The installed editor, else the "no editor open" default; never null.
    static IfConditionEditor& get();
};

} // namespace rip
