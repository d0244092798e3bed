#pragma once

#include "cmn/util/IgnoreCaseComparator.h"
#include "rip/properties/IfPropertyStore.h"

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace rip {

class PropColorCollection;
class XmlEnv;

// Finds the colour collection files of the collection folder ("Collection" of the installation)
// and hands out their file objects by name. Short-lived: one controller per filling of the
// colour-collection tree. Names are matched and ordered ignoring case; the map is synchronised.
//
// Two-phase construction: the kind's constructor stores what it lists by; init() makes the
// folder when it is missing and lists it.
class AbColorCollectionControler : public IfPropertyStore {
public:
    virtual ~AbColorCollectionControler();

    AbColorCollectionControler(const AbColorCollectionControler&) = delete;
    AbColorCollectionControler& operator=(const AbColorCollectionControler&) = delete;

    // Makes sure the folder exists (retrying test, then creation with its parents).
    virtual bool _checkDirectory();
    // Fills the map from the folder; false (map unchanged) when that cannot be done.
    virtual bool _listupProperties() = 0;
    // Forgets every name and file object.
    virtual void disposeAll();
    // The application's environment document.
    virtual XmlEnv* getEnv() const;
    // The collection's file object, made on the first request for the name (also for a name
    // that was not listed, which is then added); null for a name that is not a plain file
    // name.
    virtual std::shared_ptr<PropColorCollection> getProperty(const QString& name);
    // The collection folder.
    QString getPropertyDir() const override;
    // The listed names in name order ignoring case.
    virtual QStringList getPropertyIterator() const;

protected:
    AbColorCollectionControler();
    // Construction: the folder check and the listing.
    void init();

    using Table = std::map<QString, std::shared_ptr<PropColorCollection>, cmn::IgnoreCaseComparator>;

    mutable QRecursiveMutex i_lock;
    XmlEnv* i_envApp = nullptr;
    Table i_propCol_m;
    QString i_sDirProp;
};

} // namespace rip
