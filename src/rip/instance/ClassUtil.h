#pragma once

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

namespace cmn {
class AbExceptionHandler;
}

namespace rip {

class AbArrangementCheck;
class AbColorAdjustControler;
class AbConditionControler;
class AbConditionWindow;
class AbDeviceProfileControler;
class AbDirControler;
class AbHotControler;
class AbJobBuilder;
class AbJobEditor;
class AbMainWindow;
class AbPsDriver;
class AbSpoolFileSelector;
class AbXmlProperty;

// No class is registered under the composed name.
class ClassNotFoundException : public std::runtime_error
{
public:
    explicit ClassNotFoundException(const QString& name)
        : std::runtime_error(name.toStdString()) {}
};

// The class exists but has no constructor with the requested parameters.
class NoSuchConstructorException : public std::runtime_error
{
public:
    explicit NoSuchConstructorException(const QString& text)
        : std::runtime_error(text.toStdString()) {}
};

// The class exists but is not of the requested family.
class ClassCastException : public std::runtime_error
{
public:
    explicit ClassCastException(const QString& text)
        : std::runtime_error(text.toStdString()) {}
};

// The keyed class factory: turns a job method, a media family, a model code, a package word or
// a vendor into an object. Classes are found in an explicit registry by their composed names
// ("zorvik.rip.editor.ClEditor010201"); each library registers its classes from its own init
// function. Families that are singletons per method are found through registered accessors.
//
// Objects of window families (editors, condition windows, main window, spool file selector)
// are handed out as plain pointers that the caller owns (Qt parent or WA_DeleteOnClose); the
// others as shared pointers.
class ClassUtil final
{
public:
    ClassUtil() = delete;

    static constexpr const char* ROOT = "zorvik";
    static constexpr const char* MEDIA_VERTICAL = "Vr";
    static constexpr const char* MEDIA_FLAT = "Fl";
    static constexpr const char* PTN_ARRANGEMENT_CHECK = "zorvik.rip.editor.{0}{1}ArrangementCheck";
    static constexpr const char* PTN_CONDITION_WINDOW = "zorvik.rip.condition.{0}ConditionWindow";
    static constexpr const char* PTN_EDITOR = "zorvik.rip.editor.{0}Editor{1}{2}";
    static constexpr const char* PTN_MAIN_WINDOW = "zorvik.{0}.main.{1}MainWindow";
    static constexpr const char* PTN_SPOOL_FILE_SELECTOR = "zorvik.{0}.spool.SpoolFileSelector";
    static constexpr const char* PTN_XML = "zorvik.rip.properties.{0}";

    // ----- registry of classes by composed name -----

    template <class Base, class... Args>
    using SharedFactory = std::function<std::shared_ptr<Base>(Args...)>;
    template <class Base, class... Args>
    using WindowFactory = std::function<Base*(Args...)>;

    // Registers Derived under name, built as std::make_shared<Derived>(args...) and handed out
    // as Base. One registration per constructor signature.
    template <class Base, class Derived, class... Args>
    static void registerClass(const QString& name)
    {
        static_assert(std::is_base_of_v<Base, Derived>, "a registered class must be of its family");
        registerFactory<Base, Args...>(name, SharedFactory<Base, Args...>(
            [](Args... args) -> std::shared_ptr<Base> { return std::make_shared<Derived>(args...); }));
    }
    // The same for a window class, built with new and handed to the caller.
    template <class Base, class Derived, class... Args>
    static void registerWindowClass(const QString& name)
    {
        static_assert(std::is_base_of_v<Base, Derived>, "a registered class must be of its family");
        registerWindowFactory<Base, Args...>(name, WindowFactory<Base, Args...>(
            [](Args... args) -> Base* { return new Derived(args...); }));
    }
    // Custom builders (a class that needs a second build phase after its constructor).
    template <class Base, class... Args>
    static void registerFactory(const QString& name, SharedFactory<Base, Args...> factory)
    {
        _register(name, std::type_index(typeid(Base*)), std::any(std::move(factory)));
    }
    template <class Base, class... Args>
    static void registerWindowFactory(const QString& name, WindowFactory<Base, Args...> factory)
    {
        _register(name, std::type_index(typeid(Base*)), std::any(std::move(factory)));
    }
    static bool isRegistered(const QString& name);
    static void unregisterClass(const QString& name);

