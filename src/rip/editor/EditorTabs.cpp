/*
 * Creates editor tabs from class names through the factories registered in ClassUtil, so the
 * editor needs no tab's type. Registration has to come before create(), which otherwise returns
 * null. The template and the plain registerTab() use the same factory signature that create() asks
 * for.
 */
#include "rip/editor/EditorTabs.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/EditorControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/model/PrinterEnv.h"

#include <QTabWidget>
#include <QWidget>

namespace rip {

void EditorTabs::registerTab(const QString& className, Factory factory)
{
    ClassUtil::registerWindowFactory<QWidget, AbJobEditor*, QString, QTabWidget*, qint32>(className, std::move(factory));
}

QWidget* EditorTabs::create(const QString& className, AbJobEditor* editor, const QString& name, QTabWidget* pane,
                            qint32 editMode)
{
    if (className.isEmpty() || !ClassUtil::isRegistered(className))
        return nullptr;
    try {
        QWidget* tab = ClassUtil::newWindowInstance<QWidget, AbJobEditor*, QString, QTabWidget*, qint32>(
            className, editor, name, pane, editMode);
        if (tab == nullptr)
            return nullptr;
        // A name the tab gave itself is kept.
        if (tab->objectName().isEmpty())
            tab->setObjectName(name);
        // indexOf() is negative for a widget that is not a page, so a tab that placed itself is
        // not added twice.
        if (pane != nullptr && pane->indexOf(tab) < 0)
            pane->addTab(tab, name);
        return tab;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

QString EditorTabs::getPrintAreaClassName()
{
    const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
    // With no printer bound, the empty name makes create() return null.
    if (!printer)
        return QString();
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_PRINT_AREA),
                                      QVariantList{printer->getCode(), printer->getSubCode()});
}

} // namespace rip
