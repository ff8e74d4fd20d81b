/*
 * Includes the system headers in their wide-character form and without the min and max macros,
 * copies chosen constants into typed values in win32, then removes the macros. The order carries
 * the whole scheme: an initializer has to stand after the includes and before the #undef of its
 * macro, because afterwards the name no longer means the system's value. A further clashing
 * constant therefore needs a copy here as well as an #undef below. Function names such as
 * MessageBox are only undefined, and callers use the W functions directly.
 */
#pragma once
// The Win32 headers for the back end. windows.h defines as macros many names that the
// framework and the drawing services use for constants and functions of their own; they are
// undefined here, so that after this header (included last) every such name means the
// program's own. The system's window styles, whose values differ from the templates' style
// bits, are kept under names of their own in win32::; the other constants have the system's
// values, which the back end checks.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <cstdint>

namespace win32 {

// Style bits are held as unsigned 32-bit values, the width of a window's style word, so masks and
// combinations involve no sign.
constexpr std::uint32_t kWsDisabled = WS_DISABLED;
// Shares its bit, 0x00010000, with WS_MAXIMIZEBOX, just as WS_GROUP shares 0x00020000 with
// WS_MINIMIZEBOX. Which meaning applies depends on whether the window is a control or has a
// caption, so a test of the bit alone cannot tell them apart.
constexpr std::uint32_t kWsTabstop = WS_TABSTOP;
constexpr std::uint32_t kWsGroup = WS_GROUP;
constexpr std::uint32_t kWsBorder = WS_BORDER;
// Two bits, 0x00C00000, that include WS_BORDER's 0x00800000. A test for a caption has to compare
// the masked value with the whole constant, or a plain border passes as a caption.
constexpr std::uint32_t kWsCaption = WS_CAPTION;
constexpr std::uint32_t kWsSysmenu = WS_SYSMENU;
constexpr std::uint32_t kWsMinimizebox = WS_MINIMIZEBOX;
constexpr std::uint32_t kWsMaximizebox = WS_MAXIMIZEBOX;
// Belongs to the extended style word and must not be combined with the ordinary styles around it.
constexpr std::uint32_t kWsExAppwindow = WS_EX_APPWINDOW;
// The low 16 bits of a style belong to the window's class. This value, 0x80, is the same number as
// ES_AUTOHSCROLL, so it means a modal frame only on a dialog.
constexpr std::uint32_t kDsModalframe = DS_MODALFRAME;
// A button kind stored as a number in the low bits, not a flag of its own: other kinds also have
// bit 0 set, so mask out the kind before comparing.
constexpr std::uint32_t kBsDefpushbutton = BS_DEFPUSHBUTTON;
constexpr std::uint32_t kBsLeft = BS_LEFT;
constexpr std::uint32_t kEsReadonly = ES_READONLY;
constexpr std::uint32_t kEsAutohscroll = ES_AUTOHSCROLL;
constexpr std::uint32_t kSsSunken = SS_SUNKEN;
constexpr std::uint32_t kSsNotify = SS_NOTIFY;
// Centre is 1 and right is 2 in the static control's type field. They are alternatives: combined
// they give 3, which is the icon type.
constexpr std::uint32_t kSsCenter = SS_CENTER;
constexpr std::uint32_t kSsRight = SS_RIGHT;
// UpDownWindow::Step tests this copy because the macro is gone by then; UDS_HORZ is not undefined
// and keeps its system name.
constexpr std::uint32_t kUdsWrap = UDS_WRAP;

// The system's values of the constants that the framework defines with the same values.
constexpr long long kAnsiCharsetValue = ANSI_CHARSET;
// From here on the type is long long, which holds both the signed and the unsigned 32-bit macros
// unchanged, so a comparison does not depend on the macro's own type.
constexpr long long kAntialiasedQualityValue = ANTIALIASED_QUALITY;
constexpr long long kArabicCharsetValue = ARABIC_CHARSET;
constexpr long long kBalticCharsetValue = BALTIC_CHARSET;
// Check states are the numbers 0, 1 and 2, not flags; a nonzero test would also accept the
// indeterminate state.
constexpr long long kBstCheckedValue = BST_CHECKED;
constexpr long long kBstIndeterminateValue = BST_INDETERMINATE;
constexpr long long kBstUncheckedValue = BST_UNCHECKED;
constexpr long long kCfFixedpitchonlyValue = CF_FIXEDPITCHONLY;
constexpr long long kCfForcefontexistValue = CF_FORCEFONTEXIST;
constexpr long long kCfScreenfontsValue = CF_SCREENFONTS;
constexpr long long kChinesebig5CharsetValue = CHINESEBIG5_CHARSET;
constexpr long long kCleartypeNaturalQualityValue = CLEARTYPE_NATURAL_QUALITY;
constexpr long long kCleartypeQualityValue = CLEARTYPE_QUALITY;
// This is 1, while ANSI_CHARSET is 0: a zeroed font description asks for the ANSI set, not the
// default one.
constexpr long long kDefaultCharsetValue = DEFAULT_CHARSET;
constexpr long long kDefaultPitchValue = DEFAULT_PITCH;
constexpr long long kDefaultQualityValue = DEFAULT_QUALITY;
constexpr long long kDraftQualityValue = DRAFT_QUALITY;
constexpr long long kEasteuropeCharsetValue = EASTEUROPE_CHARSET;
// Disabling both arrows is 3, one bit for each arrow, and enabling both is 0.
constexpr long long kEsbDisableBothValue = ESB_DISABLE_BOTH;
constexpr long long kEsbEnableBothValue = ESB_ENABLE_BOTH;
// The family fills the high four bits of a byte whose low bits hold the pitch: swiss 0x20 with
// variable pitch 2 gives 0x22.
constexpr long long kFfDecorativeValue = FF_DECORATIVE;
constexpr long long kFfDontcareValue = FF_DONTCARE;
constexpr long long kFfModernValue = FF_MODERN;
constexpr long long kFfRomanValue = FF_ROMAN;
constexpr long long kFfScriptValue = FF_SCRIPT;
constexpr long long kFfSwissValue = FF_SWISS;
constexpr long long kFixedPitchValue = FIXED_PITCH;
constexpr long long kFwBoldValue = FW_BOLD;
constexpr long long kFwDontcareValue = FW_DONTCARE;
constexpr long long kFwHeavyValue = FW_HEAVY;
constexpr long long kFwLightValue = FW_LIGHT;
constexpr long long kFwMediumValue = FW_MEDIUM;
constexpr long long kFwNormalValue = FW_NORMAL;
constexpr long long kFwSemiboldValue = FW_SEMIBOLD;
constexpr long long kFwThinValue = FW_THIN;
constexpr long long kGb2312CharsetValue = GB2312_CHARSET;
constexpr long long kGreekCharsetValue = GREEK_CHARSET;
constexpr long long kHangulCharsetValue = HANGUL_CHARSET;
constexpr long long kHebrewCharsetValue = HEBREW_CHARSET;
// These numbers serve both as button ids and as message box answers. Win32Desktop::MessageBox
// compares the system's answer with the framework's IDYES, which works only while the two agree.
constexpr long long kIdcancelValue = IDCANCEL;
constexpr long long kIdnoValue = IDNO;
constexpr long long kIdokValue = IDOK;
constexpr long long kIdyesValue = IDYES;
// The length counts the terminating zero, leaving 31 characters for a face name. The system's font
// structures were declared with the macro before its removal, so they keep their size.
constexpr long long kLfFacesizeValue = LF_FACESIZE;
// Zero, so it cannot be tested as a bit; the first button is the default when no other default is
// set.
constexpr long long kMbDefbutton1Value = MB_DEFBUTTON1;
constexpr long long kMbDefbutton2Value = MB_DEFBUTTON2;
// The same value as MB_ICONWARNING, so the two names cannot be told apart in a type word.
constexpr long long kMbIconexclamationValue = MB_ICONEXCLAMATION;
constexpr long long kMbIconwarningValue = MB_ICONWARNING;
constexpr long long kMbOkValue = MB_OK;
constexpr long long kMbYesnoValue = MB_YESNO;
constexpr long long kMfGrayedValue = MF_GRAYED;
constexpr long long kMfSeparatorValue = MF_SEPARATOR;
// Zero as well: a text item is recognised by the absence of the other item types.
constexpr long long kMfStringValue = MF_STRING;
constexpr long long kNonantialiasedQualityValue = NONANTIALIASED_QUALITY;
constexpr long long kOemCharsetValue = OEM_CHARSET;
// GetOpenFileName hands the request's flags to the system without translation, so a differing
// value would switch on another option.
constexpr long long kOfnFilemustexistValue = OFN_FILEMUSTEXIST;
constexpr long long kOfnHidereadonlyValue = OFN_HIDEREADONLY;
constexpr long long kOfnLongnamesValue = OFN_LONGNAMES;
constexpr long long kOfnNochangedirValue = OFN_NOCHANGEDIR;
constexpr long long kOfnOverwritepromptValue = OFN_OVERWRITEPROMPT;
constexpr long long kProofQualityValue = PROOF_QUALITY;
constexpr long long kRussianCharsetValue = RUSSIAN_CHARSET;
// The vertical and horizontal names share numbers: bottom and right are 7, line up and line left
// are 0. That is why the viewer's scroll bar can handle both directions with the vertical names
// alone, and why one switch cannot list both names of a pair.
constexpr long long kSbBottomValue = SB_BOTTOM;
constexpr long long kSbEndscrollValue = SB_ENDSCROLL;
constexpr long long kSbLeftValue = SB_LEFT;
constexpr long long kSbLinedownValue = SB_LINEDOWN;
constexpr long long kSbLineleftValue = SB_LINELEFT;
constexpr long long kSbLinerightValue = SB_LINERIGHT;
constexpr long long kSbLineupValue = SB_LINEUP;
constexpr long long kSbPagedownValue = SB_PAGEDOWN;
constexpr long long kSbPageleftValue = SB_PAGELEFT;
constexpr long long kSbPagerightValue = SB_PAGERIGHT;
constexpr long long kSbPageupValue = SB_PAGEUP;
constexpr long long kSbRightValue = SB_RIGHT;
constexpr long long kSbThumbpositionValue = SB_THUMBPOSITION;
constexpr long long kSbThumbtrackValue = SB_THUMBTRACK;
constexpr long long kSbTopValue = SB_TOP;
// Windows uses the low four bits of a system command internally, so a received command is masked
// with 0xFFF0 before it is compared with these.
constexpr long long kScCloseValue = SC_CLOSE;
constexpr long long kScMaximizeValue = SC_MAXIMIZE;
constexpr long long kScMinimizeValue = SC_MINIMIZE;
constexpr long long kScMoveValue = SC_MOVE;
constexpr long long kScRestoreValue = SC_RESTORE;
constexpr long long kScSizeValue = SC_SIZE;
constexpr long long kShiftjisCharsetValue = SHIFTJIS_CHARSET;
constexpr long long kSizeMaximizedValue = SIZE_MAXIMIZED;
constexpr long long kSizeMinimizedValue = SIZE_MINIMIZED;
constexpr long long kSizeRestoredValue = SIZE_RESTORED;
// An index to ask the system with, not a width in pixels.
constexpr long long kSmCxfullscreenValue = SM_CXFULLSCREEN;
constexpr long long kSmCxiconValue = SM_CXICON;
constexpr long long kSmCyfullscreenValue = SM_CYFULLSCREEN;
constexpr long long kSmCyiconValue = SM_CYICON;
// Show commands are numbers from one list, so they cannot be combined.
constexpr long long kSwHideValue = SW_HIDE;
constexpr long long kSwMinimizeValue = SW_MINIMIZE;
constexpr long long kSwRestoreValue = SW_RESTORE;
constexpr long long kSwShowValue = SW_SHOW;
constexpr long long kSwShowmaximizedValue = SW_SHOWMAXIMIZED;
constexpr long long kSwShowminimizedValue = SW_SHOWMINIMIZED;
constexpr long long kSwShownormalValue = SW_SHOWNORMAL;
constexpr long long kSymbolCharsetValue = SYMBOL_CHARSET;
constexpr long long kThaiCharsetValue = THAI_CHARSET;
constexpr long long kTurkishCharsetValue = TURKISH_CHARSET;
constexpr long long kVariablePitchValue = VARIABLE_PITCH;
// Past this point the macros are removed, and an initializer using one of them would no longer
// read the system's value.
constexpr long long kVietnameseCharsetValue = VIETNAMESE_CHARSET;

} // namespace win32

