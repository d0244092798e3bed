#pragma once

#include "cmn/util/MessageFormat.h"

#include <QList>
#include <QMap>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <memory>

namespace rip {

// The controllers of a per-printer registry (ports, status, commands), keyed by the printer
// number as two digits, each operation under the map's lock. A controller is made on its
// first request, once however many threads ask at the same time; one that is disposed is only
// forgotten, so that a caller still holding it can go on using it until the registry goes.
template <class C>
class PrinterControlerMap final {
public:
    static constexpr const char* KEY_PATTERN = "{0,number,##00}";
    using Maker = std::function<std::shared_ptr<C>(int printerNo)>;

    static QString key(int printerNo) { return cmn::MessageFormat::format(QString::fromLatin1(KEY_PATTERN), printerNo); }

    // The printer's controller, made by the maker on first request (which may raise); null when
    // the maker makes none.
    C* get(int printerNo, const Maker& make)
    {
        QMutexLocker lock(&i_lock);
        const QString k = key(printerNo);
        if (const auto it = i_map.constFind(k); it != i_map.constEnd())
            return it->get();
        std::shared_ptr<C> made = make(printerNo);
        if (!made)
            return nullptr;
        i_map.insert(k, made);
        return made.get();
    }
    void put(int printerNo, std::shared_ptr<C> controler)
    {
        QMutexLocker lock(&i_lock);
        i_map.insert(key(printerNo), std::move(controler));
    }
    bool contains(int printerNo) const
    {
        QMutexLocker lock(&i_lock);
        return i_map.contains(key(printerNo));
    }
    void dispose(int printerNo)
    {
        QMutexLocker lock(&i_lock);
        if (std::shared_ptr<C> gone = i_map.take(key(printerNo)))
            i_retired.append(std::move(gone));
    }
    // The controllers in key order (a snapshot).
    QList<std::shared_ptr<C>> values() const
    {
        QMutexLocker lock(&i_lock);
        return i_map.values();
    }
    // Each controller in key order, all under the lock.
    void forEachLocked(const std::function<void(C&)>& visit)
    {
        QMutexLocker lock(&i_lock);
        for (const std::shared_ptr<C>& c : std::as_const(i_map))
            visit(*c);
    }

private:
    mutable QRecursiveMutex i_lock;
    QMap<QString, std::shared_ptr<C>> i_map;
    QList<std::shared_ptr<C>> i_retired;
};

} // namespace rip
