/*
 * Keeps one table of lookup functions for the process and forwards each lookup to it. A null
 * function pointer is never called: the lookup then gives null, or an empty string for texts.
 */
#include "ui/ResourceTable.h"

namespace ui {
namespace {

// Starts empty: until the application registers its table every lookup finds nothing.
constinit ResourceTable g_registered;

} // namespace

ResourceTable RegisterResources(const ResourceTable& table)
{
    // Copied before the overwrite, so that a caller can register the returned table again to
    // restore it.
    const ResourceTable previous = g_registered;
    g_registered = table;
    return previous;
}

const ResourceTable& RegisteredResources()
{
    return g_registered;
}

const DialogTemplate* FindDialogTemplate(int id)
{
    return g_registered.findDialogTemplate ? g_registered.findDialogTemplate(id) : nullptr;
}

const char* const* FindIconXpm(int id, int size)
{
    return g_registered.findIconXpm ? g_registered.findIconXpm(id, size) : nullptr;
}

const char* const* FindBitmapXpm(int id)
{
    return g_registered.findBitmapXpm ? g_registered.findBitmapXpm(id) : nullptr;
}

const char* LoadStringResource(int id)
{
    const char* text = g_registered.loadString ? g_registered.loadString(id) : nullptr;
    return text ? text : "";
}

} // namespace ui
