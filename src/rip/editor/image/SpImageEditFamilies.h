/*
 * Builds the four concrete layout tabs for separated jobs by pairing a media shape with a list of
 * pages or plates. The template creates the list, orders the edit column and passes the print
 * parameters on to the list; the final classes only fix the pair.
 */
#pragma once

#include "rip/editor/image/PagesImageEditListPanel.h"
#include "rip/editor/image/SpImageEditPanel.h"

#include <QGroupBox>

namespace rip {

// A concrete separation family: its list (pages or plates) and its edit column.
template <class Base, class List>
class SpImageEditFamily : public Base
{
public:
    SpImageEditFamily(AbJobEditor* editor, const QString& name, qint32 editMode) : Base(editor, name, editMode)
    {
        // Called here and not in Base, because virtual calls made during Base's constructor would
        // stop at Base's versions.
        this->init();
    }
    SpImageEditFamily(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
        : Base(editor, name, pane, editMode)
    {
        this->init();
    }

    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                        const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) override
    {
        AbImageEditPanel::forceSetTarget(area, layout, print, jobs);
        // The overload taking the print parameters is declared in the concrete list and is not
        // virtual, hence the cast; without such a list the step is skipped.
        if (auto* list = dynamic_cast<List*>(this->i_pnlThumbnail))
            list->forceSetTarget(jobs, print);
    }

protected:
    void _createComponents() override
    {
        Base::_createComponents();
        // The list gets this panel as its mediator, so its reports come back here.
        auto* list = new List(this, this->i_staImageEdit);
        this->i_pnlThumbnail = list;
        this->_addColleague(list);
    }

    void _layoutComponents() override
    {
        QList<QWidget*> column{this->i_grpBasic};
        // Decided at compile time, so a roll shape need not have i_grpPosAdj. On a flatbed either
        // feature is enough to place that group between the basic and image groups.
        if constexpr (std::is_base_of_v<AbFlatImageEditPanel, Base>) {
            if (AbImageEditPanel::_feature(AbFlatImageEditPanel::KEY_LED)
                || AbImageEditPanel::_feature(AbFlatImageEditPanel::KEY_REG_MARK))
                column.append(this->i_grpPosAdj);
        }
        column.append(this->i_grpImage);
        column.append(this->i_grpPlace);
        this->_fillEditColumn(column);
        Base::_layoutComponents();
    }
};

// Flatbed, application separation: the pages of the job.
class FlApImageEditPanel final : public SpImageEditFamily<AbFlSpImageEditPanel, PagesImageEditListPanel>
{
public:
    using SpImageEditFamily::SpImageEditFamily;
};

// Flatbed, RIP separation: the plates of the job.
class FlRpImageEditPanel final : public SpImageEditFamily<AbFlSpImageEditPanel, RpImageEditListPanel>
{
public:
    using SpImageEditFamily::SpImageEditFamily;
};

// Roll, application separation.
class VrApImageEditPanel final : public SpImageEditFamily<AbVrSpImageEditPanel, PagesImageEditListPanel>
{
public:
    using SpImageEditFamily::SpImageEditFamily;
};

// Roll, RIP separation.
class VrRpImageEditPanel final : public SpImageEditFamily<AbVrSpImageEditPanel, RpImageEditListPanel>
{
public:
    using SpImageEditFamily::SpImageEditFamily;
};

} // namespace rip
