#include "res/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;

const DialogTemplate& Template(int id)
{
    const DialogTemplate* dlg = res::FindDialogTemplate(id);
    if (dlg == nullptr)
        throw std::runtime_error("no template " + std::to_string(id));
    return *dlg;
}

// The one control with this id; fails the test when there is none or more than one.
const ControlTemplate& Control(const DialogTemplate& dlg, int id)
{
    const ControlTemplate* found = nullptr;
    for (const ControlTemplate& c : dlg.controls) {
        if (c.id == id) {
            EXPECT_EQ(found, nullptr) << "id " << id << " occurs twice";
            found = &c;
        }
    }
    if (found == nullptr)
        throw std::runtime_error("no control " + std::to_string(id));
    return *found;
}

// The one IDC_STATIC label or frame with this kind and text.
const ControlTemplate& ControlByText(const DialogTemplate& dlg, ControlKind kind, const std::string& text)
{
    const ControlTemplate* found = nullptr;
    for (const ControlTemplate& c : dlg.controls) {
        if (c.id == ui::IDC_STATIC && c.kind == kind && text == c.text) {
            EXPECT_EQ(found, nullptr) << '"' << text << "\" occurs twice";
            found = &c;
        }
    }
    if (found == nullptr)
        throw std::runtime_error("no control \"" + text + '"');
    return *found;
}

bool Has(const ControlTemplate& c, std::uint32_t style) { return (c.style & style) == style; }

bool Inside(const ControlTemplate& inner, const ControlTemplate& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

bool Overlap(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

std::string Name(const ControlTemplate& c)
{
    return std::to_string(c.id) + " \"" + c.text + '"';
}

TEST(DialogTemplates, FoundByIdWithCaptionSizeFontAndStyle)
{
    struct Case {
        int id;
        const char* caption;
        int cx, cy;
        std::uint32_t style;
    };
    const Case cases[] = {
        {100, "About Letterkiln", 272, 86, ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU},
        {102, "Letterkiln", 366, 306,
         ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU | ui::WS_EX_APPWINDOW},
        {130, "Color Picker", 209, 156, ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU},
        {131, "Generated Font Bitmap", 400, 277, ui::WS_CAPTION | ui::WS_SYSMENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogTemplate* dlg = res::FindDialogTemplate(c.id);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->id, c.id);
        EXPECT_STREQ(dlg->caption, c.caption);
        EXPECT_EQ(dlg->cx, c.cx);
        EXPECT_EQ(dlg->cy, c.cy);
        EXPECT_STREQ(dlg->fontFace, "MS Sans Serif");
        EXPECT_EQ(dlg->fontPoints, 8);
        EXPECT_EQ(dlg->style, c.style);
    }
    for (int id : {0, -1, 1, 99, 101, 103, 128, 129, 132, 133, 134, 65535})
        EXPECT_EQ(res::FindDialogTemplate(id), nullptr) << id;
}

TEST(DialogTemplates, EveryControlLiesInsideItsDialogAndIdsAreUnique)
{
    for (int id : {100, 102, 130, 131}) {
        const DialogTemplate& dlg = Template(id);
        std::vector<int> ids;
        for (const ControlTemplate& c : dlg.controls) {
            SCOPED_TRACE(std::to_string(id) + ": " + Name(c));
            EXPECT_GT(c.cx, 0);
            EXPECT_GT(c.cy, 0);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.cx, dlg.cx);
            EXPECT_LE(c.y + c.cy, dlg.cy);
            if (c.id != ui::IDC_STATIC)
                ids.push_back(c.id);
        }
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "template " << id;
    }
}

// Every addressed control of the main dialog with its kind, text and the states the template
// gives it before any rule runs.
TEST(MainDialogTemplate, ControlsHaveTheirKindTextAndInitialState)
{
    enum State : std::uint32_t { E = 0, D = ui::WS_DISABLED, H = ui::WS_HIDDEN };
    enum Edit : std::uint32_t { RW = 0, RO = ui::ES_READONLY };
    struct Case {
        int id;
        ControlKind kind;
        const char* text;
        std::uint32_t state;
        std::uint32_t readOnly = RW;
    };
    using K = ControlKind;
    const Case cases[] = {
        {1000, K::PushButton, "( * ) Choose...", E},
        {1001, K::CheckBox, "Fixed Width Fonts Only", E},
        {1002, K::Edit, "", E, RO},
        {1005, K::Edit, "", E, RO},
        {1003, K::CheckBox, "", D},
        {1006, K::CheckBox, "", D},
        {1012, K::Edit, "", E, RO},
        {1013, K::PushButton, "...", E},
        {1036, K::Label, "Foreground:", D},
        {1026, K::Static, "", E},
        {1014, K::PushButton, "...", D},
        {1037, K::Label, "Background:", D},
        {1027, K::Static, "", E},
        {1015, K::PushButton, "...", D},
        {1035, K::GroupBox, "Shadow", D},
        {1019, K::CheckBox, "Shadow?", D},
        {1030, K::Label, "Color:", D},
        {1031, K::Static, "", E},
        {1018, K::PushButton, "...", D},
        {1038, K::Label, "Size:", D},
        {1040, K::Edit, "", D, RO},
        {1044, K::UpDown, "", E},
        {1034, K::GroupBox, "Outline", D},
        {1017, K::CheckBox, "Outline?", D},
        {1029, K::Label, "Color:", D},
        {1028, K::Static, "", E},
        {1016, K::PushButton, "...", D},
        {1039, K::Label, "Size:", D},
        {1041, K::Edit, "", D, RO},
        {1045, K::UpDown, "", E},
        {1049, K::Label, "Space Between Characters:", D},
        {1047, K::Edit, "", D},
        {1048, K::UpDown, "", D},
        {1050, K::Edit, "", E},
        {1033, K::Static, "", E},
        {1010, K::Edit, "", E, RO},
        {1011, K::PushButton, "...", E},
        {1022, K::CheckBox, "Generate WDL for Font?", E},
        {1025, K::Label, "WDL File:", E},
        {1023, K::Edit, "", E, RO},
        {1024, K::PushButton, "...", E},
        {1042, K::Edit, "", E},
        {1007, K::RadioButton, "128 Characters", E},
        {1052, K::RadioButton, "256 Characters", E},
        {1008, K::RadioButton, "11 Digit", H},
        {1020, K::PushButton, "Generate", E},
        {1032, K::PushButton, "About...", E},
        {ui::IDCANCEL, K::PushButton, "Done", E},
    };
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ControlTemplate& ctl = Control(dlg, c.id);
        EXPECT_EQ(ctl.kind, c.kind);
        EXPECT_STREQ(ctl.text, c.text);
        EXPECT_EQ(ctl.style & (ui::WS_DISABLED | ui::WS_HIDDEN), c.state);
        EXPECT_EQ(ctl.style & ui::ES_READONLY, c.readOnly);
    }
    // Nothing else carries an id of its own.
    for (const ControlTemplate& ctl : dlg.controls) {
        if (ctl.id == ui::IDC_STATIC)
            continue;
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.id == ctl.id; }))
            << Name(ctl);
    }
}

