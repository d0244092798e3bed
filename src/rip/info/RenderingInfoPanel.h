/*
 * Declares a panel of one label and one value that is fed an edit document and then told to show
 * it.
 */
#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"

namespace rip {

class XmlEdit;

// The rendering mode of an edit document.
class RenderingInfoPanel final : public AbPropertyInfoPanel, public IfPropEditPanel
{
public:
    static constexpr const char* LBL = "lb___p140";
    static constexpr const char* TXT = "xf____RND";

    RenderingInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    // Stores the document without refreshing the field; forceDisp has to be called afterwards.
    void forceSetProperty(std::shared_ptr<XmlEdit> document) override { i_prmEdit = std::move(document); }
    // The null test matters because _dispProperty dereferences the document directly.
    void forceDisp() override { _dispOrClear(i_prmEdit != nullptr); }

protected:
    void _createComponents() override;
    void _layoutComponents() override { _layoutRows({InfoRow{LBL, TXT}}); }
    void _dispProperty() override;

private:
    std::shared_ptr<XmlEdit> i_prmEdit;
};

} // namespace rip