    // Builds the class of that name; raises ClassNotFoundException, ClassCastException,
    // NoSuchConstructorException, or what the constructor raises.
    template <class Base, class... Args>
    static std::shared_ptr<Base> newInstance(const QString& name, Args... args)
    {
        const std::any found = _find(name, std::type_index(typeid(Base*)), typeid(SharedFactory<Base, Args...>));
        const auto* f = std::any_cast<SharedFactory<Base, Args...>>(&found);
        if (f == nullptr)
            throw NoSuchConstructorException(name);
        return (*f)(args...);
    }
    template <class Base, class... Args>
    static Base* newWindowInstance(const QString& name, Args... args)
    {
        const std::any found = _find(name, std::type_index(typeid(Base*)), typeid(WindowFactory<Base, Args...>));
        const auto* f = std::any_cast<WindowFactory<Base, Args...>>(&found);
        if (f == nullptr)
            throw NoSuchConstructorException(name);
        return (*f)(args...);
    }

    // ----- registered accessors of the per-method singletons and of the printer keys -----

    // Media family ("Vr"/"Fl") and six-digit model code of a registered printer, as the model
    // controller answers them; none when the printer is unknown.
    struct PrinterKeys
    {
        bool vertical = false;
        QString code;    // four digits
        QString subCode; // two digits
        QString printerName;
    };
    static void setPrinterKeySource(std::function<std::optional<PrinterKeys>(qint32 printerNo)> source);
    // The keys of a printer; none when no source is set or the printer is unknown.
    static std::optional<PrinterKeys> getPrinterKeys(qint32 printerNo);

    // Per method (0 to 3) the directory controller singleton.
    static void setDirControlerSource(qint32 method, std::function<AbDirControler*()> source);
    // Per method (0 to 3) the condition store of a printer.
    static void setConditionControlerSource(qint32 method, std::function<AbConditionControler*(qint32)> source);
    // Colour adjustment stores: the colour one (method 0) and the separation one (1 and 2).
    static void setColorAdjustControlerSources(std::function<AbColorAdjustControler*(qint32)> color,
                                               std::function<AbColorAdjustControler*(qint32)> separation);
    // Device profile controllers: colour (method 0) and separation (1 and 2), with the test
    // whether a profile (by code or by name) is installed in a controller.
    static void setDeviceProfileControlerSources(
        std::function<AbDeviceProfileControler*(qint32)> color,
        std::function<AbDeviceProfileControler*(qint32)> separation,
        std::function<bool(AbDeviceProfileControler*, std::optional<qint32>)> installedByCode,
        std::function<bool(AbDeviceProfileControler*, const QString&)> installedByName);
    static void setHotControlerSource(std::function<AbHotControler*()> source);
    static void setJobBuilderSource(std::function<AbJobBuilder*()> source);
    static void setPsDriverSource(std::function<AbPsDriver*()> source);

    // ----- the factory operations -----

    static std::shared_ptr<AbArrangementCheck> createArrangementCheckInstance(qint32 printerNo, qint32 method);
    static AbConditionWindow* createConditionWindowInstance(qint32 printerNo, qint32 method);
    static AbJobEditor* createEditorInstance(qint32 printerNo, qint32 method, const QString& key);
    static AbJobEditor* createEditorInstance(qint32 printerNo, qint32 method, const QString& key,
                                             const QStringList& keys);
    // On failure the program ends (Epilogue exit); null only if that returns.
    static AbMainWindow* createMainWindowInstance(const QString& vendor);
    static AbSpoolFileSelector* createSpoolFileSelectorInstance();
    static std::shared_ptr<AbXmlProperty> createXmlInstance(const QString& simpleName);

    static AbDirControler* getDirControlerInstance(qint32 method);
    static AbConditionControler* getConditionControlerInstance(qint32 printerNo, qint32 method);
    static AbColorAdjustControler* getColorAdjustControlerInstance(qint32 printerNo, qint32 method);
    static AbDeviceProfileControler* getDeviceProfileControlerInstance(qint32 printerNo, qint32 method);
    static AbDeviceProfileControler* getDeviceProfileControlerInstance(qint32 printerNo, std::optional<qint32> profileCode);
    static AbDeviceProfileControler* getDeviceProfileControlerInstance(qint32 printerNo, const QString& profileName);
    static AbHotControler* getHotControlerInstance();
    static AbJobBuilder* getJobBuilderInstance();
    static AbPsDriver* getPsDriverInstance();

    // The composed names (public for the registrations and for tests).
    static QString getArrangementCheckName(qint32 printerNo, qint32 method);
    static QString getConditionWindowName(qint32 method);
    static QString getEditorName(qint32 printerNo, qint32 method);
    static QString getMainWindowName(const QString& vendor);
    static QString getSpoolFileSelectorName();
    static QString getXmlName(const QString& simpleName);

private:
    static void _register(const QString& name, std::type_index base, std::any factory);
    static std::any _find(const QString& name, std::type_index base, const std::type_info& signature);
    static PrinterKeys _printerKeys(qint32 printerNo);
    static bool _report(cmn::AbExceptionHandler& handler);
};

} // namespace rip