TEST(MainDialogTemplate, UnaddressedLabelsFramesAndBanner)
{
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    for (const char* text : {"Name:", "Size:", "Bold", "Italic", "( * ) Palette:", "Font Preview:",
                             "( * ) Output File:", "Preview:"}) {
        const ControlTemplate& c = ControlByText(dlg, ControlKind::Label, text);
        EXPECT_EQ(c.style & (ui::WS_DISABLED | ui::WS_HIDDEN), 0u) << text;
    }
    for (const char* text : {"Font", "Properties", "Generation", "WDL", "A4 Format"})
        EXPECT_EQ(ControlByText(dlg, ControlKind::GroupBox, text).style & ui::WS_DISABLED, 0u) << text;

    std::vector<const ControlTemplate*> bitmaps;
    for (const ControlTemplate& c : dlg.controls)
        if (c.kind == ControlKind::Bitmap)
            bitmaps.push_back(&c);
    ASSERT_EQ(bitmaps.size(), 1u);
    const ControlTemplate& banner = *bitmaps[0];
    EXPECT_EQ(banner.id, ui::IDC_STATIC);
    EXPECT_EQ(banner.resource, res::IDB_BANNER);
    EXPECT_TRUE(Has(banner, ui::SS_SUNKEN | ui::WS_BORDER));
    for (const ControlTemplate& c : dlg.controls) {
        if (&c != &banner) {
            EXPECT_FALSE(c.x < banner.x || c.y < banner.y) << Name(c) << " lies above or left of the banner";
        }
    }

    EXPECT_TRUE(Has(Control(dlg, res::IDC_CHOOSE_FONT), ui::BS_LEFT));
    EXPECT_TRUE(Has(Control(dlg, res::IDC_PREVIEW), ui::SS_SUNKEN | ui::WS_BORDER));
    for (int swatch : {1026, 1027, 1028, 1031})
        EXPECT_TRUE(Has(Control(dlg, swatch), ui::SS_SUNKEN)) << swatch;
}

