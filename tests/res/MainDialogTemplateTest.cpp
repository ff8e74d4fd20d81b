// The main dialog template (102): its banner, Tab order, radio group, up-downs, groups and
// rows. What each control shows once the dialog runs is tested with the running dialog
// (tests/app/StartUpViewTest.cpp).

#include "TemplateTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace restest;

// The banner is the one picture, at the top left; the preview and the swatches are sunken.
TEST(MainDialogTemplate, BannerAndSunkenControls)
{
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    std::vector<const ControlTemplate*> bitmaps;
    for (const ControlTemplate& c : dlg.controls)
        if (c.kind == ControlKind::Bitmap)
            bitmaps.push_back(&c);
    // Ends the test unless there is exactly one picture, as bitmaps[0] is read next.
    ASSERT_EQ(bitmaps.size(), 1u);
    const ControlTemplate& banner = *bitmaps[0];
    EXPECT_EQ(banner.id, ui::IDC_STATIC);
    EXPECT_EQ(banner.resource, res::IDB_BANNER);
    EXPECT_TRUE(Has(banner, ui::SS_SUNKEN | ui::WS_BORDER));
    for (const ControlTemplate& c : dlg.controls) {
        if (&c != &banner) {
            // Only top left corners are compared, and equal coordinates pass, so a control may
            // line up with the banner's top or left edge.
            EXPECT_FALSE(c.x < banner.x || c.y < banner.y) << Name(c) << " lies above or left of the banner";
        }
    }

    EXPECT_TRUE(Has(Control(dlg, res::IDC_CHOOSE_FONT), ui::BS_LEFT));
    EXPECT_TRUE(Has(Control(dlg, res::IDC_PREVIEW), ui::SS_SUNKEN | ui::WS_BORDER));
    for (int swatch : {1026, 1027, 1028, 1031})
        EXPECT_TRUE(Has(Control(dlg, swatch), ui::SS_SUNKEN)) << swatch;
}

TEST(MainDialogTemplate, TabOrder)
{
    std::vector<int> order;
    for (const ControlTemplate& c : Template(res::IDD_FONTSHEET_DIALOG).controls)
        if (Has(c, ui::WS_TABSTOP))
            order.push_back(c.id);
    // The ids are gathered in template order. MainDialogWidgetsTest expects the same sequence from
    // the running dialog, so moving a control or changing its WS_TABSTOP means updating both
    // lists.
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
    // Three entries must remain from the first radio on, because the loop reads first[0] to
    // first[2].
    ASSERT_LE(first + 3, controls.end());
    const int ids[] = {1007, 1052, 1008};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].id, ids[i]);
        EXPECT_EQ(first[i].kind, ControlKind::RadioButton);
        EXPECT_FALSE(Has(first[i], ui::WS_TABSTOP)) << ids[i];
        // WS_GROUP must be set on 1007 and clear on 1052 and 1008. A flag on a later radio would
        // split the group, and its buttons would no longer exclude one another.
        EXPECT_EQ(Has(first[i], ui::WS_GROUP), i == 0) << ids[i];
    }
    // If the last radio ended the template there would be no first[3] to read, and nothing that
    // could join the group.
    if (first + 3 != controls.end()) {
        EXPECT_TRUE(Has(first[3], ui::WS_GROUP)) << Name(first[3]);
    }
    // The loop above sees only three neighbouring entries; this one finds a radio button placed
    // anywhere else in the template.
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
    // The first two up-downs wrap round at the ends of their range, while the one beside 1047 must
    // not.
    for (Case c : {Case{1044, 1040, true}, Case{1045, 1041, true}, Case{1048, 1047, false}}) {
        SCOPED_TRACE(c.upDown);
        const ControlTemplate& spin = Control(dlg, c.upDown);
        const ControlTemplate& edit = Control(dlg, c.buddy);
        EXPECT_EQ(spin.kind, ControlKind::UpDown);
        EXPECT_EQ(edit.kind, ControlKind::Edit);
        // The up-down starts exactly where its edit field ends: a field at x 50 with width 20
        // needs it at x 70, with the same top and height.
        EXPECT_EQ(spin.x, edit.x + edit.cx);
        EXPECT_EQ(spin.y, edit.y);
        EXPECT_EQ(spin.cy, edit.cy);
        EXPECT_EQ(Has(spin, ui::UDS_WRAP), c.wraps);
        EXPECT_FALSE(Has(spin, ui::WS_TABSTOP));
    }
}

TEST(MainDialogTemplate, ControlsSitInTheirGroups)
{
    const DialogTemplate& dlg = Template(res::IDD_FONTSHEET_DIALOG);
    // Both lookups return references into the template's own controls, and each Case keeps such a
    // reference as its frame without copying it.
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
    // Frames 1035 and 1034 appear twice: as members of Properties and as frames with members of
    // their own. A control moved between groups has to move between these rows too.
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
    // The shadow frame lies above the outline frame; the two may touch but not overlap.
    EXPECT_LE(shadow.y + shadow.cy, outline.y);
    EXPECT_TRUE(Inside(group("WDL"), group("Generation")));
    EXPECT_TRUE(Inside(group("A4 Format"), group("Generation")));

    // Font at the left, Properties at the top right, Generation at the bottom.
    const ControlTemplate& font = group("Font");
    const ControlTemplate& props = group("Properties");
    const ControlTemplate& gen = group("Generation");
    EXPECT_LE(font.x + font.cx, props.x);
    EXPECT_LE(props.y, font.y);
    // Properties must reach within 10 units of the dialog's right edge, so at a width of 366 it
    // has to end at 356 or beyond.
    EXPECT_GE(props.x + props.cx, dlg.cx - 10);

    // The preview line lies between the upper groups and Generation; the preview spans the
    // width of the groups; the commands lie below Generation.
    const int upperBottom = std::max(font.y + font.cy, props.y + props.cy);
    // upperBottom is the lower of the two groups' bottom edges, so the preview line has to clear
    // whichever group reaches further down.
    for (const ControlTemplate* c : {&label("Font Preview:"), &Control(dlg, 1050), &Control(dlg, 1033)}) {
        EXPECT_GE(c->y, upperBottom) << Name(*c);
        EXPECT_LE(c->y + c->cy, gen.y) << Name(*c);
    }
    const ControlTemplate& preview = Control(dlg, res::IDC_PREVIEW);
    // Equal left and right edges give the preview the exact width of Generation, so resizing one
    // means resizing the other.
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
    // Labels are found by their text and the other controls by id. The order within a row is what
    // is tested, so a new control belongs at its place from left to right.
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
        // Comparing neighbours is enough: if each control ends before the next one starts, the
        // whole row is in order. Starting at 1 gives every step a left neighbour.
        for (std::size_t i = 1; i < row.size(); ++i) {
            const ControlTemplate& left = *row[i - 1];
            const ControlTemplate& right = *row[i];
            SCOPED_TRACE(Name(left) + " / " + Name(right));
            // The centre check after this one uses 2 * y + cy, twice the centre, to avoid halves,
            // so its limit of 4 means 2 units. A label at y 20 with height 8 gives 48 and a field
            // at y 18 with height 14 gives 50: the difference of 2 is one unit, and they share a
            // line.
            EXPECT_LE(left.x + left.cx, right.x);
            // Vertical centres within 2 units: one line.
            EXPECT_LE(std::abs((2 * left.y + left.cy) - (2 * right.y + right.cy)), 4);
        }
    }
}

} // namespace
