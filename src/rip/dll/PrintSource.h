#pragma once

#include "platform/include/ZvkCmdPrn3.h"

#include <QList>
#include <QString>

#include <functional>

namespace rip {

class AbJobLocation;
class CutInfo;
class LocationJobs;
class LocationPages;
class LocationTiles;
class XmlEnv;
class XmlPrint;

// What a print or cut hands to its library: the printer's model, the print mode's pass, a
// title, the rasters with their places on the media and which spot colours are cut lines.
//
// A page's raster records its own place on the media; its copies (the edit's duplicates) are
// stepped across and along from there. The rasters of a layout of several jobs and the tiles
// of a tiled job are placed where the layout puts them: the bound's corner plus the job's or
// tile's offset.
class PrintSource final : public platform::IfZvkPrintSource
{
public:
    // The place of an item at the raster's resolutions.
    using Place = std::function<platform::ZvkPlace(int scanDpi, int feedDpi)>;

    PrintSource(const QString& modelCode, const QString& subCode, int pass, const QString& title);
    // The model of the printer's environment document, the pass of the print document.
    PrintSource(const XmlEnv& env, const XmlPrint* print, const QString& title);

    // Without a place the item goes where its raster says.
    void addItem(const platform::ZvkPrintItem& item, Place place = {});
    void setCutNames(std::function<bool(const QString&)> isCut) { i_isCut = std::move(isCut); }

    // Every page of the location, each with its copies.
    void addPages(LocationPages& location);
    // Every job of the layout, the lowest in the stacking order first.
    void addJobs(LocationJobs& location);
    // Every tile placed, in the placements' order; or the one tile (c, r).
    void addTiles(LocationTiles& location);
    void addTile(LocationTiles& location, int c, int r);
    // The cut-line colours of the cut information.
    void setCutInfo(CutInfo& cut);
    // Why nothing may be printed from this source (copies beyond their limit); null when it may.
    QString refusal() const { return i_sRefusal; }

    // The source of a print or cut of a location: the printer's model, the print document's
    // pass, the job's title, the location's rasters and (with cut information) the cut lines.
    static PrintSource ofPages(const XmlEnv& env, XmlPrint& print, LocationPages& location, CutInfo* cut);
    static PrintSource ofJobs(const XmlEnv& env, XmlPrint& print, LocationJobs& location, CutInfo* cut);
    // All tiles, or with a column and row the one tile.
    static PrintSource ofTiles(const XmlEnv& env, XmlPrint& print, LocationTiles& location, CutInfo* cut);
    static PrintSource ofTile(const XmlEnv& env, XmlPrint& print, LocationTiles& location, CutInfo* cut, int c, int r);

    // The title of a layout's stream: the (first) job's input file, else the layout's folder.
    static QString titleOf(AbJobLocation& location);
    static QString titleOf(LocationJobs& location);

    QString queryModelCode() override { return i_sCode; }
    QString querySubCode() override { return i_sSubCode; }
    int queryPass() override { return i_nPass; }
    QString queryTitle() override { return i_sTitle; }
    int queryItemCount() override { return int(i_items.size()); }
    platform::ZvkPrintItem queryItem(int index) override;
    platform::ZvkPlace queryItemPlace(int index, int scanDpi, int feedDpi) override;
    bool isCutName(const QString& plate) override { return i_isCut && i_isCut(plate); }

private:
    struct Entry
    {
        platform::ZvkPrintItem item;
        Place place;
    };

    QString i_sCode;
    QString i_sSubCode;
    int i_nPass;
    QString i_sTitle;
    QList<Entry> i_items;
    std::function<bool(const QString&)> i_isCut;
    QString i_sRefusal;
};

} // namespace rip
