#pragma once

#include <QList>

#include <memory>

namespace rip {

class AbXmlArea;
class EditJobStructure;
class XmlLayout;
class XmlPrint;

// Whether the jobs of one layout lie on the printable area of the media. The checks of the
// printer kinds and methods derive from it and are made by name (ClassUtil).
class AbArrangementCheck
{
public:
    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    explicit AbArrangementCheck(int printerNo) : i_nmPrn(printerNo) {}
    virtual ~AbArrangementCheck() = default;

    // True when the jobs may be printed as arranged; otherwise the reason is shown (in the job
    // editor when interactive, else in the main window) and the answer is false.
    virtual bool checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                                     bool interactive) = 0;

    int getPrinterNo() const { return i_nmPrn; }

protected:
    int i_nmPrn;
};

} // namespace rip
