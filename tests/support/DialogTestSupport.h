#pragma once
// Helpers of the dialog tests that need no toolkit, so that one test text builds on every
// back end: a scripted desktop whose failures fail the test, a resource table registered
// for one scope, and a dialog run without a modal loop.

#include "support/ScriptedDesktop.h"
#include "ui/CDialog.h"
#include "ui/ResourceTable.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

// A scripted desktop that reports script failures as test failures.
class TestDesktop : public ui::ScriptedDesktop {
public:
    TestDesktop() : ScriptedDesktop([](const std::string& m) { ADD_FAILURE() << m; }) {}
};

// Registers a table for one scope and gives the one it replaced back at the end.
class ScopedResources {
public:
    explicit ScopedResources(const ui::ResourceTable& table) : m_previous(ui::RegisterResources(table)) {}
    ~ScopedResources() { ui::RegisterResources(m_previous); }
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

private:
    ui::ResourceTable m_previous;
};

// Creates the dialog's window, runs OnInitDialog and shows it, as a modal run does
// before it waits.
inline void Open(ui::CDialog& dialog)
{
    ASSERT_TRUE(dialog.BeginModal());
    dialog.ShowModal();
    ui::TestDriver::ProcessEvents();
}

// A test of one open dialog of type Dialog, answered by a scripted desktop.
template <class Dialog>
class DialogFixture : public testing::Test {
protected:
    void SetUp() override { Open(dialog); }
    TestDesktop desktop;
    Dialog dialog;
};

} // namespace uitest
