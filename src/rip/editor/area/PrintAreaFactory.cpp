/*
 * Keeps the single factory instance and connects printer models to their print-area tabs.
 * registerClasses files a maker function per model in EditorTabs under a class name built from the
 * model key; create later asks EditorTabs for the class name in force and has that maker run.
 * Registration therefore has to happen before the first create.
 */
#include "rip/editor/area/PrintAreaFactory.h"

#include "cmn/util/MessageFormat.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/area/PrintAreaModels.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/ModelLiteral.h"

#include <QMutex>
#include <QTabWidget>

#include <stdexcept>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<PrintAreaFactory> c_instance;

// The tab of one flatbed model, by its model key.
template <class Tab>
void registerTab(const char* model)
{
    // The key is cut after getModelLength() characters and both parts fill the name pattern; with
    // a length of 4, "030201" would give "0302" and "01".
    const QString key = QString::fromLatin1(model);
    const qsizetype codeLength = ModelLiteral::getModelLength();
    EditorTabs::registerTab(cmn::MessageFormat::format(QString::fromLatin1(EditorTabs::PTN_PRINT_AREA),
                                                       QVariantList{key.left(codeLength), key.mid(codeLength)}),
                            EditorTabs::Factory([](AbJobEditor* editor, QString name, QTabWidget* pane, qint32) -> QWidget* {
                                // build() runs once the constructor is done, so virtual calls made
                                // from it reach the overrides of Tab.
                                auto* tab = new Tab(editor, name, pane);
                                tab->build();
                                return tab;
                            }));
}

} // namespace

PrintAreaFactory& PrintAreaFactory::getInstance()
{
    QMutexLocker guard(&c_lock);
    // The constructor is private, so std::make_unique could not call it; reset(new ...) inside a
    // member can.
    if (!c_instance)
        c_instance.reset(new PrintAreaFactory());
    return *c_instance;
}

void PrintAreaFactory::disposeInstance()
{
    // References obtained earlier dangle after this; the next getInstance makes a new factory.
    QMutexLocker guard(&c_lock);
    c_instance.reset();
}

AbPrintAreaPanel* PrintAreaFactory::create(AbJobEditor* editor, const QString& name, QTabWidget* parent) const
{
    const QString className = EditorTabs::getPrintAreaClassName();
    // The throw is caught right here because handleCurrentException needs an exception in flight;
    // the caller just sees nullptr.
    try {
        if (className.isEmpty() || !ClassUtil::isRegistered(className))
            throw std::runtime_error("no print-area tab for the model of class " + className.toStdString());
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
    QWidget* tab = EditorTabs::create(className, editor, name, parent, 0);
    // A widget of another type is deleted here, since the caller gets nullptr and could not free
    // it.
    auto* area = dynamic_cast<AbPrintAreaPanel*>(tab);
    if (tab != nullptr && area == nullptr)
        delete tab;
    return area;
}

void PrintAreaFactory::registerClasses()
{
    registerTab<PrintArea030201>("030201");
    registerTab<PrintArea030202>("030202");
    registerTab<PrintArea030203>("030203");
    registerTab<PrintArea030204>("030204");
    registerTab<PrintArea040201>("040201");
    registerTab<PrintArea040202>("040202");
    registerTab<PrintArea040203>("040203");
    registerTab<PrintArea060101>("060101");
    registerTab<PrintArea060102>("060102");
    registerTab<PrintArea060103>("060103");
    registerTab<PrintArea060104>("060104");
    registerTab<PrintArea060105>("060105");
    registerTab<PrintArea060106>("060106");
    registerTab<PrintArea060201>("060201");
}

} // namespace rip
