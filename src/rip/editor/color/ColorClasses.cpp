/*
 * Connects class names to colour-tab types and keeps the replacement sub-tab behind a factory, so
 * the colour tab can create it without knowing its concrete type.
 */
#include "rip/editor/color/ColorClasses.h"

#include "rip/editor/EditorTabs.h"
#include "rip/editor/color/AbColorEditPanel.h"

namespace rip {

void ColorClasses::registerClasses()
{
    EditorTabs::registerTab<ClJobsColorEditPanel>(QString::fromLatin1(EditorTabs::CL_JOBS_COLOR));
    EditorTabs::registerTab<ClPagesColorEditPanel>(QString::fromLatin1(EditorTabs::CL_PAGES_COLOR));
    EditorTabs::registerTab<ApColorEditPanel>(QString::fromLatin1(EditorTabs::AP_COLOR));
    EditorTabs::registerTab<RpColorEditPanel>(QString::fromLatin1(EditorTabs::RP_COLOR));
}

void ColorClasses::registerReplacePanel(ReplaceFactory factory)
{
    // The type list has to agree with ReplaceFactory and with the newWindowInstance() call in
    // createReplacePanel().
    ClassUtil::registerWindowFactory<AbTabablePanel, AbClColorEditPanel*, QString, QTabWidget*>(
        QString::fromLatin1(REPLACE_PANEL), std::move(factory));
}

void ColorClasses::unregisterReplacePanel()
{
    ClassUtil::unregisterClass(QString::fromLatin1(REPLACE_PANEL));
}

AbTabablePanel* ColorClasses::createReplacePanel(AbClColorEditPanel* tab, const QString& name, QTabWidget* pane)
{
    const QString cls = QString::fromLatin1(REPLACE_PANEL);
    // A missing registration is a normal case: the caller gets null and adds no tab. Registering
    // later does not change tabs already built.
    if (!ClassUtil::isRegistered(cls))
        return nullptr;
    return ClassUtil::newWindowInstance<AbTabablePanel, AbClColorEditPanel*, QString, QTabWidget*>(cls, tab, name, pane);
}

} // namespace rip
