#pragma once

#include <QMutex>

#include <memory>

namespace rip {

// The process-wide instance of a store or registry class C (whose constructor is private and which
// names StoreInstance<C> a friend): made on the first get, forgotten by dispose, both under the
// class's lock.
template <class C>
class StoreInstance final {
public:
    static C* get()
    {
        QMutexLocker lock(&_lock());
        if (!_slot())
            _slot().reset(new C());
        return _slot().get();
    }

    static void dispose()
    {
        QMutexLocker lock(&_lock());
        _slot().reset();
    }

private:
    static QMutex& _lock()
    {
        static QMutex lock;
        return lock;
    }
    static std::unique_ptr<C>& _slot()
    {
        static std::unique_ptr<C> instance;
        return instance;
    }
};

} // namespace rip
