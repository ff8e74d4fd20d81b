#pragma once
// Names of the Qt properties the framework sets on its widgets.

namespace ui {

// The control id from the template (int).
inline constexpr char kControlIdProperty[] = "letterkiln_id";
// The control's kind from the template (int, a ControlKind).
inline constexpr char kControlKindProperty[] = "letterkiln_kind";
// The window text of a button that shows an icon instead (QString); absent otherwise.
inline constexpr char kIconButtonTextProperty[] = "letterkiln_text";
// The CWnd attached to the widget (void*).
inline constexpr char kWndProperty[] = "letterkiln_wnd";

} // namespace ui
