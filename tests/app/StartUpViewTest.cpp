// What the main dialog shows on a first start (no settings file, so no palette): each
// control's text and whether it is enabled, shown and editable, read from the running
// dialog once its start-up rules have run.

#include "AppTestSupport.h"

#include "ui/TestView.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace res;
using apptest::MainDialogTest;
using apptest::TestDesktop;
using ui::ControlKind;
using ui::TestView;

// Opens the dialog without writing settings and compares it with a table that has one row for each
// control with an id. A row gives the text, the visible and enabled state and the kind of field,
// and the loop looks the control up by its id and checks them in turn. Labels and frames that
// share the static id cannot be looked up that way, so a second pass gathers their texts and
// searches those. A changed caption or start-up rule therefore has to be matched in the table.
enum Shown { Active, Inactive, Hidden };  // enabled, disabled, not shown
enum Field { Editable, ReadOnly, NotAField };

// The field kind defaults to NotAField, so only rows for edit controls have to name one.
struct Seen {
    int id;
    std::optional<std::string> text;  // nullopt: a field whose text the start-up fills in
    Shown shown;
    Field field = NotAField;
};

TEST_F(MainDialogTest, AFirstStartShowsEachControlWithItsTextAndState)
{
    // The swatches and the two size up-downs are expected enabled among disabled neighbours,
    // because the palette rule does not touch them.
    const Seen seen[] = {
        {IDC_CHOOSE_FONT, "( * ) Choose...", Active},
        {IDC_FIXED_ONLY, "Fixed Width Fonts Only", Active},
        {IDC_FACE_NAME, std::nullopt, Active, ReadOnly},
        {IDC_POINT_SIZE, "8", Active, ReadOnly},
        {IDC_BOLD, "", Inactive},
        {IDC_ITALIC, "", Inactive},
        {IDC_PALETTE_FILE, "", Active, ReadOnly},
        {IDC_BROWSE_PALETTE, "...", Active},
        // Without a palette there is nothing to pick colours from.
        {IDC_FORE_LABEL, "Foreground:", Inactive},
        {IDC_SWATCH_FORE, "", Active},
        {IDC_FORE_COLOR, "...", Inactive},
        {IDC_BACK_LABEL, "Background:", Inactive},
        {IDC_SWATCH_BACK, "", Active},
        {IDC_BACK_COLOR, "...", Inactive},
        {IDC_SHADOW_GROUP, "Shadow", Inactive},
        {IDC_USE_SHADOW, "Shadow?", Inactive},
        {IDC_SHADOW_COLOR_LABEL, "Color:", Inactive},
        {IDC_SWATCH_SHADOW, "", Active},
        {IDC_SHADOW_COLOR, "...", Inactive},
        {IDC_SHADOW_SIZE_LABEL, "Size:", Inactive},
        {IDC_SHADOW_SIZE, "1", Inactive, ReadOnly},
        {IDC_SPIN_SHADOW_SIZE, "", Active},
        {IDC_OUTLINE_GROUP, "Outline", Inactive},
        {IDC_USE_OUTLINE, "Outline?", Inactive},
        {IDC_OUTLINE_COLOR_LABEL, "Color:", Inactive},
        {IDC_SWATCH_OUTLINE, "", Active},
        {IDC_OUTLINE_COLOR, "...", Inactive},
        {IDC_OUTLINE_SIZE_LABEL, "Size:", Inactive},
        {IDC_OUTLINE_SIZE, "1", Inactive, ReadOnly},
        {IDC_SPIN_OUTLINE_SIZE, "", Active},
        {IDC_CHAR_WIDTH_LABEL, "Space Between Characters:", Inactive},
        {IDC_CHAR_WIDTH, std::nullopt, Inactive, Editable},
        {IDC_SPIN_CHAR_WIDTH, "", Inactive},
        {IDC_PREVIEW_TEXT, std::nullopt, Active, Editable},
        {IDC_PREVIEW, "", Active},
        {IDC_OUTPUT_FILE, std::nullopt, Active, ReadOnly},
        {IDC_BROWSE_OUTPUT, "...", Active},
        {IDC_GENERATE_WDL, "Generate WDL for Font?", Active},
        {IDC_WDL_FILE_LABEL, "WDL File:", Active},
        {IDC_WDL_FILE, std::nullopt, Active, ReadOnly},
        {IDC_BROWSE_WDL, "...", Active},
        {IDC_WDL_LINE, "", Active, Editable},
        {IDC_FORMAT_128, "128 Characters", Active},
        {IDC_FORMAT_256, "256 Characters", Active},
        {IDC_FORMAT_DIGITS, "11 Digit", Hidden},
        {IDC_GENERATE, "Generate", Active},
        {IDC_ABOUT, "About...", Active},
        {ui::IDCANCEL, "Done", Active},
    };
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    for (const Seen& s : seen) {
        // Adds the control id to each failure in this pass, as the checks below do not print it.
        SCOPED_TRACE(s.id);
        ui::CWnd* item = dialog.GetDlgItem(s.id);
        // A missing control ends the test here, before the pointer is used.
        ASSERT_NE(item, nullptr);
        // The texts left open depend on the font, the working directory or a default, so only
        // their state is checked.
        if (s.text) {
            EXPECT_EQ(item->GetWindowText(), *s.text);
        }
        EXPECT_EQ(item->IsWindowVisible(), s.shown != Hidden);
        // Hidden says nothing about the enabled state, so it is not compared for such a control.
        if (s.shown != Hidden) {
            EXPECT_EQ(item->IsWindowEnabled(), s.shown == Active);
        }
        // Checked in both directions: a row that names a field kind must be an edit control, and a
        // row that names none must not be.
        const bool edit = TestView::KindOf(*item) == ControlKind::Edit;
        EXPECT_EQ(edit, s.field != NotAField);
        // Also expected false for controls that are not edit fields.
        EXPECT_EQ(TestView::IsReadOnly(*item), s.field == ReadOnly);
    }

    // The labels and frames without an id of their own are shown and enabled.
    std::vector<std::string> texts;
    // The filter keeps only static labels and group boxes that are both visible and enabled, so
    // one in the wrong state is reported as not found.
    for (const TestView::Control& c : TestView::Controls(dialog)) {
        if (c.id == ui::IDC_STATIC && (c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox) &&
            c.visible && c.enabled)
            texts.push_back(c.text);
    }
    // "Size:" stands for the label of the point size, since those of the shadow and outline rows
    // have ids of their own and are filtered out. Further texts in the dialog are not an error.
    for (const char* text : {"Name:", "Size:", "Bold", "Italic", "( * ) Palette:", "Font Preview:",
                             "( * ) Output File:", "Preview:", "Font", "Properties", "Generation",
                             "WDL", "A4 Format"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

} // namespace
