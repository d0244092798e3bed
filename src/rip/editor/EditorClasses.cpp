#include "rip/editor/EditorClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/ModelEditors.h"
#include "rip/editor/ArrangementCheckFamily.h"
#include "rip/editor/EditorConditionLink.h"
#include "rip/editor/image/panel/ImageEditPanelClasses.h"
#include "rip/editor/image/paneling/PanelingPanelClasses.h"
#include "rip/editor/image/TileEditClasses.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

namespace {

template <class Check>
void registerCheck(const char* media, qint32 method)
{
    ClassUtil::registerClass<AbArrangementCheck, Check, qint32>(
        cmn::MessageFormat::format(QString::fromLatin1(ClassUtil::PTN_ARRANGEMENT_CHECK),
                                   QVariantList{QString::fromLatin1(media), MethodLiteral::getMethodDesc(method)}));
}

// The second phase of an editor window: built when it could take its jobs, else dropped
// (null: no window).
AbJobEditor* built(AbJobEditor* editor)
{
    if (editor->isRefused()) {
        delete editor;
        return nullptr;
    }
    editor->build();
    return editor;
}

// The editor window of a model under "zorvik.rip.editor.{0}Editor{1}{2}", with both
// constructors; the factory builds the window (its second phase) before handing it out.
template <class Editor>
void registerEditor(qint32 method, const char* model)
{
    const QString code = QString::fromLatin1(model);
    const QString name = cmn::MessageFormat::format(
        QString::fromLatin1(ClassUtil::PTN_EDITOR),
        QVariantList{MethodLiteral::getMethodDesc(method), code.left(4), code.mid(4)});
    ClassUtil::registerWindowFactory<AbJobEditor, QString>(
        name, ClassUtil::WindowFactory<AbJobEditor, QString>([](QString layout) -> AbJobEditor* {
            return built(new Editor(layout));
        }));
    ClassUtil::registerWindowFactory<AbJobEditor, QString, QStringList>(
        name, ClassUtil::WindowFactory<AbJobEditor, QString, QStringList>([](QString layout, QStringList jobs) -> AbJobEditor* {
            return built(new Editor(layout, jobs));
        }));
}

} // namespace

void EditorClasses::registerClasses()
{
#define TOVRA_REGISTER_EDITOR(Name, Family, method, code) registerEditor<Name>(MethodLiteral::method, code);
    TOVRA_MODEL_EDITORS(TOVRA_REGISTER_EDITOR)
#undef TOVRA_REGISTER_EDITOR


    registerCheck<FlClArrangementCheck>(ClassUtil::MEDIA_FLAT, MethodLiteral::IDX_COLOR);
    registerCheck<FlApArrangementCheck>(ClassUtil::MEDIA_FLAT, MethodLiteral::IDX_APP_SEP);
    registerCheck<FlRpArrangementCheck>(ClassUtil::MEDIA_FLAT, MethodLiteral::IDX_RIP_SEP);
    registerCheck<VrClArrangementCheck>(ClassUtil::MEDIA_VERTICAL, MethodLiteral::IDX_COLOR);
    registerCheck<VrApArrangementCheck>(ClassUtil::MEDIA_VERTICAL, MethodLiteral::IDX_APP_SEP);
    registerCheck<VrRpArrangementCheck>(ClassUtil::MEDIA_VERTICAL, MethodLiteral::IDX_RIP_SEP);
    // The layout tab's panels.
    ImageEditPanelClasses::registerClasses();
    PanelingPanelClasses::registerClasses();
    // The tiling tabs and the tile-exec panel.
    TileEditClasses::registerClasses();
    // The condition window's tabs reach the open editor through its link.
    EditorConditionLink::install();
}

} // namespace rip
