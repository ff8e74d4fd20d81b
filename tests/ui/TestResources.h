#pragma once
// The ui tests' own resources: one small dialog template with an icon static and a bitmap
// static, one icon in both sizes, one bitmap and one string.

#include "ui/ResourceTable.h"

namespace uitest {

enum : int {
    kTestDialog = 920,
    kTestIcon = 921,
    kTestBitmap = 922,
    kTestString = 923,
    kTestIconStatic = 930,    // controls of kTestDialog
    kTestBitmapStatic = 931,
};

const ui::ResourceTable& TestResources();

} // namespace uitest
