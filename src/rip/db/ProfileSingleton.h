#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace rip {

// The process-wide instance of a profile controller or registry C: created on the first
// getInstance() under the class lock, which also runs C's _initInstance() (the second phase of
// its construction) before any caller gets it. C befriends this class for its constructor.
// Nothing in the program disposes of these; disposeInstance() is for tests.
template <class C>
class ProfileSingleton {
public:
    static C& getInstance()
    {
        QMutexLocker lock(&_lock());
        std::unique_ptr<C>& instance = _instance();
        if (!instance) {
            instance.reset(new C());
            instance->_initInstance();
        }
        return *instance;
    }

    static void disposeInstance()
    {
        std::unique_ptr<C> gone;
        QMutexLocker lock(&_lock());
        gone.swap(_instance());
    }

protected:
    ProfileSingleton() = default;
    void _initInstance() {}

private:
    static QMutex& _lock()
    {
        static QMutex lock;
        return lock;
    }
    static std::unique_ptr<C>& _instance()
    {
        static std::unique_ptr<C> instance;
        return instance;
    }
};

} // namespace rip
