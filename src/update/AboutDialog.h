#pragma once

#include <QDialog>

namespace update {

// The about box: the program icon, the version line, the copyright line and "OK".
class AboutDialog : public QDialog
{
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    void build();

    // Builds the box and shows it modally.
    static void openAbout(QWidget* parent);
};

} // namespace update
