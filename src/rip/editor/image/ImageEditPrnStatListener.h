#pragma once

#include "rip/printer/IfPrnStatListener.h"

#include <QList>
#include <QMutex>
#include <QPointer>

class QObject;

namespace rip {

// The printer-status listener of the job editor's layout and tiling tabs. The editor makes one
// and registers it with the printer's status controller; the tab in front fills its list with
// the objects that follow the media (IfMediaStatusChanged). The controller calls it on the
// thread that read the status; the media event is handed to the GUI thread, which then tells
// the objects still alive, in list order. The other events are not followed.
class ImageEditPrnStatListener final : public IfPrnStatListener
{
public:
    void addPrnStatRelatedObject(QObject* object);
    void removePrnStatRelatedObject(QObject* object);
    void clearPrnStatRelatedObjects();
    QList<QObject*> getPrnStatRelatedObjects() const;

    void mediaStatusChanged(const PrnStatEvent& event) override;
    void DuplexStatusChanged(const PrnStatEvent&) override {}
    void areaStatusChanged(const PrnStatEvent&) override {}
    void generalStatusChanged(const PrnStatEvent&) override {}
    void heaterStatusChanged(const PrnStatEvent&) override {}
    void inkStatusChanged(const PrnStatEvent&) override {}
    void versionStatusChanged(const PrnStatEvent&) override {}

private:
    mutable QMutex i_lock;
    QList<QPointer<QObject>> i_obj_l;
};

} // namespace rip
