// The registered resource table: lookups with and without one, replacing it, and the
// dialogs, icons and bitmaps of the framework finding their resources through it.

#include "TestResources.h"
#include "UiTestSupport.h"

#include "ui/CIcon.h"
#include "ui/qt/ResourceImages.h"
#include "ui/qt/IconPictures.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ui;

// A second table that holds another picture under the test icon's id, 32 pixels only.
const char* const kOtherIcon[] = {"2 1 2 1", "g c #00FF00", "k c #000000", "gk"};
const char* const* OtherIcon(int id, int size)
{
    return id == uitest::kTestIcon && size == 32 ? kOtherIcon : nullptr;
}
const char* NoString(int) { return nullptr; }

QLabel* Label(const CDialog& dialog, int id)
{
    return qobject_cast<QLabel*>(uitest::Widget(dialog, id));
}

TEST(ResourceTable, WithoutATableOrAnEntryEveryLookupFindsNothing)
{
    {
        uitest::ScopedResources none{ResourceTable{}};
        EXPECT_EQ(FindDialogTemplate(uitest::kTestDialog), nullptr);
        EXPECT_EQ(FindIconXpm(uitest::kTestIcon, 32), nullptr);
        EXPECT_EQ(FindBitmapXpm(uitest::kTestBitmap), nullptr);
        EXPECT_STREQ(LoadStringResource(uitest::kTestString), "");
        EXPECT_EQ(CIcon::Load(uitest::kTestIcon), nullptr);
        EXPECT_TRUE(LoadBitmapResource(uitest::kTestBitmap).isNull());

        CDialog dialog(uitest::kTestDialog);
        EXPECT_EQ(dialog.GetTemplate(), nullptr);
        EXPECT_EQ(dialog.DoModal(), -1);
    }
    // A table with some entries only; a string lookup that answers null reads as "".
    ResourceTable partial;
    partial.findIconXpm = &OtherIcon;
    partial.loadString = &NoString;
    uitest::ScopedResources some(partial);
    EXPECT_EQ(FindDialogTemplate(uitest::kTestDialog), nullptr);
    EXPECT_EQ(FindBitmapXpm(uitest::kTestBitmap), nullptr);
    EXPECT_EQ(FindIconXpm(uitest::kTestIcon, 32), kOtherIcon);
    EXPECT_STREQ(LoadStringResource(uitest::kTestString), "");
}

TEST(ResourceTable, RegisteringReturnsTheTableItReplaces)
{
    const ResourceTable before = RegisteredResources();
    ResourceTable other;
    other.findIconXpm = &OtherIcon;
    const ResourceTable replaced = RegisterResources(uitest::TestResources());
    EXPECT_EQ(replaced.findIconXpm, before.findIconXpm);
    EXPECT_EQ(RegisterResources(other).findIconXpm, uitest::TestResources().findIconXpm);
    EXPECT_EQ(RegisteredResources().findIconXpm, &OtherIcon);
    EXPECT_EQ(RegisteredResources().findDialogTemplate, nullptr);
    RegisterResources(replaced);
    EXPECT_EQ(RegisteredResources().findIconXpm, before.findIconXpm);
}

TEST(ResourceTable, LookupsReachTheRegisteredTable)
{
    uitest::ScopedResources resources(uitest::TestResources());
    const DialogTemplate* tmpl = FindDialogTemplate(uitest::kTestDialog);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->id, uitest::kTestDialog);
    EXPECT_EQ(FindDialogTemplate(uitest::kTestDialog + 1), nullptr);
    // The size is passed on: two pictures, and none at a size the table lacks.
    ASSERT_NE(FindIconXpm(uitest::kTestIcon, 32), nullptr);
    ASSERT_NE(FindIconXpm(uitest::kTestIcon, 16), nullptr);
    EXPECT_STREQ(FindIconXpm(uitest::kTestIcon, 32)[0], "32 32 4 1");
    EXPECT_STREQ(FindIconXpm(uitest::kTestIcon, 16)[0], "16 16 2 1");
    EXPECT_EQ(FindIconXpm(uitest::kTestIcon, 24), nullptr);
    EXPECT_NE(FindBitmapXpm(uitest::kTestBitmap), nullptr);
    EXPECT_EQ(FindBitmapXpm(uitest::kTestIcon), nullptr);
    EXPECT_STREQ(LoadStringResource(uitest::kTestString), "&Registered string");
    EXPECT_STREQ(LoadStringResource(uitest::kTestString + 1), "");
}

TEST(ResourceTable, DialogByIdShowsTheRegisteredIconAndBitmap)
{
    uitest::ScopedResources resources(uitest::TestResources());
    uitest::TestDesktop desktop;
    CDialog dialog(uitest::kTestDialog);
    ASSERT_EQ(dialog.GetTemplate(), FindDialogTemplate(uitest::kTestDialog));
    uitest::Open(dialog);
    EXPECT_EQ(dialog.GetWindowText(), "Registered");

    // The icon static shows the 32-pixel picture: transparent top-left corner, blue under
    // the diagonal, red above it in the top half, white in the bottom half.
    QLabel* icon = Label(dialog, uitest::kTestIconStatic);
    ASSERT_NE(icon, nullptr);
    const QImage iconImage = icon->pixmap().toImage();
    ASSERT_EQ(iconImage.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(iconImage.pixel(0, 0)), 0);
    EXPECT_EQ(iconImage.pixelColor(20, 5), QColor(Qt::red));
    EXPECT_EQ(iconImage.pixelColor(5, 20), QColor(Qt::blue));
    EXPECT_EQ(iconImage.pixelColor(25, 20), QColor(Qt::white));

    QLabel* bitmap = Label(dialog, uitest::kTestBitmapStatic);
    ASSERT_NE(bitmap, nullptr);
    const QImage bitmapImage = bitmap->pixmap().toImage();
    ASSERT_EQ(bitmapImage.size(), QSize(3, 2));
    const QColor expected[2][3] = {{Qt::red, Qt::green, Qt::blue}, {Qt::yellow, Qt::cyan, Qt::magenta}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bitmapImage.pixelColor(x, y), expected[y][x]) << x << "," << y;
}

TEST(ResourceTable, IconsOfATableRegisteredLaterAreItsOwn)
{
    HICON first = nullptr;
    {
        uitest::ScopedResources resources(uitest::TestResources());
        first = CIcon::Load(uitest::kTestIcon);
        ASSERT_NE(first, nullptr);
    }
    ResourceTable other;
    other.findIconXpm = &OtherIcon;
    uitest::ScopedResources resources(other);
    HICON second = CIcon::Load(uitest::kTestIcon);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(ui::IconPixmap(second, 32).toImage().pixelColor(0, 0), QColor(Qt::green));
    // The icon handed out first is still whole.
    EXPECT_EQ(ui::IconPixmap(first, 32).toImage().pixelColor(20, 5), QColor(Qt::red));
}

} // namespace
