#pragma once

#include <QDialog>

class QProgressBar;

namespace update {

class ModuleListReader;

// The modeless progress dialog of the installation work: "Updating..." over a bar that runs
// from 0 to "ProcessCount" of the settings.
class ProgressDialog : public QDialog
{
public:
    // Control names.
    static constexpr const char* PROGRESS = "progress1003";

    explicit ProgressDialog(QWidget* parent = nullptr);
    // Sets the range from the settings, centres and shows the dialog and paints it at once.
    void build(const ModuleListReader& list);

    void setPosition(int position);
    QProgressBar* progressBar() const { return i_progress; }

    // A "ProcessCount" as the bar's upper end: a 16-bit count, the largest one when it is
    // missing (-1) or too large.
    static int rangeOf(int count);

private:
    QProgressBar* i_progress = nullptr;
};

} // namespace update
