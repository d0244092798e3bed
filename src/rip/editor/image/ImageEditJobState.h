#pragma once

namespace rip {

// Whether one job of the layout tab is selected, and its place in the order of selection
// (from 1; 0 while it is not selected).
class ImageEditJobState
{
public:
    int getSelNo() const { return i_iSelNo; }
    bool getSelected() const { return i_bSelected; }
    // The number is kept only while the job is selected.
    void setSelNo(int number)
    {
        if (i_bSelected)
            i_iSelNo = number;
    }
    void setSelected(bool selected)
    {
        i_bSelected = selected;
        if (!selected)
            i_iSelNo = 0;
    }
    // Turns the selection over and gives the new flag.
    bool setSelected()
    {
        setSelected(!i_bSelected);
        return i_bSelected;
    }

private:
    int i_iSelNo = 0;
    bool i_bSelected = false;
};

} // namespace rip
