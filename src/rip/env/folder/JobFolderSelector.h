#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QFileDialog;

namespace rip {

// Asks the operator for the job root, the folder under which every job and layout folder
// lives: a folder-only file dialog titled with the literal "w003", opened at the current job
// root (or the default one, the installation root followed by "Jobs"), with the explanation
// "IJ0_ENV001_INF_FLDR" beside the folder list and the approve button "o022".
class JobFolderSelector final
{
public:
    static constexpr const char* LBL_TITLE = "w003";
    static constexpr const char* LBL_APPROVE = "o022";
    static constexpr const char* MSG_EXPLANATION = "IJ0_ENV001_INF_FLDR";

    // The explanation beside the folder list: a read-only text of 20 columns wrapped at word
    // boundaries, scrolling vertically when needed, never horizontally, inside a border.
    class ExplanationArea final : public QWidget
    {
    public:
        explicit ExplanationArea(const QString& text, QWidget* parent = nullptr);
    };

    explicit JobFolderSelector(QWidget* parent);
    ~JobFolderSelector();
    JobFolderSelector(const JobFolderSelector&) = delete;
    JobFolderSelector& operator=(const JobFolderSelector&) = delete;

    // Shows the dialog; the chosen folder, or, when it is cancelled or closed, the job root
    // that was set when the selector was made (empty when there was none).
    QString getFolder();

    // Answers the selector gives without a dialog (unattended runs and tests): the folder, or
    // none for a cancelled dialog. An empty function restores the dialog.
    using AnswerSource = std::function<std::optional<QString>()>;
    static void setAnswerSource(AnswerSource source);

    QFileDialog* getDialog() const { return i_chsFolder; }

private:
    QWidget* i_cmpParent;
    QFileDialog* i_chsFolder;
    QString i_sOrgFolder;
};

} // namespace rip