TEST(DialogTemplates, OneDefaultButtonEach)
{
    const std::pair<int, int> cases[] = {{100, ui::IDOK}, {102, res::IDC_GENERATE}, {130, ui::IDOK}, {131, ui::IDOK}};
    for (auto [dialog, button] : cases) {
        std::vector<int> defaults;
        for (const ControlTemplate& c : Template(dialog).controls)
            if (Has(c, ui::BS_DEFPUSHBUTTON))
                defaults.push_back(c.id);
        EXPECT_EQ(defaults, std::vector<int>{button}) << "template " << dialog;
    }
}

TEST(MainDialogTemplate, TabOrder)
{
    std::vector<int> order;
    for (const ControlTemplate& c : Template(res::IDD_FONTSHEET_DIALOG).controls)
        if (Has(c, ui::WS_TABSTOP))
            order.push_back(c.id);
    const std::vector<int> expected = {1000, 1001, 1012, 1013, 1014, 1015, 1019, 1018, 1040,
                                       1017, 1016, 1047, 1050, 1010, 1011, 1022, 1023, 1024,
                                       1042, 1020, 1032, 2,    1041, 1002, 1005, 1003, 1006};
    EXPECT_EQ(order, expected);
}

// The three radios are one group: the first starts it, the others do not, and the control
// after the last one starts the next group, so nothing else joins it.
TEST(MainDialogTemplate, FormatRadiosFormOneGroupWithoutTabStops)
{
    const auto controls = Template(res::IDD_FONTSHEET_DIALOG).controls;
    auto first = std::find_if(controls.begin(), controls.end(), [](const ControlTemplate& c) { return c.id == 1007; });
    ASSERT_NE(first, controls.end());
    ASSERT_LE(first + 3, controls.end());
    const int ids[] = {1007, 1052, 1008};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].id, ids[i]);
        EXPECT_EQ(first[i].kind, ControlKind::RadioButton);
        EXPECT_FALSE(Has(first[i], ui::WS_TABSTOP)) << ids[i];
        EXPECT_EQ(Has(first[i], ui::WS_GROUP), i == 0) << ids[i];
    }
    if (first + 3 != controls.end()) {
        EXPECT_TRUE(Has(first[3], ui::WS_GROUP)) << Name(first[3]);
    }
    for (const ControlTemplate& c : controls) {
        if (c.kind == ControlKind::RadioButton) {
            EXPECT_TRUE(c.id == 1007 || c.id == 1052 || c.id == 1008) << Name(c);
        }
    }
}

TEST(MainDialogTemplate, UpDownsSitAtTheRightEdgeOfTheirBuddies)
{
    struct Case {
        int upDown, buddy;
        bool wraps;
    };
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    for (Case c : {Case{1044, 1040, true}, Case{1045, 1041, true}, Case{1048, 1047, false}}) {
        SCOPED_TRACE(c.upDown);
        const ControlTemplate& spin = Control(dlg, c.upDown);
        const ControlTemplate& edit = Control(dlg, c.buddy);
        EXPECT_EQ(spin.kind, ControlKind::UpDown);
        EXPECT_EQ(edit.kind, ControlKind::Edit);
        EXPECT_EQ(spin.x, edit.x + edit.cx);
        EXPECT_EQ(spin.y, edit.y);
        EXPECT_EQ(spin.cy, edit.cy);
        EXPECT_EQ(Has(spin, ui::UDS_WRAP), c.wraps);
        EXPECT_FALSE(Has(spin, ui::WS_TABSTOP));
    }
}

// Controls other than group boxes never overlap, and no control straddles a group box edge.
TEST(DialogTemplates, ControlsDoNotOverlapOrStraddleFrames)
{
    for (int id : {100, 102}) {
        const DialogTemplate& dlg = Template(id);
        for (const ControlTemplate& a : dlg.controls) {
            for (const ControlTemplate& b : dlg.controls) {
                if (&a >= &b)
                    continue;
                SCOPED_TRACE(std::to_string(id) + ": " + Name(a) + " / " + Name(b));
                const bool aFrame = a.kind == ControlKind::GroupBox;
                const bool bFrame = b.kind == ControlKind::GroupBox;
                if (!aFrame && !bFrame) {
                    EXPECT_FALSE(Overlap(a, b));
                } else if (Overlap(a, b)) {
                    EXPECT_TRUE((bFrame && Inside(a, b)) || (aFrame && Inside(b, a)));
                }
            }
        }
    }
}

