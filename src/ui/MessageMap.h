#pragma once
// Handler tables. A class that handles messages writes DECLARE_MESSAGE_MAP() in its body
// and a table in its .cpp file:
//
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//         ON_WM_PAINT()
//         ON_BN_CLICKED(1000, &CMyDialog::OnChoose)
//         ON_EN_CHANGE(1047, &CMyDialog::OnSettingChanged)
//     END_MESSAGE_MAP()
//
// Dispatch walks the class's own table first, in table order, then its base class's.
// Handlers are member functions with the argument list of their message kind.

#include "ui/FrameworkTypes.h"

#include <span>
#include <variant>

namespace ui {

enum class MessageKind : std::uint8_t {
    None,
    Command,        // button click or menu command of an id (also sent by Enter / Escape)
    EditChange,     // text of an edit control changed
    Paint,
    Size,
    SysCommand,
    QueryDragIcon,
    LButtonUp,
    LButtonDblClk,
};

struct Message {
    MessageKind kind = MessageKind::None;
    int id = 0;             // control or command id of Command and EditChange
    UINT param = 0;         // size type, system command or mouse key flags
    int x = 0;              // width of Size; point of mouse messages
    int y = 0;
    LPARAM lParam = 0;
    HICON icon = nullptr;   // result of QueryDragIcon
};

// One handler of a class's table.
template <class T>
struct MessageEntry {
    using Plain = void (T::*)();
    using SizeHandler = void (T::*)(UINT type, int cx, int cy);
    using SysCommandHandler = void (T::*)(UINT id, LPARAM lParam);
    using MouseHandler = void (T::*)(UINT flags, CPoint point);
    using IconHandler = HICON (T::*)();

    constexpr MessageEntry() = default;
    constexpr MessageEntry(MessageKind k, int i, Plain fn) : kind(k), id(i), handler(fn) {}
    constexpr MessageEntry(MessageKind k, SizeHandler fn) : kind(k), handler(fn) {}
    constexpr MessageEntry(MessageKind k, SysCommandHandler fn) : kind(k), handler(fn) {}
    constexpr MessageEntry(MessageKind k, MouseHandler fn) : kind(k), handler(fn) {}
    constexpr MessageEntry(MessageKind k, IconHandler fn) : kind(k), handler(fn) {}

    MessageKind kind = MessageKind::None;
    int id = 0;
    std::variant<std::monostate, Plain, SizeHandler, SysCommandHandler, MouseHandler,
                 IconHandler>
        handler;
};

// Calls the first entry of the table that matches msg; false when none does.
template <class T>
bool DispatchMessageEntries(T& self, std::span<const MessageEntry<T>> entries, Message& msg)
{
    const bool byId = msg.kind == MessageKind::Command || msg.kind == MessageKind::EditChange;
    for (const MessageEntry<T>& e : entries) {
        if (e.kind != msg.kind || (byId && e.id != msg.id))
            continue;
        using E = MessageEntry<T>;
        if (auto* fn = std::get_if<typename E::Plain>(&e.handler))
            (self.**fn)();
        else if (auto* fn = std::get_if<typename E::SizeHandler>(&e.handler))
            (self.**fn)(msg.param, msg.x, msg.y);
        else if (auto* fn = std::get_if<typename E::SysCommandHandler>(&e.handler))
            (self.**fn)(msg.param, msg.lParam);
        else if (auto* fn = std::get_if<typename E::MouseHandler>(&e.handler))
            (self.**fn)(msg.param, CPoint{msg.x, msg.y});
        else if (auto* fn = std::get_if<typename E::IconHandler>(&e.handler))
            msg.icon = (self.**fn)();
        else
            continue;
        return true;
    }
    return false;
}

} // namespace ui

#define DECLARE_MESSAGE_MAP() \
protected: \
    bool OnMessage(::ui::Message& msg) override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    bool theClass::OnMessage(::ui::Message& msg) \
    { \
        using ThisClass = theClass; \
        using BaseClass = baseClass; \
        static const ::ui::MessageEntry<ThisClass> kMessageEntries[] = {

#define END_MESSAGE_MAP() \
            ::ui::MessageEntry<ThisClass>{} \
        }; \
        if (::ui::DispatchMessageEntries<ThisClass>( \
                *this, std::span<const ::ui::MessageEntry<ThisClass>>(kMessageEntries), msg)) \
            return true; \
        return BaseClass::OnMessage(msg); \
    }

#define ON_COMMAND(id, fn) \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::Command, (id), \
                                  static_cast<void (ThisClass::*)()>(fn)},
#define ON_BN_CLICKED(id, fn) ON_COMMAND(id, fn)
#define ON_STN_CLICKED(id, fn) ON_COMMAND(id, fn)
#define ON_EN_CHANGE(id, fn) \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::EditChange, (id), \
                                  static_cast<void (ThisClass::*)()>(fn)},
#define ON_WM_PAINT() \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::Paint, 0, \
                                  static_cast<void (ThisClass::*)()>(&ThisClass::OnPaint)},
#define ON_WM_SIZE() \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::Size, \
                                  static_cast<void (ThisClass::*)(::ui::UINT, int, int)>( \
                                      &ThisClass::OnSize)},
#define ON_WM_SYSCOMMAND() \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::SysCommand, \
                                  static_cast<void (ThisClass::*)(::ui::UINT, ::ui::LPARAM)>( \
                                      &ThisClass::OnSysCommand)},
#define ON_WM_QUERYDRAGICON() \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::QueryDragIcon, \
                                  static_cast<::ui::HICON (ThisClass::*)()>( \
                                      &ThisClass::OnQueryDragIcon)},
#define ON_WM_LBUTTONUP() \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::LButtonUp, \
                                  static_cast<void (ThisClass::*)(::ui::UINT, ::ui::CPoint)>( \
                                      &ThisClass::OnLButtonUp)},
#define ON_WM_LBUTTONDBLCLK() \
    ::ui::MessageEntry<ThisClass>{::ui::MessageKind::LButtonDblClk, \
                                  static_cast<void (ThisClass::*)(::ui::UINT, ::ui::CPoint)>( \
                                      &ThisClass::OnLButtonDblClk)},
