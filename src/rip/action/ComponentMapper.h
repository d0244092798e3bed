#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace rip {

// The map from component name (objectName) to widget of one window, panel or dialog, through
// which it finds its widgets and localises them. Used on the GUI thread only.
class ComponentMapper
{
public:
    ComponentMapper() = default;
    virtual ~ComponentMapper() = default;

    // Files the widget under its current name (a later one with the same name replaces it).
    virtual void addComponent(QWidget* component);
    virtual QWidget* getComponent(const QString& name) const;
    // The names in ascending order.
    virtual QStringList getKeyIterator() const;
    virtual void localize();
    virtual void removeComponent(QWidget* component);

    template <class T>
    T* get(const QString& name) const { return qobject_cast<T*>(getComponent(name)); }

private:
    QMap<QString, QPointer<QWidget>> i_cmpChild_m;
};

} // namespace rip
