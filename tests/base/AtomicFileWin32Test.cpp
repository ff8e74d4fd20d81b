// The Windows counterparts of the file tests: read-only files, reserved device names and
// named pipes take the places of permission bits, devices and FIFOs, and the file index
// that of the inode.
#include "base/AtomicFile.h"
#include "base/FileIdentity.h"
#include "base/Paths.h"
#include "base/RegularFile.h"
#include "base/Utf16.h"
#include "base/Win32Files.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <windows.h>

namespace {

std::filesystem::path Native(const std::string& path)
{
    return std::filesystem::path(Utf8ToUtf16(path));
}

} // namespace

// A file is replaced whole, larger or smaller, under a name with blanks and letters
// beyond ASCII, and no temporary stays beside it.
TEST(AtomicFileWin32, ReplacesAndLeavesNoTemporary)
{
    ScratchDir dir;
    const std::string folder = dir.Path("Grüße ä ß");
    ASSERT_TRUE(std::filesystem::create_directory(Native(folder)));
    const std::string path = folder + "\\Schrift ß.bmp";
    ASSERT_TRUE(ReplaceFileContents(path, std::string(5000, 'a')).Ok());
    ASSERT_TRUE(ReplaceFileContents(path, "short").Ok());
    Result<std::string> read = ReadRegularFile(path, 1 << 20);
    ASSERT_TRUE(read.Ok()) << read.Reason();
    EXPECT_EQ(*read, "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Native(folder)),
                            std::filesystem::directory_iterator()), 1);
}

// A failure leaves the earlier file and no temporary: a missing folder, a directory in the
// file's place, a read-only file (refused before anything is made, as an open for writing
// refuses it).
TEST(AtomicFileWin32, FailuresLeaveTheEarlierFileAndNoTemporary)
{
    ScratchDir dir;
    const Status missing = ReplaceFileContents(dir.Path("missing\\out.bin"), "data");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().errorNumber, ENOENT);
    EXPECT_EQ(missing.Error().step, FileStep::Open);
    EXPECT_TRUE(dir.Entries().empty());

    std::filesystem::create_directory(dir.Path("adir"));
    EXPECT_FALSE(ReplaceFileContents(dir.Path("adir"), "data").Ok());

    const std::string locked = dir.Path("locked.ini");
    WriteBytes(locked, "earlier");
    ASSERT_TRUE(::SetFileAttributesW(Utf8ToUtf16(locked).c_str(), FILE_ATTRIBUTE_READONLY));
    const Status refused = ReplaceFileContents(locked, "new");
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().errorNumber, EACCES);
    ::SetFileAttributesW(Utf8ToUtf16(locked).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(locked), "earlier");
    EXPECT_EQ(dir.Entries().size(), 2u);

    {
        AtomicFile abandoned(dir.Path("abandoned.bin"));
        ASSERT_TRUE(abandoned.Open().Ok());
        ASSERT_TRUE(abandoned.Write("never committed").Ok());
    }
    EXPECT_EQ(dir.Entries().size(), 2u);
}

// A reserved device name is written in place, never replaced: nothing of that name is
// made; a pipe that nobody serves fails at once instead of waiting.
TEST(AtomicFileWin32, DevicesAreWrittenInPlaceAndPipesNeverWait)
{
    ScratchDir dir;
    for (const std::string& device : {std::string("NUL"), dir.Path("nul.txt"), dir.Path("NUL")}) {
        SCOPED_TRACE(device);
        EXPECT_TRUE(ReplaceFileContents(device, "discarded").Ok());
    }
    EXPECT_TRUE(dir.Entries().empty());

    const auto start = std::chrono::steady_clock::now();
    const Status unserved = ReplaceFileContents("\\\\.\\pipe\\letterkiln-nobody-serves-this", "x");
    EXPECT_FALSE(unserved.Ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// A reader never blocks: a reserved device name, a console, a named pipe (served, but
// never written) and a directory are refused before anything is read.
TEST(RegularFileWin32, ReadsOnlyRegularFiles)
{
    ScratchDir dir;
    const std::wstring pipeName = L"\\\\.\\pipe\\letterkiln-served-never-written";
    const HANDLE server = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND,
                                             PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    std::filesystem::create_directory(dir.Path("adir"));
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& path : {std::string("NUL"), std::string("CON"), dir.Path("com1.raw"),
                                    dir.Path("aux"), Utf16ToUtf8(pipeName)}) {
        SCOPED_TRACE(path);
        const Result<std::string> read = ReadRegularFile(path, 1 << 20);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.Reason(), "Not a regular file");
    }
    const Result<std::string> directory = ReadRegularFile(dir.Path("adir"), 1 << 20);
    ASSERT_FALSE(directory.Ok());
    EXPECT_EQ(directory.Error().errorNumber, EISDIR);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ::CloseHandle(server);
}

