#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <stdexcept>

namespace rip {

// The lazily created process-wide object of a settings class: getInstance() builds it on first
// use (constructor, then the class's _initInstance(), which loads or creates its file) and
// disposeInstance() drops it; both hold the class lock. Callers do not keep the reference
// across disposeInstance(). T befriends PropSingleton<T>.
template <class T>
class PropSingleton final {
public:
    PropSingleton() = delete;

    // Reading the file can report a problem, and the report can reach code that asks for this
    // very object (a log asking for its own settings): on the thread that is building it, that
    // request fails at once instead of waiting on the class lock for ever.
    static T& getInstance()
    {
        if (c_bBuilding)
            throw std::logic_error("settings object requested while it is being read");
        QMutexLocker lock(&c_lock);
        if (!c_prop) {
            struct Building {
                Building() { c_bBuilding = true; }
                ~Building() { c_bBuilding = false; }
            } building;
            std::unique_ptr<T> prop(new T());
            prop->_initInstance();
            c_prop = std::move(prop);
        }
        return *c_prop;
    }

    // A separate object of the class holding only its compiled defaults: not tied to its file
    // and not the singleton (for a caller that cannot wait for the singleton).
    static std::unique_ptr<T> createDefaults()
    {
        std::unique_ptr<T> prop(new T());
        prop->_setDefaults();
        return prop;
    }

    static void disposeInstance()
    {
        QMutexLocker lock(&c_lock);
        c_prop.reset();
    }

private:
    static inline QMutex c_lock;
    static inline std::unique_ptr<T> c_prop;
    static inline thread_local bool c_bBuilding = false;
};

} // namespace rip
