#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

namespace cmn {
class NameItem;
}

namespace rip {

class AbEditableDirControler;
class XmlEdit;
class XmlPrint;

// Job > Composite: puts the selected jobs, and every job of the groups they belong to, into
// one layout that becomes a composited group (group kind 2). The target is the first grouped
// layout met, else the first selected job's layout. Each job is placed at offset (0, 0),
// stacked by its place in the list, and the special-colour settings of a job from another
// layout are brought into line with the target's special ink set.
//
// The work runs on a worker thread while the main window is disabled and its progress bar
// counts the jobs. Every document is read and changed first, then the layout, print and edit
// documents are saved, and only then are the jobs moved; when a move fails, the moved jobs
// go back and every document is put back as it was.
class CmdJobComposite final : public cmn::IfActionCommand
{
public:
    static constexpr int MAX_COMPOSITE_JOBS = 30;
    static constexpr qint32 GROUP_KIND_COMPOSITED = 2;
    // Special-colour values a moved job gets per ink of the target's set.
    static constexpr qint32 EMPHASIS_MAX_DENSITY = 0;
    static constexpr qint32 COMPOSITION_DENSITY = 255;

    static constexpr const char* MSG_MAX_OVER = "AJ1_JOB235_COMPOSITION_MAX_OVER";
    static constexpr const char* MSG_NOT_COMPOSITED = "EJ1_JOB434_NOT_COMPOSITED";
    // Written to the application log when the composite fails: {0} the reason.
    static constexpr const char* LOG_NOT_COMPOSITED = "The jobs could not be composited: {0}";

    // A row as it was selected when the command was chosen.
    struct Selected
    {
        QString subDir;
        int method = 0;
    };

    void exec(const cmn::ActionEvent* event) override;
    // The worker's work on the captured rows (tests call it directly).
    void _processComposite(const QList<Selected>& rows);

    // Brings a job's special-colour settings into line with the target print document's
    // special ink set, and sets the target's overprint choices to match that set.
    static void _checkSpecialColorsetParam(XmlPrint& target, XmlEdit& edit);

    // How a job is moved into the target layout (tests put a failing step here; an empty
    // function restores the store's move).
    using MoveStep = std::function<bool(AbEditableDirControler& store, const QString& key, const QString& layoutKey)>;
    static void setMoveStep(MoveStep step);

private:
    static bool _IsContainClear(const QList<std::shared_ptr<cmn::NameItem>>& inks);
    static bool _IsOnlyClear(const QList<std::shared_ptr<cmn::NameItem>>& inks);

    // One lock for the class: its worker threads outlive the command object, which goes with
    // the main window once the window is given back.
    static inline QMutex c_lock;
};

} // namespace rip
