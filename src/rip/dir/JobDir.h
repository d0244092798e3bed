#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

namespace rip {

class JobLogger;
class PropJobDir;
class PropSpotInput;
class XmlEdit;
class XmlRip;
class XmlSpool;
class XmlVxl;

// The handle of one job folder: its path and method, its attribute file "JobDir.properties"
// (read when the handle is made) and its documents, each loaded on first use, kept until it is
// disposed of and written back on request. It never creates or removes the folder itself; the
// directory controllers do.
//
// Folder layout (NNN: a number with at least three digits, xx and yy with at least two):
//   JobDir.properties      attributes (PropJobDir)
//   wrk                    work folder of the engines
//   the input file         unless the job reads it where it was found ("InputDir")
//   SpoolInfo.xml, EditParam.xml, RipInfo.xml, TileInfo_xx_yy.xml   (methods 0 to 2)
//   VxlInfo.xml            (method 3)
//   SpotInput.properties, pageNNN.ppx (page - 1), Preview_NNN.jpeg, Thumbnail_NNN.jpeg (page)
//   Rip_NNN.cmyk/.bin, Cut_NNN.bin, Tile_xx_yy.cmyk/.bin, Tile_Cut_xx_yy.bin
//   PreRip.log, Rip.log, Vxl.log
//
// The document caches are not locked (every document locks its own accessors); the three job
// loggers are made and dropped under the handle's lock.
class JobDir final {
public:
    static constexpr const char* WRK_DIR = "wrk";
    // What an input file that would take the name of one of the folder's own entries is
    // stored as: this prefix and its name.
    static constexpr const char* INPUT_PREFIX = "Input_";

    // The name under which a file of that name is stored in a job folder: one the stored
    // attributes accept when the job is loaded again (cmn::NameCheck::isStoredName: separators
    // and NUL become "_", and "." or ".." is "_"; other dots stay) and that is none of the
    // folder's own entries (attribute and document files, previews, RIP data, logs, the work
    // folder).
    static QString makeStoredInputName(const QString& fileName);
    // The name is one the job folder itself uses for its entries.
    static bool isOwnEntryName(const QString& name);

    // path without a trailing separator; method 0 colour, 1 application separation, 2 RIP
    // separation, 3 printer-data file. Reads "JobDir.properties" when it (or its backup copy)
    // exists, otherwise holds the defaults in memory.
    JobDir(const QString& path, int method);
    ~JobDir();
    JobDir(const JobDir&) = delete;
    JobDir& operator=(const JobDir&) = delete;

    // --- new documents (cached, not saved)
    // Bound to the job's printer.
    std::shared_ptr<XmlEdit> createEditParam();
    std::shared_ptr<XmlVxl> createVxlInfo();
    std::shared_ptr<XmlRip> createRipInfo();
    std::shared_ptr<XmlSpool> createSpoolInfo();
    // Reads "SpotInput.properties" when it exists, otherwise writes it with no entries.
    std::shared_ptr<PropSpotInput> createSpotInfo();
    // A RIP document of tile (x, y) (tile numbers from 1, x across), cached under its name.
    std::shared_ptr<XmlRip> createTileInfo(int x, int y);

    // --- releasing (nothing is written)
    // The attributes and every cache and logger; the handle must not be used afterwards.
    void disposeAll();
    void disposeAllTileInfo();
    void disposeEditParam();
    void disposeVxlInfo();
    void disposeVxlLogger();
    void disposePreRipLogger();
    void disposeRipInfo();
    void disposeRipLogger();
    void disposeSpoolInfo();
    void disposeSpotInfo();
    void disposeTileInfo(int x, int y);

    // --- attributes
    QString getDir() const { return i_sThisDir; }
    int getMethod() const { return i_idxMethod; }
    // The folder's last path element: the job key.
    QString getSubDir() const;
    QString getWrkDir() const;
    // The attribute file. After disposeAll it is read again from the folder when asked for, so a
    // caller that kept the handle still reads what is stored; it is no longer saved.
    PropJobDir& getPropDir() const { return _prop(); }
    // Whether disposeAll has released the handle.
    bool isDisposed() const { return i_bDisposed; }
    // "InputFile".
    QString getFileName() const;
    // The input file's full path: the job folder's when "InputDir" is empty, else "InputDir"'s.
    QString getInputFilePath() const;
    QString _getInputFilePath() const { return getInputFilePath(); }
    // The name shown for the job: a PostScript job's spool title when it has one, otherwise
    // "InputFile"; a printer-data job always "InputFile". The empty text when a job of
    // another method has no spool document, or when the answer cannot be made.
    QString getInputFileName();
    // "InputFile" and "InputDir" ("" when the path lies in the job folder); not saved.
    void setInputFilePath(const QString& path);
    QString getLayoutDir() const;
    void setLayoutDir(const QString& layoutKey);
    int getPrinterNo() const;
    int _getPrinterNo() const { return getPrinterNo(); }
    // "PrinterNo" and the three model codes of that printer; a number without a registered
    // printer sets "PrinterNo" only (the failure is logged). Not saved.
    void setPrinterNo(int printerNo);
    // True when "InputDir" is not empty: the job reads its input where it was found.
    bool isDirectReadedJob() const;
    bool savePropDir();

