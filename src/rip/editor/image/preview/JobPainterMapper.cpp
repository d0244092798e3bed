/*
 * Picks the painter that suits a job's pages, copies and panels, builds the selection and motion
 * painters that go with it, and keeps the three under the job's key. The job painter has to be
 * built first, because the other two builders read its concrete type to choose their own. The
 * mapper owns the results and hands out raw pointers for lookups and for the viewers' paint lists.
 * Hit tests ask the job painters one after another and stop at the first find.
 */
#include "rip/editor/image/preview/JobPainterMapper.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

// The first test that holds decides: a one-page job with 3 copies and its panels switched on gets
// the duplicate painter, and the panel type is not looked at. Only the plain painter is given the
// layout.
std::unique_ptr<AbJobPainter> JobPainterBuilder::buildJobPainter(const std::shared_ptr<AbXmlArea>& area,
                                                                 const std::shared_ptr<XmlLayout>& layout,
                                                                 const std::shared_ptr<XmlPrint>& print,
                                                                 const std::shared_ptr<EditJobStructure>& job)
{
    const XmlEdit& edit = *job->getEditParam();
    // Any count other than 1 goes this way, 0 included.
    if (job->getPages() != 1)
        return std::make_unique<JobPainterPages>(print, area, job);
    // A missing count reads as 1, so unset, 0 and 1 all pass on to the panel test; 2 is the
    // smallest count that selects copies.
    if (edit.getDuplicateCount().value_or(1) > 1)
        return std::make_unique<JobPainterDuplicate>(print, area, job);
    if (edit.getPanelType().value_or(XmlEdit::IDX_PANEL_OFF) != XmlEdit::IDX_PANEL_OFF)
        return std::make_unique<JobPainterPanel>(print, area, job);
    return std::make_unique<JobPainter>(area, layout, print, job);
}

// The casts recover the choice made in buildJobPainter, so a new painter type there needs a branch
// both here and in buildSelectionPainter. A painter that matches no branch, or a null one, gives
// nullptr. The result is built on the raw pointer and does not take ownership of the job painter.
std::unique_ptr<AbMotionPainter> JobPainterBuilder::buildMotionPainter(AbJobPainter* painter)
{
    if (auto* p = dynamic_cast<JobPainter*>(painter))
        return std::make_unique<JobMotionPainter>(p);
    if (auto* p = dynamic_cast<JobPainterDuplicate*>(painter))
        return std::make_unique<DuplicateMotionPainter>(p);
    if (auto* p = dynamic_cast<JobPainterPanel*>(painter))
        return std::make_unique<PanelMotionPainter>(p);
    if (auto* p = dynamic_cast<JobPainterPages*>(painter))
        return std::make_unique<PagesMotionPainter>(p);
    return nullptr;
}

std::unique_ptr<AbSelectionPainter> JobPainterBuilder::buildSelectionPainter(AbJobPainter* painter)
{
    if (auto* p = dynamic_cast<JobPainter*>(painter))
        return std::make_unique<JobSelectionPainter>(p);
    if (auto* p = dynamic_cast<JobPainterDuplicate*>(painter))
        return std::make_unique<DuplicateSelectionPainter>(p);
    if (auto* p = dynamic_cast<JobPainterPanel*>(painter))
        return std::make_unique<PanelSelectionPainter>(p);
    if (auto* p = dynamic_cast<JobPainterPages*>(painter))
        return std::make_unique<PagesSelectionPainter>(p);
    return nullptr;
}

// Takes ownership of all three; a key already present has its painters replaced. The selection and
// motion painters may be null, but the job painter must not be, since the setters and the tile hit
// test call it directly.
void JobPainterMapper::addPainter(const QString& key, std::unique_ptr<AbJobPainter> job,
                                  std::unique_ptr<AbSelectionPainter> selection, std::unique_ptr<AbMotionPainter> motion)
{
    i_painterJob_m[key] = std::move(job);
    i_painterSelection_m[key] = std::move(selection);
    i_painterMotion_m[key] = std::move(motion);
}

