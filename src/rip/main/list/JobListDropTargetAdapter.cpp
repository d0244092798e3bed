#include "rip/main/list/JobListDropTargetAdapter.h"

#include "rip/literal/ArchiveLiteral.h"
#include "rip/properties/PropDebug.h"
#include "rip/stat/AppStat.h"

#include <QAbstractScrollArea>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

namespace rip {

JobListDropTargetAdapter::JobListDropTargetAdapter(FilesStep open, FilesStep restore, QObject* parent)
    : QObject(parent)
    , i_fnOpen(std::move(open))
    , i_fnRestore(std::move(restore))
{
}

void JobListDropTargetAdapter::install(QWidget* target)
{
    if (!target)
        return;
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(this);
    }
}

int JobListDropTargetAdapter::_getDropKind(const QStringList& files)
{
    const QStringList archives = ArchiveLiteral::getRestoreJobExtensions();
    bool print = false;
    bool archive = false;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
        bool isArchive = false;
        if (!ext.isEmpty()) {
            for (const QString& a : archives)
                isArchive = isArchive || QString::compare(a, ext, Qt::CaseInsensitive) == 0;
        }
        (isArchive ? archive : print) = true;
    }
    if (print && !archive)
        return SPOOL;
    if (archive && !print)
        return BACKUPJOB;
    return MIX;
}

bool JobListDropTargetAdapter::processDrop(const QStringList& files)
{
    if (files.isEmpty())
        return false;
    switch (_getDropKind(files)) {
    case SPOOL:
        if (i_fnOpen) {
            i_fnOpen(files);
            return true;
        }
        return false;
    case BACKUPJOB:
        if (PropDebug::getInstance().isJobBackuppable() && i_fnRestore) {
            i_fnRestore(files);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool JobListDropTargetAdapter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        drag->setDropAction(drag->proposedAction() == Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::DragMove: {
        static_cast<QDragMoveEvent*>(event)->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (AppStat::getInstance().isOutOfMemory() || !drop->mimeData() || !drop->mimeData()->hasUrls()) {
            drop->ignore();
            return true;
        }
        QStringList files;
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        }
        drop->setDropAction(drop->proposedAction() == Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
        drop->accept();
        // The dialogs open after the drop has been answered.
        const QPointer<JobListDropTargetAdapter> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, files]() {
                if (self)
                    self->processDrop(files);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace rip
