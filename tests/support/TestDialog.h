#pragma once
// The framework suites' small dialog, the same on every back end: an edit, a check box, a
// radio group of two, a number edit with its up-down (1 to 20), a default button, and an
// About item appended to the system menu. Its caption is UTF-8 beyond ASCII.

#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/MessageMap.h"

#include <cstdint>
#include <string>

namespace uitest {

class TestDialog : public ui::CDialog {
public:
    enum : int {
        kName = 301, kShadow = 302, kRadioA = 303, kRadioB = 304, kSize = 305, kSizeSpin = 306,
        kGo = 307, kAbout = 0x0010,
    };
    static const ui::DialogTemplate kTemplate;

    explicit TestDialog(ui::CWnd* parent = nullptr);

    std::string m_name;
    std::int32_t m_size = 12;
    std::int32_t m_shadow = 2;  // the check box's third state
    ui::CSpinButtonCtrl m_spin;
    int m_go = 0;
    int m_shadowClicks = 0;

    void DoDataExchange(ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnGo() { ++m_go; }
    void OnShadow() { ++m_shadowClicks; }

    DECLARE_MESSAGE_MAP()
};

} // namespace uitest
