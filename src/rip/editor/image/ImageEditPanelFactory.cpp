/*
 * Looks up layout panels by class name in the ClassUtil registry and turns a failed construction
 * into a null result.
 */
#include "rip/editor/image/ImageEditPanelFactory.h"

#include "rip/exception/SimpleExceptionHandler.h"

#include <QWidget>

namespace rip {

void ImageEditPanelFactory::registerPanel(const QString& className, Factory factory)
{
    ClassUtil::registerWindowFactory<QWidget, QObject*, const ImageEditState*>(className, std::move(factory));
}

bool ImageEditPanelFactory::isRegistered(const QString& className)
{
    return !className.isEmpty() && ClassUtil::isRegistered(className);
}

QWidget* ImageEditPanelFactory::create(const QString& className, QObject* hub, const ImageEditState& state)
{
    // Tested first, so an empty or unknown name gives null without a report to the exception
    // handler.
    if (!isRegistered(className))
        return nullptr;
    try {
        return ClassUtil::newWindowInstance<QWidget, QObject*, const ImageEditState*>(className, hub, &state);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

} // namespace rip