// Spellings of one file name the same file, letter case and both separators included,
// whether it exists yet or not; other files, devices and directories do not.
TEST(FileIdentityWin32, TwoSpellingsOfOneFileAreOneFile)
{
    ScratchDir dir;
    WriteBytes(dir.Path("a"), "bytes");
    std::filesystem::create_hard_link(Native(dir.Path("a")), Native(dir.Path("hard")));
    std::filesystem::create_directory(Native(dir.Path("sub")));
    struct Case {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {dir.Path("a"), dir.Dir() + "\\.\\a", true},
        {dir.Path("a"), dir.Dir() + "/A", true},
        {dir.Path("a"), dir.Dir() + "\\sub\\..\\a", true},
        {dir.Path("a"), dir.Path("hard"), true},
        {dir.Path("new"), dir.Dir() + "\\NEW", true},
        {dir.Path("new"), dir.Dir() + "/sub/../new", true},
        {dir.Path("a"), dir.Path("b"), false},
        {dir.Path("new"), dir.Path("sub\\new"), false},
        {dir.Path("sub"), dir.Dir() + "\\sub", false},
        {"NUL", "NUL", false},
        {dir.Path("con.txt"), dir.Path("con.txt"), false},
        {"", "", false},
        {dir.Path("missing\\x"), dir.Path("missing\\x"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameSameFile(c.first, c.second), c.same) << c.first << " / " << c.second;
}

// What is a device and what a file: a file reached through \\.\ or \\?\ is a file; the
// reserved names (with the superscript and zero forms), pipes and volumes are devices.
TEST(Win32Files, DevicesAreOnlyWhatIsADevice)
{
    const struct {
        const char* path;
        bool device;
    } cases[] = {
        {"\\\\.\\C:\\dir\\pal.raw", false}, {"//./C:/dir/pal.raw", false},
        {"\\\\?\\C:\\dir\\pal.raw", false}, {"\\\\.\\UNC\\server\\share\\a.bmp", false},
        {"\\\\?\\Volume{0123}\\a.bmp", false}, {"C:\\dir\\sheet.bmp", false},
        {"COM10", false}, {"console.bmp", false},
        {"\\\\.\\pipe\\name", true}, {"\\\\.\\COM1", true}, {"\\\\.\\C:", true},
        {"NUL", true}, {"dir\\nul.txt", true}, {"Com0.bmp", true}, {"LPT9", true},
        {"COM\xC2\xB9.bmp", true}, {"lpt\xC2\xB3", true}, {"CON .txt", true}, {"conout$", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesDevice(c.path), c.device) << c.path;
}

// The names of outputs Windows cannot make, each with the words that say why; the names
// it can make pass, devices named on purpose (a pipe) too.
TEST(Win32Files, NamesWindowsCannotMakeAreRefusedWithTheReason)
{
    const std::string longName(256, 'n');
    const struct {
        std::string path;
        const char* words;  // nullptr: no refusal
    } cases[] = {
        {"sheet.bmp", nullptr}, {"C:\\dir\\sheet.bmp", nullptr}, {"C:sheet.bmp", nullptr},
        {"\\\\?\\C:\\dir\\sheet.bmp", nullptr}, {"\\\\.\\pipe\\sheet", nullptr},
        {"..\\sheet.bmp", nullptr}, {"dir. \\sheet.bmp", nullptr}, {std::string(255, 'n'), nullptr},
        {"a.bmp.", "ends in a dot"}, {"a.bmp ", "ends in a blank"}, {"a.bmp. .", "ends in a dot"},
        {"COM1", "is a device"}, {"lpt1.bmp", "is a device"}, {"\\\\.\\COM1", "is a device"},
        {"dir\\con.bmp", "is a device"}, {"COM\xC2\xB2.txt", "is a device"},
        {"x.bmp:stream", "names a stream"}, {"x.bmp::$DATA", "names a stream"},
        {"C:\\a:b\\x.bmp", "names a stream"}, {"a?.bmp", "holds \"?\""}, {"a*.bmp", "holds \"*\""},
        {"a|b.bmp", "holds \"|\""}, {"a\"b.bmp", "holds \"\"\""}, {"a<b.bmp", "holds \"<\""},
        {"a\x01.bmp", "control character \\x01"}, {"d?\\a.bmp", "holds \"?\""},
        {longName, "is too long"},
    };
    for (const auto& c : cases) {
        const std::optional<Refusal> refused = CheckFileName(c.path);
        if (!c.words) {
            EXPECT_FALSE(refused) << c.path << ": " << refused->message;
            continue;
        }
        ASSERT_TRUE(refused) << c.path;
        EXPECT_NE(refused->message.find(c.words), std::string::npos) << refused->message;
    }
    EXPECT_TRUE(CheckFolderNames("out\\x. "));
    EXPECT_TRUE(CheckFolderNames("aux\\sheets"));
    EXPECT_FALSE(CheckFolderNames("..\\out\\.\\sheets"));
    EXPECT_FALSE(CheckFolderNames("C:"));
}

// Names that are one file as Windows opens them are one file before either exists: the
// full path drops trailing dots and blanks. A link is the file it names.
TEST(FileIdentityWin32, TrailingDotsAndBlanksAndDevicePathsNameTheSameFile)
{
    ScratchDir dir;
    WriteBytes(dir.Path("old.bmp"), "bytes");
    const std::string devicePath = "\\\\.\\" + dir.Path("old.bmp");
    EXPECT_TRUE(NameSameFile(dir.Path("new.bmp"), dir.Path("new.bmp.")));
    EXPECT_TRUE(NameSameFile(dir.Path("new.bmp"), dir.Path("NEW.bmp. .")));
    EXPECT_TRUE(NameSameFile(dir.Path("old.bmp"), devicePath));
    EXPECT_TRUE(NameSameFile(dir.Path("new.bmp"), "\\\\.\\" + dir.Path("new.bmp")));
    EXPECT_FALSE(NameSameFile(dir.Path("old.bmp"), dir.Path("new.bmp")));
}

// A path beyond MAX_PATH is written, read and compared like any other.
TEST(AtomicFileWin32, PathsBeyondMaxPathWork)
{
    ScratchDir dir;
    const std::string deep = dir.Path(std::string(120, 'd')) + "\\" + std::string(120, 'e');
    ASSERT_TRUE(MakeDirectory(dir.Path(std::string(120, 'd'))).Ok());
    ASSERT_TRUE(MakeDirectory(deep).Ok());
    const std::string path = deep + "\\" + std::string(40, 'f') + ".bin";
    ASSERT_GT(path.size(), 260u);
    ASSERT_TRUE(ReplaceFileContents(path, "long").Ok());
    Result<std::string> read = ReadRegularFile(path, 1 << 20);
    ASSERT_TRUE(read.Ok()) << read.Reason();
    EXPECT_EQ(*read, "long");
    EXPECT_TRUE(NameSameFile(path, deep + "\\.\\" + std::string(40, 'f') + ".bin"));
    EXPECT_EQ(KindOf(deep), PathKind::Directory);
}
