// What holds for every dialog template: found by id, controls inside their dialog with
// unique ids, one default button, no overlaps. What the colour picker and the sheet viewer
// show once open is tested with the running dialogs (tests/picker, tests/viewer).

#include "TemplateTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <utility>

namespace {

using namespace restest;

TEST(DialogTemplates, FoundByIdWithCaptionSizeFontAndStyle)
{
    struct Case {
        int id;
        const char* caption;
        int cx, cy;
        std::uint32_t style;
    };
    // Styles are compared for equality, so a flag added to a template fails here until its row is
    // updated too.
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
        // Stops the test on a missing template, since the lines below read through the pointer.
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->id, c.id);
        EXPECT_STREQ(dlg->caption, c.caption);
        EXPECT_EQ(dlg->cx, c.cx);
        EXPECT_EQ(dlg->cy, c.cy);
        EXPECT_STREQ(dlg->fontFace, "MS Sans Serif");
        EXPECT_EQ(dlg->fontPoints, 8);
        EXPECT_EQ(dlg->style, c.style);
    }
    // Ids just beside the real ones, and values at the extremes, must give null and not the
    // nearest template.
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
            // A control may touch the right or bottom edge: x 202 with width 70 passes in a dialog
            // 272 wide, width 71 does not.
            EXPECT_LE(c.x + c.cx, dlg.cx);
            EXPECT_LE(c.y + c.cy, dlg.cy);
            // IDC_STATIC is left out because controls may share it, as the banner of template 102
            // carries it instead of an id of its own.
            if (c.id != ui::IDC_STATIC)
                ids.push_back(c.id);
        }
        // adjacent_find only sees equal neighbours, so the ids are sorted first: 7, 3, 7 becomes
        // 3, 7, 7 and the pair is found.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "template " << id;
    }
}

TEST(DialogTemplates, OneDefaultButtonEach)
{
    const std::pair<int, int> cases[] = {{100, ui::IDOK}, {102, res::IDC_GENERATE}, {130, ui::IDOK}, {131, ui::IDOK}};
    for (auto [dialog, button] : cases) {
        std::vector<int> defaults;
        for (const ControlTemplate& c : Template(dialog).controls)
            if (Has(c, ui::BS_DEFPUSHBUTTON))
                defaults.push_back(c.id);
        // Comparing the whole list catches a missing default button, a second one and the wrong
        // one alike.
        EXPECT_EQ(defaults, std::vector<int>{button}) << "template " << dialog;
    }
}

// Controls other than group boxes never overlap, and no control straddles a group box edge.
TEST(DialogTemplates, ControlsDoNotOverlapOrStraddleFrames)
{
    for (int id : {100, 102}) {
        const DialogTemplate& dlg = Template(id);
        for (const ControlTemplate& a : dlg.controls) {
            for (const ControlTemplate& b : dlg.controls) {
                // The controls lie in one array, so their addresses give an order. Skipping a >= b
                // drops a control paired with itself and visits each pair once: three controls
                // give 0/1, 0/2 and 1/2.
                if (&a >= &b)
                    continue;
                SCOPED_TRACE(std::to_string(id) + ": " + Name(a) + " / " + Name(b));
                const bool aFrame = a.kind == ControlKind::GroupBox;
                const bool bFrame = b.kind == ControlKind::GroupBox;
                if (!aFrame && !bFrame) {
                    EXPECT_FALSE(Overlap(a, b));
                } else if (Overlap(a, b)) {
                    // Once a group box is involved, overlap is allowed only as full containment,
                    // whichever of the two is the frame. Two group boxes may nest the same way,
                    // and a pair that does not overlap needs no check.
                    EXPECT_TRUE((bFrame && Inside(a, b)) || (aFrame && Inside(b, a)));
                }
            }
        }
    }
}

} // namespace
