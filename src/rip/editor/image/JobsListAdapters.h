#pragma once

#include <QObject>

namespace rip {

class JobsImageEditListPanel;

// The keys of the jobs list: a press while no key is held marks a key held, and Delete then asks
// once to take the selected jobs out of the group; releasing any key clears the mark, so
// holding Delete asks once.
class JobsListKeyAdapter final : public QObject
{
public:
    explicit JobsListKeyAdapter(JobsImageEditListPanel* list);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JobsImageEditListPanel* i_obsvJobsList;
    bool i_bKeyPress = false;
};

// The mouse on the jobs list: the press, drag and release of a z-order change, the popup on
// the popup trigger, and the cursor when the pointer leaves.
class JobsListMouseInputAdapter final : public QObject
{
public:
    explicit JobsListMouseInputAdapter(JobsImageEditListPanel* list);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JobsImageEditListPanel* i_obsvJobsList;
};

} // namespace rip
