#pragma once

#include <QMutex>

#include <memory>

namespace rip {

// The process-wide instance of one of the shared channels, made on first use; dropping it
// stops and joins the channel's worker.
template <class C>
class SharedChannelInstance final
{
public:
    static C* get()
    {
        QMutexLocker guard(&c_lock);
        if (!c_inst)
            c_inst = std::make_unique<C>();
        return c_inst.get();
    }
    static void dispose()
    {
        std::unique_ptr<C> old;
        {
            QMutexLocker guard(&c_lock);
            old = std::move(c_inst);
        }
    }

private:
    static inline QMutex c_lock;
    static inline std::unique_ptr<C> c_inst;
};

} // namespace rip
