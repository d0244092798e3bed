#pragma once

#include <QMutex>

#include <memory>

namespace cmn {

// The one object of an interface I that the application installs at start-up, so that
// foundation code can reach the application (its log, its sounds, its message texts) without
// depending on it. Until one is installed, and after install(nullptr), get() answers null and
// the foundation falls back to a harmless default of its own.
//
//     cmn::Installed<cmn::IfAppLog>::install(std::make_shared<MyAppLog>());
template <class I>
class Installed final
{
public:
    Installed() = delete;

    static void install(std::shared_ptr<I> object)
    {
        QMutexLocker lock(&_lock());
        _slot() = std::move(object);
    }

    static std::shared_ptr<I> get()
    {
        QMutexLocker lock(&_lock());
        return _slot();
    }

private:
    static QMutex& _lock()
    {
        static QMutex c_lock;
        return c_lock;
    }
    static std::shared_ptr<I>& _slot()
    {
        static std::shared_ptr<I> c_object;
        return c_object;
    }
};

} // namespace cmn
