#pragma once

#include "rip/properties/AbPropOutPort.h"

namespace rip {

// The file output port: the printer data are written into a file, either in "Directory" or,
// with "HotOut", in the folder of the printer-data hot folder -1. The file name is
// "Default.vxl" until setVxlFileName changes it (and again whenever the defaults are applied).
//
// Hot folder -1 is the printer-data hot folder of one printer only: when it feeds another
// printer than the one this port belongs to, or does not exist, the output is refused (the
// folder and path queries answer a null text) so that the data never become another printer's
// job.
class PropPortFile final : public AbPropOutPort {
public:
    static constexpr const char* HOT_OUT = "HotOut";
    static constexpr const char* DIRECTORY = "Directory";
    static constexpr const char* AUTO_FILE_NAME = "AutoFileName";
    static constexpr const char* DEFAULT_FILE_NAME = "Default.vxl";
    static constexpr const char* VXL_FILE_PATTERN = "{0}{1}{2}";
    // {0} the printer the hot folder feeds, {1} the printer of this port.
    static constexpr const char* MSG_HOT_OTHER_PRINTER = "EJ1_PRN021_VXL_HOT_OTHER";
    static constexpr const char* MSG_HOT_NONE = "EJ0_PRN022_VXL_HOT_NONE";

    // An empty folder is the in-memory form.
    explicit PropPortFile(const QString& folder);
    PropPortFile() : PropPortFile(QString()) {}

    // The output folder; a null text when the output is refused (see above; the refusal is
    // shown as a warning).
    QString queryVxlFileDir() const;
    // The folder, the separator and the file name; a null text when the output is refused.
    QString queryVxlFilePath() const;
    void setVxlFileName(const QString& name);
    QString getVxlFileName() const { return i_sFile; }

    // Whether the output may be written; when not, the reason goes into the message.
    bool checkVxlFileOutput(QString& message) const;

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPortFile(const PropPortFile& other) = default;

    // The output folder, or a null text with the reason of the refusal.
    QString _resolveVxlFileDir(QString& refusal) const;

    QString i_sFile;
};

} // namespace rip
