#pragma once

#include <QList>

namespace rip {

// The listener list of a statistics monitor: listeners are told from the last registered to
// the first; one that is removed while the others are told is not told any more. The owner's
// lock guards the list.
template <class L>
class StatListeners final
{
public:
    void add(L* listener)
    {
        if (listener != nullptr && !i_lsnr_l.contains(listener))
            i_lsnr_l.append(listener);
    }
    void remove(L* listener) { i_lsnr_l.removeAll(listener); }

    template <class F>
    void fire(F tell) const
    {
        const QList<L*> listeners = i_lsnr_l;
        for (qsizetype i = listeners.size() - 1; i >= 0; --i)
            if (i_lsnr_l.contains(listeners.at(i)))
                tell(listeners.at(i));
    }

private:
    QList<L*> i_lsnr_l;
};

} // namespace rip
