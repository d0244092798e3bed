#pragma once

#include <QLineEdit>

namespace cmn {

// A one-line text field whose preferred width is a number of columns (the width of as many
// "m"); 0 columns keeps the toolkit's default width. An editable field is never narrower than
// its columns; a read-only one is never narrower than the text it shows.
class TextField : public QLineEdit
{
public:
    explicit TextField(QWidget* parent = nullptr);
    explicit TextField(int columns, QWidget* parent = nullptr);

    int getColumns() const { return i_iColumns; }
    void setColumns(int columns);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int i_iColumns = 0;
};

} // namespace cmn
