#pragma once

namespace rip {

// What the panels of the layout tab read to decide what they show and enable. The tab's hub
// owns it and keeps it current (the family computes it); every panel gets it by reference at
// construction, and it lives as long as the tab.
class ImageEditState
{
public:
    static constexpr int JOB_NONE = 0;
    static constexpr int JOB_SINGLE = 1;
    static constexpr int JOB_MULTIPLE = 2;
    static constexpr int JOB_PAGES = 3;

    static constexpr int EDIT_NORMAL = 10;
    static constexpr int EDIT_DUPLICATE = 11;
    static constexpr int EDIT_PANEL = 12;
    static constexpr int EDIT_PAGE_NEST = 13;
    static constexpr int EDIT_COMPOSITE_WHITE = 14;
    static constexpr int EDIT_DUPLEX_PRINT_RECTO = 15;
    static constexpr int EDIT_DUPLEX_PRINT_VERSO = 16;

    static constexpr int SELECT_NONE = 20;
    static constexpr int SELECT_SINGLE = 21;
    static constexpr int SELECT_MULTIPLE = 22;
    static constexpr int SELECT_WHOLE = 23;

    int i_iJobState = JOB_NONE;
    int i_iEditMode = EDIT_NORMAL;
    int i_iSelected = SELECT_NONE;
    bool i_bScanCentering = false;
};

} // namespace rip
