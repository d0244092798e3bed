#pragma once

namespace rip {

// A tab of the job editor, redisplayed by the editor.
class IfJobEditorColleague
{
public:
    virtual ~IfJobEditorColleague() = default;
    // Redisplays from the working documents.
    virtual void forceDisp() = 0;
};

} // namespace rip
