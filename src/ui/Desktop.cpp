/*
 * Routes requests to the installed desktop, or the native one when none is set. Install keeps a
 * bare pointer, so the caller must keep the object alive until it is replaced.
 */
#include "ui/Desktop.h"

namespace ui {
namespace {

Desktop* g_installed = nullptr;

} // namespace

Desktop& Desktop::Current()
{
    if (g_installed)
        return *g_installed;
    return Native();
}

Desktop* Desktop::Install(Desktop* desktop)
{
    Desktop* previous = g_installed;
    g_installed = desktop;
    return previous;
}

} // namespace ui
