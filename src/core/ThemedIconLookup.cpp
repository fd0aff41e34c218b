/*
 * Forwards icon requests by name through one process-wide function pointer, which install()
 * replaces.
 */
#include "core/ThemedIconLookup.h"

namespace {

ThemedIconLookup::Lookup installedLookup = nullptr;

} // namespace

void ThemedIconLookup::install(Lookup lookup)
{
    installedLookup = lookup;
}

QIcon ThemedIconLookup::icon(const QString &name)
{
    return installedLookup ? installedLookup(name) : QIcon();
}