TEST(MainDialogTemplate, ControlsSitInTheirGroups)
{
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    auto group = [&](const char* text) -> const ControlTemplate& {
        return ControlByText(dlg, ControlKind::GroupBox, text);
    };
    auto label = [&](const char* text) -> const ControlTemplate& {
        return ControlByText(dlg, ControlKind::Label, text);
    };
    struct Case {
        const ControlTemplate& frame;
        std::vector<int> ids;
        std::vector<const char*> labels;
    };
    const Case cases[] = {
        {group("Font"), {1000, 1001, 1002, 1005, 1003, 1006}, {"Name:", "Size:", "Bold", "Italic"}},
        {group("Properties"),
         {1012, 1013, 1036, 1026, 1014, 1037, 1027, 1015, 1035, 1034, 1049, 1047, 1048},
         {"( * ) Palette:"}},
        {Control(dlg, 1035), {1019, 1030, 1031, 1018, 1038, 1040, 1044}, {}},
        {Control(dlg, 1034), {1017, 1029, 1028, 1016, 1039, 1041, 1045}, {}},
        {group("Generation"), {1010, 1011}, {"( * ) Output File:"}},
        {group("WDL"), {1022, 1025, 1023, 1024, 1042}, {"Preview:"}},
        {group("A4 Format"), {1007, 1052, 1008}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.text);
        for (int member : c.ids)
            EXPECT_TRUE(Inside(Control(dlg, member), c.frame)) << member;
        for (const char* text : c.labels)
            EXPECT_TRUE(Inside(label(text), c.frame)) << text;
    }
    const ControlTemplate& shadow = Control(dlg, res::IDC_SHADOW_GROUP);
    const ControlTemplate& outline = Control(dlg, res::IDC_OUTLINE_GROUP);
    EXPECT_TRUE(Inside(shadow, group("Properties")));
    EXPECT_TRUE(Inside(outline, group("Properties")));
    EXPECT_LE(shadow.y + shadow.cy, outline.y);
    EXPECT_TRUE(Inside(group("WDL"), group("Generation")));
    EXPECT_TRUE(Inside(group("A4 Format"), group("Generation")));

    // Font at the left, Properties at the top right, Generation at the bottom.
    const ControlTemplate& font = group("Font");
    const ControlTemplate& props = group("Properties");
    const ControlTemplate& gen = group("Generation");
    EXPECT_LE(font.x + font.cx, props.x);
    EXPECT_LE(props.y, font.y);
    EXPECT_GE(props.x + props.cx, dlg.cx - 10);

    // The preview line lies between the upper groups and Generation; the preview spans the
    // width of the groups; the commands lie below Generation.
    const int upperBottom = std::max(font.y + font.cy, props.y + props.cy);
    for (const ControlTemplate* c : {&label("Font Preview:"), &Control(dlg, 1050), &Control(dlg, 1033)}) {
        EXPECT_GE(c->y, upperBottom) << Name(*c);
        EXPECT_LE(c->y + c->cy, gen.y) << Name(*c);
    }
    const ControlTemplate& preview = Control(dlg, res::IDC_PREVIEW);
    EXPECT_EQ(preview.x, gen.x);
    EXPECT_EQ(preview.x + preview.cx, gen.x + gen.cx);
    for (int button : {1020, 1032, 2})
        EXPECT_GE(Control(dlg, button).y, gen.y + gen.cy) << button;
}

// A row reads left to right in this order, its controls sharing one line.
TEST(MainDialogTemplate, RowsReadInOrder)
{
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    auto label = [&](const char* text) { return &ControlByText(dlg, ControlKind::Label, text); };
    auto id = [&](int i) { return &Control(dlg, i); };
    const std::vector<std::vector<const ControlTemplate*>> rows = {
        {id(1019), id(1030), id(1031), id(1018), id(1038), id(1040), id(1044)},
        {id(1017), id(1029), id(1028), id(1016), id(1039), id(1041), id(1045)},
        {label("Size:"), id(1005), id(1003), label("Bold"), id(1006), label("Italic")},
        {label("Name:"), id(1002)},
        {label("( * ) Palette:"), id(1012), id(1013)},
        {id(1036), id(1026), id(1014), id(1037), id(1027), id(1015)},
        {id(1049), id(1047), id(1048)},
        {label("Font Preview:"), id(1050)},
        {label("( * ) Output File:"), id(1010), id(1011)},
        {id(1025), id(1023), id(1024)},
        {label("Preview:"), id(1042)},
        {id(1020), id(1032), id(2)},
    };
    for (const auto& row : rows) {
        for (std::size_t i = 1; i < row.size(); ++i) {
            const ControlTemplate& left = *row[i - 1];
            const ControlTemplate& right = *row[i];
            SCOPED_TRACE(Name(left) + " / " + Name(right));
            EXPECT_LE(left.x + left.cx, right.x);
            // Vertical centres within 2 units: one line.
            EXPECT_LE(std::abs((2 * left.y + left.cy) - (2 * right.y + right.cy)), 4);
        }
    }
}

