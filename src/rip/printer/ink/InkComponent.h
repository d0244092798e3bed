#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

namespace rip {

class AbPropModel;
class DbRecords;
class InkStat;

// One ink line of the ink page, 16 pixels high, in four cells: the slot label, the ink's colour
// name, a bar of the remaining ink in the ink's colour, and the remaining percentage.
//
// The colour is the ink chip's when the cartridge carries one, else the line's entry of the
// colour table of its ink set (a table the page fills and empties in place), else none (the
// "v000" text in red, the colour of code 15). The ink status painted is the copy of the slot
// that the page's last redisplay handed over.
class InkComponent final : public QWidget {
public:
    static constexpr int HEIGHT = 16;
    static constexpr const char* INK_NONE = "v000";
    static constexpr QColor COLOR_BACK{222, 223, 196};
    static constexpr QColor COLOR_FORE{0, 0, 0};
    static constexpr QColor COLOR_RECT{128, 128, 128};
    static constexpr QColor COLOR_STR_OK{0, 0, 0};
    static constexpr QColor COLOR_STR_LOW{128, 128, 128};
    static constexpr QColor COLOR_STR_NG{255, 0, 0};
    static constexpr QColor COLOR_STR_VAL{0, 0, 0};
    // The colour code of an ink that is not known.
    static constexpr qint32 COLOR_CODE_NONE = 15;
    static constexpr const char* COL_INK_COLOR_NAME = "InkColorName";
    static constexpr const char* COL_INK_COLOR_CODE = "InkColorCode";

    // The paint geometry of a line of a given width: column widths and positions.
    struct Geometry {
        std::array<int, 4> width{};
        std::array<int, 4> x{};
    };

    InkComponent(const QString& label, std::unique_ptr<InkStat> status, std::shared_ptr<DbRecords> colors,
                 int colorIndex, std::shared_ptr<AbPropModel> model, int slotCount);
    ~InkComponent() override;

    // Whether the remaining amount is shown (else 0 %).
    void setInkRemain(bool show);
    bool isInkRemain() const { return i_bInkRemain; }
    // The slot's status to paint from now on (null: an empty slot).
    void setInkStat(std::unique_ptr<InkStat> status);

    QString getNumData() const { return i_sNumData; }
    int getColorIndex() const { return i_idxInk; }
    const DbRecords* getColorTable() const { return i_rcrdsColor.get(); }

    // What a paint shows: the colour name and code, the text colour of the name, the percentage
    // (negative: no bar and no percentage) and the width of the bar.
    Geometry getGeometry(int width) const;
    QString getColorName() const;
    qint32 getColorCode() const;
    QColor getColorNameColor() const;
    qint32 getPercent() const;
    int getBarWidth(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _workOutColor();
    int _baseline() const;

    QString i_sNumData;
    std::unique_ptr<InkStat> i_inkStat;
    std::shared_ptr<DbRecords> i_rcrdsColor;
    int i_idxInk;
    std::shared_ptr<AbPropModel> i_propModel;
    int i_nSlots;
    bool i_bInkRemain = true;
    QString i_sColorName;
    qint32 i_iColorCode = COLOR_CODE_NONE;
};

} // namespace rip
