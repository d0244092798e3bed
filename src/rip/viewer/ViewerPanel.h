#pragma once

#include "cmn/math/DimDouble.h"

#include <QWidget>

#include <memory>

namespace rip {

class StrategicViewer;

// One viewer with a 5-pixel margin, at the top centre of the panel. setViewerSize fits a size
// in millimetres into the panel's width (the height available is the width / 1.62). The
// panel's component name is its viewer's.
class ViewerPanel : public QWidget
{
public:
    static constexpr int INSET_SIZE = 5;

    explicit ViewerPanel(QWidget* parent = nullptr);

    StrategicViewer* getViewer() const { return i_oViewer; }
    std::shared_ptr<cmn::DimDouble> getDpi() const { return i_dmDpi; }
    void setDpi(const std::shared_ptr<cmn::DimDouble>& dpi);
    void setViewerSize(const cmn::DimDouble& mm);

private:
    StrategicViewer* i_oViewer;
    std::shared_ptr<cmn::DimDouble> i_dmDpi;
};

} // namespace rip
