#pragma once

#include "rip/condition/IfConditionEditor.h"

namespace rip {

// The job editor as the condition window's tabs reach it: every call goes to the editor
// controller of the moment (EditorControler::getInstance()), so the link holds nothing and
// outlives any controller. EditorClasses::registerClasses() installs it.
class EditorConditionLink final : public IfConditionEditor
{
public:
    // Installs the one link as the condition window's editor.
    static void install();

    std::shared_ptr<AbPropModel> getModelProperty() const override;
    std::shared_ptr<XmlPrint> getEditingPrintParam() const override;
    std::shared_ptr<AbXmlArea> getEditingAreaParam() const override;
    QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const override;
    QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const override;
    QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const override;
    QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const override;
    QString getEditingJobName(const std::shared_ptr<XmlEdit>& edit) const override;
    void refreshParamRelatedColleague(const AbXmlProperty& doc) const override;
    void reportProfileChanged() const override;
    void rearrangeJobs() const override;
    void changeCurrentColleague(const QString& title) const override;
};

} // namespace rip
