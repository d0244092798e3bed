#include "rip/editor/image/preview/LayoutPreviewFactory.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/model/PrinterEnv.h"

#include <stdexcept>

namespace rip {

namespace {

constexpr const char* PTN_PREVIEW = "zorvik.rip.editor.image.preview.{0}{1}{2}";

// The per-model layout previews: six-digit model code and media.
struct Model
{
    const char* code;
    const char* subCode;
    bool roll;
};

constexpr Model MODELS[] = {
    {"0102", "01", true},  {"0103", "01", true},  {"0103", "02", true},  {"0104", "01", true},
    {"0105", "01", true},  {"0105", "02", true},  {"0122", "01", true},  {"0133", "01", true},
    {"0133", "02", true},  {"0133", "03", true},  {"0202", "01", true},  {"0202", "02", true},
    {"0202", "03", true},  {"0203", "01", true},  {"0205", "01", true},  {"0302", "01", false},
    {"0302", "02", false}, {"0302", "03", false}, {"0302", "04", false}, {"0402", "01", false},
    {"0402", "02", false}, {"0402", "03", false}, {"0501", "01", true},  {"0502", "01", true},
    {"0601", "01", false}, {"0601", "02", false}, {"0601", "03", false}, {"0601", "04", false},
    {"0601", "05", false}, {"0601", "06", false}, {"0602", "01", false}, {"0701", "01", true},
};

// Both constructors of a per-model preview, each building the preview.
template <class Preview, class Mediator>
void registerPreview(const QString& name)
{
    ClassUtil::registerWindowFactory<AbLayoutPreviewPanel, Mediator*, QString>(
        name, ClassUtil::WindowFactory<AbLayoutPreviewPanel, Mediator*, QString>(
                  [](Mediator* mediator, QString component) -> AbLayoutPreviewPanel* {
                      auto* preview = new Preview(mediator, component);
                      preview->init();
                      return preview;
                  }));
    ClassUtil::registerWindowFactory<AbLayoutPreviewPanel, QString>(
        name, ClassUtil::WindowFactory<AbLayoutPreviewPanel, QString>([](QString component) -> AbLayoutPreviewPanel* {
            auto* preview = new Preview(component);
            preview->init();
            return preview;
        }));
}

} // namespace

QMutex LayoutPreviewFactory::c_lock;
LayoutPreviewFactory* LayoutPreviewFactory::c_snglThis = nullptr;

LayoutPreviewFactory& LayoutPreviewFactory::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (c_snglThis == nullptr)
        c_snglThis = new LayoutPreviewFactory();
    return *c_snglThis;
}

void LayoutPreviewFactory::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    delete c_snglThis;
    c_snglThis = nullptr;
}

QString LayoutPreviewFactory::getClassName(const char* prefix, const QString& code, const QString& subCode)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_PREVIEW), QString::fromLatin1(prefix), code, subCode);
}

void LayoutPreviewFactory::registerClasses()
{
    for (const Model& m : MODELS) {
        const QString name = getClassName(AbLayoutPreviewPanel::CLASS_PREFIX, QString::fromLatin1(m.code),
                                          QString::fromLatin1(m.subCode));
        if (m.roll)
            registerPreview<AbVrLayPrevPanel, IfLayoutMediator>(name);
        else
            registerPreview<AbFlLayPrevPanel, IfLayoutMediator>(name);
        // Tile layout previews exist for roll models only.
        if (m.roll)
            registerPreview<AbVrTileLayPrevPanel, IfTileLayoutMediator>(getClassName(
                AbLayoutPreviewPanel::CLASS_PREFIX_TILE, QString::fromLatin1(m.code), QString::fromLatin1(m.subCode)));
    }
}

template <class Mediator>
AbLayoutPreviewPanel* LayoutPreviewFactory::_createLayoutPreviewInstance(const char* prefix, Mediator* mediator,
                                                                         const QString& name)
{
    try {
        const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
        if (!printer)
            throw std::logic_error("the job editor is bound to no printer");
        return ClassUtil::newWindowInstance<AbLayoutPreviewPanel, Mediator*, QString>(
            getClassName(prefix, printer->getCode(), printer->getSubCode()), mediator, name);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

AbLayoutPreviewPanel* LayoutPreviewFactory::create(IfLayoutMediator* mediator, const QString& name)
{
    return _createLayoutPreviewInstance(AbLayoutPreviewPanel::CLASS_PREFIX, mediator, name);
}

AbLayoutPreviewPanel* LayoutPreviewFactory::create(IfTileLayoutMediator* mediator, const QString& name)
{
    return _createLayoutPreviewInstance(AbLayoutPreviewPanel::CLASS_PREFIX_TILE, mediator, name);
}

} // namespace rip
