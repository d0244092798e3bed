#pragma once

#include <QMutex>
#include <QString>

namespace rip {

// A port kind that can copy the printer-data stream into numbered files for inspection: the
// caller sets the file path and takes the next file index; whether the files are written is
// "MaxFileOutput" greater than 0. The path and the index are not stored.
class IfVxlDebugPortProperty {
public:
    virtual ~IfVxlDebugPortProperty() = default;

    // The current index, advancing it; it restarts at 0 when the advanced value reaches
    // "MaxFileOutput". Atomic: jobs asking at once get different indices.
    virtual qint32 getVxlFileIndex();
    virtual bool queryVxlFileOutput() const;
    virtual QString queryVxlFilePath() const;
    virtual void setVxlFilePath(const QString& path);

protected:
    IfVxlDebugPortProperty() = default;
    IfVxlDebugPortProperty(const IfVxlDebugPortProperty& other);

    // "MaxFileOutput" of the port.
    virtual qint32 _queryMaxFileOutput() const = 0;

private:
    mutable QMutex i_lock;
    QString i_sPath{QLatin1String("")};
    qint32 i_idxVxl = 0;
};

} // namespace rip
