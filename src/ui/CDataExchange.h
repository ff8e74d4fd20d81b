#pragma once
// Data exchange between a dialog's controls and its members. DoDataExchange calls the
// DDX_ functions in exchange order; UpdateData(false) writes members into controls,
// UpdateData(true) reads controls into members. A field that fails to read shows
// "Please enter an integer.", puts the focus on the field with its text selected and stops
// the exchange: every later DDX_ call of that run does nothing.

#include "ui/FrameworkTypes.h"

#include <cstdint>
#include <string>

namespace gdi {
class CodePage;
}

namespace ui {

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate);

    // True: controls to members.
    const bool m_bSaveAndValidate;
    CWnd* const m_pDlgWnd;

    bool Failed() const { return m_failed; }
    // The control of id, remembered as the one a failure puts the focus on.
    CWnd* PrepareCtrl(int id);
    // Ends the exchange at the last prepared control.
    void Fail();

private:
    CWnd* m_lastControl = nullptr;
    bool m_failed = false;
};

// Attaches control to the dialog's control of id, once; later calls do nothing.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value);
// Text held as bytes of a single-byte code page (a font's character set): the field shows
// them as Unicode, and what is typed comes back in that page, a character the page lacks
// becoming '?'. A field that still shows the member keeps the member's bytes.
void DDX_Text(CDataExchange* pDX, int id, std::string& value, const gdi::CodePage& codePage);
// Loading: a value outside 0-2 becomes 0 and shows unchecked. Saving: 0, 1 or 2
// (indeterminate).
void DDX_Check(CDataExchange* pDX, int id, std::int32_t& value);

// The message of a field that does not hold an integer.
inline constexpr const char* kPleaseEnterInteger = "Please enter an integer.";

} // namespace ui
