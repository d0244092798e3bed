#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QString>

#include <memory>

namespace rip {

class AbPrnStat;
class AbPropModel;

// The picture of the media page: the roll (or, on a twin-roll model carrying two rolls, both
// rolls) with a dimension line under it and the widths written over it, in mm or, when the
// length unit is inch, in inch with one decimal. It paints a copy of the status record that the
// page hands it at each redisplay.
class MediaImagePanel final : public AbMappablePanel {
public:
    static constexpr const char* FONT_NAME_SEL = "Courier";
    static constexpr int FONT_PT_SEL = 10;
    static constexpr int DOT_AREA_OUTSIDE = 10;
    static constexpr int DOT_ARROW_BASE = 10;
    static constexpr int DOT_ARROW_WIDTH = 5;
    static constexpr int DOT_ARROW_HEIGHT = 3;

    // One measured stretch of the dimension line, with its text and the text's colour.
    struct Stretch {
        int from;
        int to;
        QString text;
        QColor color;
    };

    MediaImagePanel(const QString& name, AbPrnStat* status, std::shared_ptr<AbPropModel> model);

    // Repaints from this copy of the status record.
    void forceDisp(std::shared_ptr<const AbPrnStat> status);

    // Two rolls are drawn: the record is ready, the model can hold two rolls and more than one
    // medium is reported.
    bool isTwinDisplay() const;
    // The rolls (x from, x to) and the stretches for a picture of that width.
    QList<QPair<int, int>> getRolls(int width) const;
    QList<Stretch> getStretches(int width) const;

    QSize sizeHint() const override;

protected:
    void _createComponents() override {}
    void _layoutComponents() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    QString _sizeText(qint64 mm) const;

    AbPrnStat* i_statPrn;
    std::shared_ptr<const AbPrnStat> i_statDisp;
    std::shared_ptr<AbPropModel> i_propModel;
    QFont i_fntInd;
    QFontMetrics i_mtrxInd;
    int i_dotIndBaseline;
    bool i_bInch;
};

} // namespace rip
