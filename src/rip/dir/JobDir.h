#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

class PropJobDir;
class PropSpotInput;
class XmlEdit;
class XmlRip;
class XmlSpool;

// The handle of one job folder: its path and method, its attribute file (read when the handle
// is made) and its documents, each loaded on first use and kept. It never creates or removes
// the folder itself.
class JobDir {
public:
    static constexpr const char* WRK_DIR = "wrk";

    // path without a trailing separator; method 0 colour, 1 application separation, 2 RIP
    // separation, 3 printer-data file.
    JobDir(const QString& path, int method);
    ~JobDir();
    JobDir(const JobDir&) = delete;
    JobDir& operator=(const JobDir&) = delete;

    QString getDir() const { return i_sThisDir; }
    int getMethod() const { return i_idxMethod; }
    PropJobDir& getPropDir() const { return *i_propDir; }
    // "PrinterNo" of the attribute file.
    int getPrinterNo() const;
    // The name shown for the job: the spool document's title for a PostScript input that has
    // one, otherwise "InputFile"; a printer-data job always "InputFile". The empty text when a
    // job of another method has no spool document, or when the answer cannot be made.
    QString getInputFileName();

    // The cached document, else loaded from "SpoolInfo.xml" / "EditParam.xml" of the folder
    // (the edit document bound to the job's printer) and cached; null when it cannot be read.
    std::shared_ptr<XmlSpool> getSpoolInfo();
    std::shared_ptr<XmlEdit> getEditParam();
    void setEditParam(std::shared_ptr<XmlEdit> doc) { i_prmEdit = std::move(doc); }
    // Caches doc first when given; writes the cached edit document to "EditParam.xml".
    bool saveEditParam(std::shared_ptr<XmlEdit> doc);
    bool saveEditParam();
    // "SpoolInfo.xml" exists (its backup copy is put back when only that exists).
    bool isExistSpoolInfo() const;

    // The folder's own name (the job key) and its work folder.
    QString getSubDir() const;
    QString getWrkDir() const;
    // The RIP result document, loaded on first use from "RipInfo.xml"; null while it cannot be
    // read.
    std::shared_ptr<XmlRip> getRipInfo();
    void setRipInfo(std::shared_ptr<XmlRip> doc) { i_infRip = std::move(doc); }
    // The spot input table of the folder, made on first use.
    std::shared_ptr<PropSpotInput> getSpotInfo();
    void setSpotInfo(std::shared_ptr<PropSpotInput> table) { i_propSpot = std::move(table); }
    // A new RIP result document of tile (x, y) (1-based), kept under its file name; not saved.
    std::shared_ptr<XmlRip> createTileInfo(int x, int y);
    // The document of tile (x, y): the kept one, else the loaded file, else a new one
    // (createTileInfo); null when the existence test fails or the file cannot be read.
    std::shared_ptr<XmlRip> getTileInfo(int x, int y);

private:
    QString _path(const QString& fileName) const;

    QString i_sThisDir;
    int i_idxMethod;
    std::unique_ptr<PropJobDir> i_propDir;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlRip> i_infRip;
    std::shared_ptr<PropSpotInput> i_propSpot;
    std::optional<QMap<QString, std::shared_ptr<XmlRip>>> i_infTile_m;
};

} // namespace rip
