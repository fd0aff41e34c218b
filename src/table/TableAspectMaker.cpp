// The maker is a static plug-in: this must come before the toolkit's plug-in header.
#define QT_STATICPLUGIN

#include "table/TableAspectMaker.h"

#include "table/future_Table.h"

TableAspectMaker::TableAspectMaker() : PartAspectMaker(QLatin1String("table"))
{ }

AbstractAspect *TableAspectMaker::newPart() const
{
    return new future::Table(nullptr, 0, 0, future::Table::tr("Table %1").arg(1));
}

// Compiled here, where the plug-in is static, rather than with the other meta-object code.
#include "moc_TableAspectMaker.cpp"
