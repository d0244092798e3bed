#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace rip {

// The lazily created process-wide object of a settings class: getInstance() builds it on first
// use (constructor, then the class's _initInstance(), which loads or creates its file) and
// disposeInstance() drops it; both hold the class lock. Callers do not keep the reference
// across disposeInstance(). T befriends PropSingleton<T>.
template <class T>
class PropSingleton final {
public:
    PropSingleton() = delete;

    static T& getInstance()
    {
        QMutexLocker lock(&c_lock);
        if (!c_prop) {
            c_prop.reset(new T());
            c_prop->_initInstance();
        }
        return *c_prop;
    }

    static void disposeInstance()
    {
        QMutexLocker lock(&c_lock);
        c_prop.reset();
    }

private:
    static inline QMutex c_lock;
    static inline std::unique_ptr<T> c_prop;
};

} // namespace rip
