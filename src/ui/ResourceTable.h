#pragma once
// The program's resources as the framework sees them: the application registers its table
// at start, and the framework's dialogs, icons, bitmaps and strings are looked up through
// it. The framework itself holds no resources.

#include "ui/DialogTemplate.h"

namespace ui {

struct ResourceTable {
    const DialogTemplate* (*findDialogTemplate)(int id) = nullptr;
    const char* const* (*findIconXpm)(int id, int size) = nullptr;   // size 32 or 16
    const char* const* (*findBitmapXpm)(int id) = nullptr;
    const char* (*loadString)(int id) = nullptr;
};

// Installs the program's resources; later lookups go to it. Returns the one it replaces.
ResourceTable RegisterResources(const ResourceTable& table);
const ResourceTable& RegisteredResources();

// Lookups through the registered table: null / "" when none is registered or it has none.
const DialogTemplate* FindDialogTemplate(int id);
const char* const* FindIconXpm(int id, int size);
const char* const* FindBitmapXpm(int id);
const char* LoadStringResource(int id);

} // namespace ui
