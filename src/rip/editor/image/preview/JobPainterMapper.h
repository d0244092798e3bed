#pragma once

#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbMotionPainter.h"
#include "rip/editor/image/preview/AbSelectionPainter.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

namespace rip {

class AbXmlArea;
class XmlLayout;
class XmlPrint;

// Chooses a job's painters: pages before copies before panels before a single job.
class JobPainterBuilder
{
public:
    JobPainterBuilder() = default;

    static std::unique_ptr<AbJobPainter> buildJobPainter(const std::shared_ptr<AbXmlArea>& area,
                                                         const std::shared_ptr<XmlLayout>& layout,
                                                         const std::shared_ptr<XmlPrint>& print,
                                                         const std::shared_ptr<EditJobStructure>& job);
    static std::unique_ptr<AbMotionPainter> buildMotionPainter(AbJobPainter* painter);
    static std::unique_ptr<AbSelectionPainter> buildSelectionPainter(AbJobPainter* painter);
};

// The painters of a layout's jobs by job key (ascending: creation order), with each job's
// selection and motion painter, and the hit test. Viewers hold raw pointers to these painters:
// their owners clear the viewers' lists whenever the mapper is cleared or rebuilt.
class JobPainterMapper
{
public:
    void addPainter(const QString& key, std::unique_ptr<AbJobPainter> job, std::unique_ptr<AbSelectionPainter> selection,
                    std::unique_ptr<AbMotionPainter> motion);
    void clear();
    void clearSelection();
    AbJobPainter* getJobPainter(const QString& key) const;
    QStringList getKeyIterator() const;
    AbMotionPainter* getMotionPainter(const QString& key) const;
    // All job painters, then all selection painters, each ascending by key.
    QList<AbStrategicViewerPainter*> getPainter() const;
    AbSelectionPainter* getSelectionPainter(const QString& key) const;
    // Tile previews: the selected tile first, then every tile, by key.
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p,
                                                const std::optional<QPoint>& selectedTile);
    // The given keys (the selected jobs) first, then every key ascending: a selected job wins
    // over an unselected one, and among equals the oldest, though the youngest is on top.
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p, const QStringList& keys);
    void setCenteringOffset(double mm);
    void setRBMargin(const cmn::DimDouble& mm);

private:
    std::map<QString, std::unique_ptr<AbJobPainter>> i_painterJob_m;
    std::map<QString, std::unique_ptr<AbSelectionPainter>> i_painterSelection_m;
    std::map<QString, std::unique_ptr<AbMotionPainter>> i_painterMotion_m;
};

} // namespace rip