TEST(ColorPickerTemplate, MatchesItsTable)
{
    const DialogTemplate& dlg = Template(res::IDD_COLOR_PICKER);
    ASSERT_EQ(dlg.controls.size(), 4u);
    struct Case {
        int id;
        ControlKind kind;
        const char* text;
        int x, y, cx, cy;
        std::uint32_t style;
    };
    const Case cases[] = {
        {1, ControlKind::PushButton, "OK", 152, 7, 50, 14, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
        {2, ControlKind::PushButton, "Cancel", 152, 24, 50, 14, ui::WS_TABSTOP},
        {1039, ControlKind::Label, "Palette:", 7, 7, 24, 8, ui::WS_GROUP},
        {1038, ControlKind::Static, "", 7, 18, 140, 131,
         ui::WS_BORDER | ui::SS_SUNKEN | ui::SS_NOTIFY | ui::WS_GROUP},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const ControlTemplate& ctl = dlg.controls[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ctl.id, c.id);
        EXPECT_EQ(ctl.kind, c.kind);
        EXPECT_STREQ(ctl.text, c.text);
        EXPECT_EQ((std::vector<int>{ctl.x, ctl.y, ctl.cx, ctl.cy}), (std::vector<int>{c.x, c.y, c.cx, c.cy}));
        EXPECT_EQ(ctl.style, c.style);
    }
}

TEST(SheetViewerTemplate, MatchesItsTable)
{
    const DialogTemplate& dlg = Template(res::IDD_SHEET_VIEWER);
    ASSERT_EQ(dlg.controls.size(), 3u);
    struct Case {
        int id;
        ControlKind kind;
        const char* text;
        int x, y, cx, cy;
        std::uint32_t style;
    };
    const Case cases[] = {
        {1, ControlKind::PushButton, "OK", 343, 7, 50, 14, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
        {1031, ControlKind::VScrollBar, "", 328, 7, 10, 251, 0},
        {1032, ControlKind::HScrollBar, "", 7, 259, 321, 11, 0},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const ControlTemplate& ctl = dlg.controls[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ctl.id, c.id);
        EXPECT_EQ(ctl.kind, c.kind);
        EXPECT_STREQ(ctl.text, c.text);
        EXPECT_EQ((std::vector<int>{ctl.x, ctl.y, ctl.cx, ctl.cy}), (std::vector<int>{c.x, c.y, c.cx, c.cy}));
        EXPECT_EQ(ctl.style, c.style);
    }
}

TEST(AboutBoxTemplate, IconVersionOkAndReadMeLine)
{
    const DialogTemplate& dlg = Template(res::IDD_ABOUTBOX);
    const ControlTemplate& ok = Control(dlg, ui::IDOK);
    EXPECT_EQ(ok.kind, ControlKind::PushButton);
    EXPECT_STREQ(ok.text, "OK");
    EXPECT_TRUE(Has(ok, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP));

    const ControlTemplate* icon = nullptr;
    for (const ControlTemplate& c : dlg.controls)
        if (c.kind == ControlKind::Icon)
            icon = &c;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->resource, res::IDR_MAINFRAME);
    const ControlTemplate& version = ControlByText(dlg, ControlKind::Label, "Letterkiln - Version 1.0");

    // Icon top left, version right of it, OK top right, the read-me line at the bottom.
    EXPECT_LE(icon->x + icon->cx, version.x);
    EXPECT_LT(version.y, icon->y + icon->cy);
    EXPECT_GT(ok.x, dlg.cx / 2);
    EXPECT_LT(ok.y, dlg.cy / 4);
    const ControlTemplate* readMe = nullptr;
    for (const ControlTemplate& c : dlg.controls)
        if (c.kind == ControlKind::Label && std::string(c.text).find("README.md") != std::string::npos)
            readMe = &c;
    ASSERT_NE(readMe, nullptr);
    EXPECT_GT(readMe->y, icon->y + icon->cy);
    EXPECT_GT(readMe->y + readMe->cy, dlg.cy * 3 / 4);
}

TEST(StringTable, AboutItemAndMissingStrings)
{
    EXPECT_STREQ(res::LoadStringResource(res::IDS_ABOUTBOX), "&About Quillet...");
    for (int id : {0, -1, 100, 102, 128})
        EXPECT_STREQ(res::LoadStringResource(id), "") << id;
}

} // namespace
