#include "rip/editor/EditorClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/ClEditor010201.h"
#include "rip/editor/ClEditor010301.h"
#include "rip/editor/ClEditor010302.h"
#include "rip/editor/ClEditor010401.h"
#include "rip/editor/ClEditor010501.h"
#include "rip/editor/ClEditor010502.h"
#include "rip/editor/ClEditor012201.h"
#include "rip/editor/ClEditor013301.h"
#include "rip/editor/ClEditor013302.h"
#include "rip/editor/ClEditor013303.h"
#include "rip/editor/ClEditor020201.h"
#include "rip/editor/ClEditor020202.h"
#include "rip/editor/ClEditor020203.h"
#include "rip/editor/ClEditor020301.h"
#include "rip/editor/ClEditor020501.h"
#include "rip/editor/ClEditor050101.h"
#include "rip/editor/ClEditor050201.h"
#include "rip/editor/ClEditor070101.h"
#include "rip/editor/ClEditor030201.h"
#include "rip/editor/ClEditor030202.h"
#include "rip/editor/ClEditor030203.h"
#include "rip/editor/ClEditor030204.h"
#include "rip/editor/ClEditor040201.h"
#include "rip/editor/ClEditor040202.h"
#include "rip/editor/ClEditor040203.h"
#include "rip/editor/ClEditor060101.h"
#include "rip/editor/ClEditor060102.h"
#include "rip/editor/ClEditor060103.h"
#include "rip/editor/ClEditor060104.h"
#include "rip/editor/ClEditor060105.h"
#include "rip/editor/ClEditor060106.h"
#include "rip/editor/ClEditor060201.h"
#include "rip/editor/ApEditor010201.h"
#include "rip/editor/ApEditor010401.h"
#include "rip/editor/ApEditor012201.h"
#include "rip/editor/RpEditor010201.h"
#include "rip/editor/RpEditor010401.h"
#include "rip/editor/RpEditor012201.h"
#include "rip/editor/FlApArrangementCheck.h"
#include "rip/editor/FlClArrangementCheck.h"
#include "rip/editor/FlRpArrangementCheck.h"
#include "rip/editor/VrApArrangementCheck.h"
#include "rip/editor/VrClArrangementCheck.h"
#include "rip/editor/VrRpArrangementCheck.h"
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
    registerEditor<ClEditor010201>(MethodLiteral::IDX_COLOR, "010201");
    registerEditor<ClEditor010301>(MethodLiteral::IDX_COLOR, "010301");
    registerEditor<ClEditor010302>(MethodLiteral::IDX_COLOR, "010302");
    registerEditor<ClEditor010401>(MethodLiteral::IDX_COLOR, "010401");
    registerEditor<ClEditor010501>(MethodLiteral::IDX_COLOR, "010501");
    registerEditor<ClEditor010502>(MethodLiteral::IDX_COLOR, "010502");
    registerEditor<ClEditor012201>(MethodLiteral::IDX_COLOR, "012201");
    registerEditor<ClEditor013301>(MethodLiteral::IDX_COLOR, "013301");
    registerEditor<ClEditor013302>(MethodLiteral::IDX_COLOR, "013302");
    registerEditor<ClEditor013303>(MethodLiteral::IDX_COLOR, "013303");
    registerEditor<ClEditor020201>(MethodLiteral::IDX_COLOR, "020201");
    registerEditor<ClEditor020202>(MethodLiteral::IDX_COLOR, "020202");
    registerEditor<ClEditor020203>(MethodLiteral::IDX_COLOR, "020203");
    registerEditor<ClEditor020301>(MethodLiteral::IDX_COLOR, "020301");
    registerEditor<ClEditor020501>(MethodLiteral::IDX_COLOR, "020501");
    registerEditor<ClEditor050101>(MethodLiteral::IDX_COLOR, "050101");
    registerEditor<ClEditor050201>(MethodLiteral::IDX_COLOR, "050201");
    registerEditor<ClEditor070101>(MethodLiteral::IDX_COLOR, "070101");
    registerEditor<ClEditor030201>(MethodLiteral::IDX_COLOR, "030201");
    registerEditor<ClEditor030202>(MethodLiteral::IDX_COLOR, "030202");
    registerEditor<ClEditor030203>(MethodLiteral::IDX_COLOR, "030203");
    registerEditor<ClEditor030204>(MethodLiteral::IDX_COLOR, "030204");
    registerEditor<ClEditor040201>(MethodLiteral::IDX_COLOR, "040201");
    registerEditor<ClEditor040202>(MethodLiteral::IDX_COLOR, "040202");
    registerEditor<ClEditor040203>(MethodLiteral::IDX_COLOR, "040203");
    registerEditor<ClEditor060101>(MethodLiteral::IDX_COLOR, "060101");
    registerEditor<ClEditor060102>(MethodLiteral::IDX_COLOR, "060102");
    registerEditor<ClEditor060103>(MethodLiteral::IDX_COLOR, "060103");
    registerEditor<ClEditor060104>(MethodLiteral::IDX_COLOR, "060104");
    registerEditor<ClEditor060105>(MethodLiteral::IDX_COLOR, "060105");
    registerEditor<ClEditor060106>(MethodLiteral::IDX_COLOR, "060106");
    registerEditor<ClEditor060201>(MethodLiteral::IDX_COLOR, "060201");
    registerEditor<ApEditor010201>(MethodLiteral::IDX_APP_SEP, "010201");
    registerEditor<ApEditor010401>(MethodLiteral::IDX_APP_SEP, "010401");
    registerEditor<ApEditor012201>(MethodLiteral::IDX_APP_SEP, "012201");
    registerEditor<RpEditor010201>(MethodLiteral::IDX_RIP_SEP, "010201");
    registerEditor<RpEditor010401>(MethodLiteral::IDX_RIP_SEP, "010401");
    registerEditor<RpEditor012201>(MethodLiteral::IDX_RIP_SEP, "012201");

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
}

} // namespace rip