    // --- documents (cached; loaded on first use, null when they cannot be read)
    std::shared_ptr<XmlEdit> getEditParam();
    std::shared_ptr<XmlVxl> getVxlInfo();
    std::shared_ptr<XmlRip> getRipInfo();
    std::shared_ptr<XmlSpool> getSpoolInfo();
    std::shared_ptr<XmlSpool> _getSpoolInfo() { return getSpoolInfo(); }
    // Cached, else made as by createSpotInfo.
    std::shared_ptr<PropSpotInput> getSpotInfo();
    // The cached tile document; else loaded from its file; else a new, unsaved one. Null when
    // the existence test or the load fails.
    std::shared_ptr<XmlRip> getTileInfo(int x, int y);

    void setEditParam(std::shared_ptr<XmlEdit> doc) { i_prmEdit = std::move(doc); }
    void setVxlInfo(std::shared_ptr<XmlVxl> doc) { i_infVxl = std::move(doc); }
    void setRipInfo(std::shared_ptr<XmlRip> doc) { i_infRip = std::move(doc); }
    void setSpoolInfo(std::shared_ptr<XmlSpool> doc) { i_infSpool = std::move(doc); }
    void setSpotInfo(std::shared_ptr<PropSpotInput> doc) { i_propSpot = std::move(doc); }
    void setTileInfo(std::shared_ptr<XmlRip> doc, int x, int y);

    // With a document: cache it first. Then write the cached document; false when there is
    // none or the write fails.
    bool saveEditParam(std::shared_ptr<XmlEdit> doc);
    bool saveEditParam();
    bool _saveEditParam() { return saveEditParam(); }
    bool saveVxlInfo(std::shared_ptr<XmlVxl> doc);
    bool saveVxlInfo();
    bool saveRipInfo(std::shared_ptr<XmlRip> doc);
    bool saveRipInfo();
    bool _saveRipInfo() { return saveRipInfo(); }
    bool saveSpoolInfo(std::shared_ptr<XmlSpool> doc);
    bool saveSpoolInfo();
    bool _saveSpoolInfo() { return saveSpoolInfo(); }
    bool saveSpotInfo();
    bool saveTileInfo(std::shared_ptr<XmlRip> doc, int x, int y);
    bool saveTileInfo(int x, int y);

    // --- existence (a failed test counts as missing)
    // The file exists; when only its backup copy exists, the copy is put back first.
    bool isExistDirProperty() const;
    bool isExistEditParam() const;
    bool isExistVxlInfo() const;
    bool isExistSpoolInfo() const;
    bool _isExistSpoolInfo() const { return isExistSpoolInfo(); }
    // "RipInfo.xml" exists (no recovery from the backup copy).
    bool isExistRipInfo() const;
    bool isExistInputFile() const;
    // The tile document is cached or its file exists.
    bool isExistTileInfo(int x, int y) const;
    // The spool document names the running engine core as the one that spooled the job.
    bool isCurrentCore();
    // Some registered printer has the job's "ModelCode" and "ModelSubCode".
    bool isRegisteredModelDir() const;
    // The printer of "PrinterNo" is registered and has the job's model codes.
    bool isRegisteredPrinterDir() const;

    // --- removal
    // Drops the RIP document and deletes "RipInfo.xml" (with retries).
    bool removeRipInfo();
    // Drop the tile documents and delete every file whose name begins with "Tile" (RIP output
    // and tile documents) or "TileInfo"; single failures are ignored, always true.
    bool removeTileFiles();
    bool removeTileInfoFiles();

    // --- job loggers ("PreRip.log", "Rip.log", "Vxl.log" in the folder, made on first use)
    std::shared_ptr<JobLogger> getPreRipLogger();
    std::shared_ptr<JobLogger> getRipLogger();
    std::shared_ptr<JobLogger> getVxlLogger();

private:
    QString _path(const QString& fileName) const;
    template <class D>
    bool _save(const std::shared_ptr<D>& doc, const QString& fileName);
    bool _isExistProperty(const QString& fileName) const;
    bool _removeByPrefix(const QString& prefix);
    std::shared_ptr<JobLogger> _logger(std::shared_ptr<JobLogger>& slot, const QString& fileName);
    void _disposeLogger(std::shared_ptr<JobLogger>& slot);

    QString i_sThisDir;
    int i_idxMethod;
    PropJobDir& _prop() const;

    mutable std::unique_ptr<PropJobDir> i_propDir;
    bool i_bDisposed = false;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlRip> i_infRip;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlVxl> i_infVxl;
    std::shared_ptr<PropSpotInput> i_propSpot;
    // Tile file name to its document; made on first tile access.
    std::unique_ptr<QMap<QString, std::shared_ptr<XmlRip>>> i_infTile_m;
    QMutex i_lockLogger;
    std::shared_ptr<JobLogger> i_lgrPre;
    std::shared_ptr<JobLogger> i_lgrRip;
    std::shared_ptr<JobLogger> i_lgrVxl;
};

} // namespace rip