void JobPainterMapper::clear()
{
    // The selection and motion painters refer to the job painters: they go first.
    i_painterMotion_m.clear();
    i_painterSelection_m.clear();
    i_painterJob_m.clear();
}

void JobPainterMapper::clearSelection()
{
    for (auto& [key, painter] : i_painterSelection_m)
        if (painter)
            painter->clear();
}

AbJobPainter* JobPainterMapper::getJobPainter(const QString& key) const
{
    // Uses find because operator[] would insert an empty entry for an unknown key, which could not
    // be done in a const method either.
    const auto it = i_painterJob_m.find(key);
    return it == i_painterJob_m.end() ? nullptr : it->second.get();
}

// Null means either an unknown key or a job that was added without a selection painter.
AbSelectionPainter* JobPainterMapper::getSelectionPainter(const QString& key) const
{
    const auto it = i_painterSelection_m.find(key);
    return it == i_painterSelection_m.end() ? nullptr : it->second.get();
}

AbMotionPainter* JobPainterMapper::getMotionPainter(const QString& key) const
{
    const auto it = i_painterMotion_m.find(key);
    return it == i_painterMotion_m.end() ? nullptr : it->second.get();
}

// The order is that of QString's comparison, character by character: "10" comes before "9".
// Ascending order matches creation order only while the key texts sort that way.
QStringList JobPainterMapper::getKeyIterator() const
{
    QStringList keys;
    for (const auto& [key, painter] : i_painterJob_m)
        keys.append(key);
    return keys;
}

// Motion painters are left out. The pointers stay valid only until their entry is replaced or the
// mapper is cleared.
QList<AbStrategicViewerPainter*> JobPainterMapper::getPainter() const
{
    QList<AbStrategicViewerPainter*> painters;
    for (const auto& [key, painter] : i_painterJob_m)
        if (painter)
            painters.append(painter.get());
    for (const auto& [key, painter] : i_painterSelection_m)
        if (painter)
            painters.append(painter.get());
    return painters;
}

std::shared_ptr<IfSearchResult> JobPainterMapper::searchPoint(StrategicViewer* viewer, const QPoint& p,
                                                              const QStringList& keys)
{
    // With jobs a, b, c and c given, the order asked is c, a, b, c: a job that missed in the first
    // pass is simply asked again. Given keys without a painter are skipped.
    for (const QStringList& pass : {keys, getKeyIterator()})
        for (const QString& key : pass)
            if (AbJobPainter* painter = getJobPainter(key))
                if (std::shared_ptr<IfSearchResult> result = painter->searchPoint(viewer, p); result && result->isFind())
                    return result;
    return nullptr;
}

std::shared_ptr<IfSearchResult> JobPainterMapper::searchPoint(StrategicViewer* viewer, const QPoint& p,
                                                              const std::optional<QPoint>& selectedTile)
{
    // Only tile painters take part in this pass. If the selected tile is not hit, the general
    // search below still runs over every painter.
    if (selectedTile)
        for (const auto& [key, painter] : i_painterJob_m)
            if (auto* tile = dynamic_cast<JobPainterTile*>(painter.get()))
                if (std::shared_ptr<IfSearchResult> result = tile->searchPoint(viewer, p, *selectedTile); result->isFind())
                    return result;
    for (const auto& [key, painter] : i_painterJob_m)
        if (std::shared_ptr<IfSearchResult> result = painter->searchPoint(viewer, p); result && result->isFind())
            return result;
    return nullptr;
}

// Reaches the painters present at the time of the call; the value is not stored, so painters added
// later need another call.
void JobPainterMapper::setCenteringOffset(double mm)
{
    for (const auto& [key, painter] : i_painterJob_m)
        painter->setCenteringOffset(mm);
}

void JobPainterMapper::setRBMargin(const cmn::DimDouble& mm)
{
    for (const auto& [key, painter] : i_painterJob_m)
        painter->setRBMargin(mm);
}

} // namespace rip