#undef ANSI_CHARSET
#undef ANTIALIASED_QUALITY
#undef ARABIC_CHARSET
#undef AppendMenu
#undef BALTIC_CHARSET
#undef BST_CHECKED
#undef BST_INDETERMINATE
#undef BST_UNCHECKED
#undef BS_DEFPUSHBUTTON
#undef BS_LEFT
#undef CF_FIXEDPITCHONLY
#undef CF_FORCEFONTEXIST
#undef CF_SCREENFONTS
#undef CHINESEBIG5_CHARSET
#undef CLEARTYPE_NATURAL_QUALITY
#undef CLEARTYPE_QUALITY
#undef ChooseFont
#undef DEFAULT_CHARSET
#undef DEFAULT_PITCH
#undef DEFAULT_QUALITY
#undef DRAFT_QUALITY
#undef DS_MODALFRAME
#undef EASTEUROPE_CHARSET
#undef ESB_DISABLE_BOTH
#undef ESB_ENABLE_BOTH
#undef ES_AUTOHSCROLL
#undef ES_READONLY
#undef FF_DECORATIVE
#undef FF_DONTCARE
#undef FF_MODERN
#undef FF_ROMAN
#undef FF_SCRIPT
#undef FF_SWISS
#undef FIXED_PITCH
#undef FW_BOLD
#undef FW_DONTCARE
#undef FW_HEAVY
#undef FW_LIGHT
#undef FW_MEDIUM
#undef FW_NORMAL
#undef FW_SEMIBOLD
#undef FW_THIN
#undef GB2312_CHARSET
#undef GREEK_CHARSET
#undef GetBValue
#undef GetCharWidth
#undef GetGValue
#undef GetOpenFileName
#undef GetRValue
#undef GetTextMetrics
#undef GetWindowText
#undef HANGUL_CHARSET
#undef HEBREW_CHARSET
#undef IDCANCEL
#undef IDNO
#undef IDOK
#undef IDYES
#undef LF_FACESIZE
#undef LoadIcon
#undef MB_DEFBUTTON1
#undef MB_DEFBUTTON2
#undef MB_ICONEXCLAMATION
#undef MB_ICONWARNING
#undef MB_OK
#undef MB_YESNO
#undef MF_GRAYED
#undef MF_SEPARATOR
#undef MF_STRING
#undef MessageBox
#undef NONANTIALIASED_QUALITY
#undef OEM_CHARSET
#undef OFN_FILEMUSTEXIST
#undef OFN_HIDEREADONLY
#undef OFN_LONGNAMES
#undef OFN_NOCHANGEDIR
#undef OFN_OVERWRITEPROMPT
#undef PROOF_QUALITY
#undef RGB
#undef RUSSIAN_CHARSET
#undef SB_BOTTOM
#undef SB_ENDSCROLL
#undef SB_LEFT
#undef SB_LINEDOWN
#undef SB_LINELEFT
#undef SB_LINERIGHT
#undef SB_LINEUP
#undef SB_PAGEDOWN
#undef SB_PAGELEFT
#undef SB_PAGERIGHT
#undef SB_PAGEUP
#undef SB_RIGHT
#undef SB_THUMBPOSITION
#undef SB_THUMBTRACK
#undef SB_TOP
#undef SC_CLOSE
#undef SC_MAXIMIZE
#undef SC_MINIMIZE
#undef SC_MOVE
#undef SC_RESTORE
#undef SC_SIZE
#undef SHIFTJIS_CHARSET
#undef SIZE_MAXIMIZED
#undef SIZE_MINIMIZED
#undef SIZE_RESTORED
#undef SM_CXFULLSCREEN
#undef SM_CXICON
#undef SM_CYFULLSCREEN
#undef SM_CYICON
#undef SS_CENTER
#undef SS_NOTIFY
#undef SS_RIGHT
#undef SS_SUNKEN
#undef SW_HIDE
#undef SW_MINIMIZE
#undef SW_RESTORE
#undef SW_SHOW
#undef SW_SHOWMAXIMIZED
#undef SW_SHOWMINIMIZED
#undef SW_SHOWNORMAL
#undef SYMBOL_CHARSET
#undef SetWindowText
#undef THAI_CHARSET
#undef TURKISH_CHARSET
#undef UDS_WRAP
#undef VARIABLE_PITCH
#undef VIETNAMESE_CHARSET
#undef WS_BORDER
#undef WS_CAPTION
#undef WS_DISABLED
#undef WS_EX_APPWINDOW
#undef WS_GROUP
#undef WS_MAXIMIZEBOX
#undef WS_MINIMIZEBOX
#undef WS_SYSMENU
#undef WS_TABSTOP
