#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include <QPoint>
#include <QWidget>

class QLabel;

namespace cmn {
class TextField;
}

namespace rip {

// The position of a tile, "column - row", shown once, followed by the caption "c843".
class TileNumberPanel final : public cmn::PassesToolTip<QWidget>
{
public:
    explicit TileNumberPanel(const QPoint& tile, QWidget* parent = nullptr);
    TileNumberPanel(int columns, const QPoint& tile, QWidget* parent = nullptr);

    QString getText() const;

protected:

private:
    cmn::TextField* i_txtTimes;
    QLabel* i_lblUnit;
};

} // namespace rip
