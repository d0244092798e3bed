/*
 * Puts the class tables of the job documents, and of the record types stored inside them, into the
 * one XmlClassRegistry. A document class added to the job folders needs its own line here.
 */
#include "rip/properties/JobDocumentClasses.h"

#include "rip/properties/PositionJob.h"
#include "rip/properties/PositionTile.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPlatformRecords.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRecords.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlVxl.h"

namespace rip {

void JobDocumentClasses::registerClasses()
{
    XmlClassRegistry::registerPropertiesClasses();
    // QPoint and QSize are toolkit types that cannot carry an xmlTable() of their own, so their
    // tables come from the XmlRecordTable template.
    XmlClassRegistry::add(XmlRecordTable<QPoint>::get());
    XmlClassRegistry::add(XmlRecordTable<QSize>::get());
    // The placement records bring their own table, like the document classes below.
    XmlClassRegistry::add(PositionTile::xmlTable());
    XmlClassRegistry::add(PositionJob::xmlTable());
    XmlClassRegistry::add(XmlLayout::xmlTable());
    XmlClassRegistry::add(XmlVxl::xmlTable());
    XmlClassRegistry::add(XmlSpool::xmlTable());
    XmlClassRegistry::add(XmlPrint::xmlTable());
    XmlClassRegistry::add(XmlEdit::xmlTable());
    XmlClassRegistry::add(XmlRip::xmlTable());
    XmlClassRegistry::add(XmlAreaF::xmlTable());
    XmlClassRegistry::add(XmlAreaV::xmlTable());
}

} // namespace rip
