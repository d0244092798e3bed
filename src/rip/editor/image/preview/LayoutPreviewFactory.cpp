/*
 * Registers a layout preview class for each printer model under a generated name, and later
 * creates the one that fits the editor's current printer. Registration and creation build the name
 * through the same method, so the two agree as long as both use the same prefix and codes.
 * registerClasses has to run before the first create. The mediator type selects between ordinary
 * and tile previews, and any exception during creation ends in a null result.
 */
#include "rip/editor/image/preview/LayoutPreviewFactory.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/PrinterModels.h"
#include "rip/model/PrinterEnv.h"

#include <stdexcept>

namespace rip {

namespace {

constexpr const char* PTN_PREVIEW = "zorvik.rip.editor.image.preview.{0}{1}{2}";

// Both constructors of a per-model preview, each building the preview.
template <class Preview, class Mediator>
void registerPreview(const QString& name)
{
    // The template arguments must match those of newWindowInstance in _createLayoutPreviewInstance
    // exactly, mediator pointer type included, for the lookup to ask for this constructor.
    ClassUtil::registerWindowFactory<AbLayoutPreviewPanel, Mediator*, QString>(
        name, ClassUtil::WindowFactory<AbLayoutPreviewPanel, Mediator*, QString>(
                  [](Mediator* mediator, QString component) -> AbLayoutPreviewPanel* {
                      auto* preview = new Preview(mediator, component);
                      // init runs once the constructor has finished, so callers receive a panel
                      // that is ready and must not initialise it again.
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
    // The lock covers both the test and the creation, so two threads cannot each make an instance.
    QMutexLocker lock(&c_lock);
    if (c_snglThis == nullptr)
        c_snglThis = new LayoutPreviewFactory();
    return *c_snglThis;
}

// References obtained earlier from getInstance dangle after this call; the next getInstance makes
// a new object. Calling it with no instance is harmless, as deleting null does nothing.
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
    // One preview per printer model, of its media shape.
    for (const PrinterModels::Row& m : PrinterModels::getRows()) {
        // Each registerPreview call adds two constructors, so a vertical model ends up with four
        // registrations under two names, and any other model with two under one name.
        const QString name = getClassName(AbLayoutPreviewPanel::CLASS_PREFIX, QString::fromLatin1(m.code),
                                          QString::fromLatin1(m.subCode));
        if (m.isVertical())
            registerPreview<AbVrLayPrevPanel, IfLayoutMediator>(name);
        else
            registerPreview<AbFlLayPrevPanel, IfLayoutMediator>(name);
        // Tile layout previews exist for roll models only.
        if (m.isVertical())
            registerPreview<AbVrTileLayPrevPanel, IfTileLayoutMediator>(getClassName(
                AbLayoutPreviewPanel::CLASS_PREFIX_TILE, QString::fromLatin1(m.code), QString::fromLatin1(m.subCode)));
    }
}

// Mediator is deduced from the create overload that calls this, which keeps the requested
// constructor in line with the registered one. The printer is read at every call, so a preview
// follows the printer bound at that moment.
template <class Mediator>
AbLayoutPreviewPanel* LayoutPreviewFactory::_createLayoutPreviewInstance(const char* prefix, Mediator* mediator,
                                                                         const QString& name)
{
    try {
        const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
        // Thrown inside the try so that a missing printer takes the same path as a failed lookup:
        // handled below, then null.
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
    // The tile prefix is registered for vertical models only, so another model has no class to
    // find here.
    return _createLayoutPreviewInstance(AbLayoutPreviewPanel::CLASS_PREFIX_TILE, mediator, name);
}

} // namespace rip
