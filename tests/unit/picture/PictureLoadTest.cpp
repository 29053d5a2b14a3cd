// Loading a picture file into a picture holder: the format by extension, the
// file read in full, the header read, and the current graphic replaced only
// when all of that worked.
#include "WorkingFolder.h"

#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "tests/support/HeldFile.h"
#include "tests/support/JpegWriter.h"

#include <gtest/gtest.h>

#include <jerror.h>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

namespace {

using namespace quenlark::testing;

using vcl::EFOpenError;
using vcl::EInvalidGraphic;
using vcl::EJPEG;
using vcl::TPicture;

// Only the size is given, so the encoder's other settings keep their defaults. The sizes tell the
// pictures apart: 5 by 7 is the one the holder starts with, 33 by 18 the usual one to load.
std::string Baseline(int width, int height)
{
    return EncodeJpeg({.width = width, .height = height});
}

std::string Progressive(int width, int height)
{
    return EncodeJpeg({.width = width, .height = height, .progressive = true});
}

// Takes the number from libjpeg's own jerror.h names, so no case spells out a bare number. A code
// of 7 would give "JPEG error #7".
std::string JpegError(int messageCode)
{
    return "JPEG error #" + std::to_string(messageCode);
}

// Holds a write lock on a file the way another program saving it would.
std::shared_ptr<void> HoldForWriting(const std::string& path)
{
    // The shared_ptr<void> still destroys a HeldFile properly, because make_shared remembers the
    // real type. The caller has to keep the pointer until the load is over.
    auto held = std::make_shared<HeldFile>(path, F_WRLCK);
    // Without the lock the file would load and the case would fail for the wrong reason, so the
    // test stops here instead.
    if (!held->Locked()) throw std::runtime_error("cannot lock " + path);
    return held;
}

// One row of the table below. The fields are filled by position, so a failing case has to write 0,
// 0, false before it reaches its error.
struct LoadCase {
    const char* name;
    std::string fileName;
    // Puts whatever the case needs into the working folder; what it returns
    // is kept alive during the load.
    std::function<std::shared_ptr<void>()> prepare;
    // Expected on success.
    int width = 0;
    int height = 0;
    bool empty = false;
    // Expected on failure: the exact message ("<cwd>" stands for the working
    // folder) and the error class.
    std::string error = {};
    // Null marks a case that has to load; the test body picks its branch by this field alone.
    const std::type_info* errorType = nullptr;
};

// Returns the writing as a step to run later. The cases are built before a test has its working
// folder, so nothing may touch the disk yet; name and bytes are copied into the lambda because the
// arguments are gone by then.
std::function<std::shared_ptr<void>()> File(const std::string& name, const std::string& bytes)
{
    return [=] {
        WriteFile(name, bytes);
        return std::shared_ptr<void>();
    };
}

// For cases whose file must not exist. The working folder is fresh for each test, so there is
// nothing to remove.
std::function<std::shared_ptr<void>()> Nothing()
{
    return [] { return std::shared_ptr<void>(); };
}

// Changes the first match only and returns a text without a match as it is. That lets JPEG
// messages, which have no "<cwd>", go through the same comparison as the open errors.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class PictureLoad : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override
    {
        // Gives the holder a graphic to lose, so a failed load can be seen to keep it.
        WriteFile("old.jpg", Baseline(5, 7));
        picture.LoadFromFile("old.jpg");
        // Set after the first load, so that load is not counted and a case starts from zero
        // changes.
        picture.OnChange = [this] { ++changes; };
    }

    // Declared before the picture and built before SetUp runs, so relative file names already land
    // in the temporary folder.
    WorkingFolder folder;
    TPicture picture;
    int changes = 0;
};

TEST_P(PictureLoad, ReplacesTheGraphicOnlyWhenTheWholeLoadSucceeds)
{
    const LoadCase& c = GetParam();
    // Held to the end of the test. For the locked file, dropping it here would release the lock
    // before the load.
    const std::shared_ptr<void> keepAlive = c.prepare();
    // This pointer is compared and never followed, because a successful load replaces the graphic
    // it points to.
    const vcl::TGraphic* old = picture.Graphic();

    if (c.errorType == nullptr) {
        ASSERT_NO_THROW(picture.LoadFromFile(c.fileName));
        ASSERT_NE(picture.Graphic(), nullptr);
        EXPECT_NE(picture.Graphic(), old);
        EXPECT_EQ(picture.Graphic()->Width(), c.width);
        EXPECT_EQ(picture.Graphic()->Height(), c.height);
        EXPECT_EQ(picture.Graphic()->Empty(), c.empty);
        EXPECT_EQ(changes, 1);
        return;
    }
    try {
        picture.LoadFromFile(c.fileName);
        // Records the failure and goes on, so the checks on the kept graphic still run.
        ADD_FAILURE() << "no error";
    } catch (const vcl::Exception& e) {
        EXPECT_EQ(e.Message(), Replace(c.error, "<cwd>", folder.Path()));
        // The catch accepts the whole vcl::Exception family; typeid compares the exact class, so a
        // base or derived class of the expected one fails.
        EXPECT_EQ(typeid(e), *c.errorType) << typeid(e).name();
    }
    // The same object, still 5 by 7, and no change announced: a failed load leaves no trace in the
    // holder.
    EXPECT_EQ(picture.Graphic(), old);
    EXPECT_EQ(picture.Graphic()->Width(), 5);
    EXPECT_EQ(picture.Graphic()->Height(), 7);
    EXPECT_EQ(changes, 0);
}

// Must stay above the table, which copies it while the cases are built. Neither side is a multiple
// of JPEG's 8-pixel block (33 is 4 * 8 + 1, 18 is 2 * 8 + 2).
const std::string kFace = Baseline(33, 18);

// The damaged files show how far a load reads. A file cut where the first scan's data would begin
// still gives 33 by 18, so the header is enough. The 65500 by 65500 header sits on the small
// picture's data; decoding it at three bytes a pixel would take about 12.9 GB. 65500 is libjpeg's
// largest side, so 65535 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureLoad,
    ::testing::Values(
        LoadCase{"baseline_444", "add_down.jpg", File("add_down.jpg", kFace), 33, 18},
        LoadCase{"baseline_420", "find_down.jpg",
                 File("find_down.jpg",
                      EncodeJpeg({.width = 33, .height = 18, .model = ColourModel::Colour420})),
                 33, 18},
        LoadCase{"progressive", "send_normal.jpg", File("send_normal.jpg", Progressive(36, 36)), 36, 36},
        LoadCase{"grayscale", "gray.jpg",
                 File("gray.jpg", EncodeJpeg({.width = 20, .height = 10, .model = ColourModel::Grayscale})),
                 20, 10},
        LoadCase{"upper_case_extension", "FACE.JPG", File("FACE.JPG", kFace), 33, 18},
        LoadCase{"mixed_case_long_extension", "face.Jpeg", File("face.Jpeg", kFace), 33, 18},
        LoadCase{"only_the_last_dot_counts", "face.png.jpg", File("face.png.jpg", kFace), 33, 18},
        LoadCase{"zero_length_is_an_empty_picture", "empty.jpg", File("empty.jpg", ""), 0, 0, true},
        LoadCase{"cut_after_the_header_still_loads", "cut.jpg",
                 File("cut.jpg", kFace.substr(0, EndOfFirstScanHeader(kFace))), 33, 18},
        LoadCase{"huge_header_still_loads", "huge.jpg",
                 File("huge.jpg", WithFrameSize(kFace, 65500, 65500)), 65500, 65500},
        LoadCase{"not_a_jpeg", "text.jpg", File("text.jpg", "Not a picture\r\n"), 0, 0, false,
                 JpegError(JERR_NO_SOI), &typeid(EJPEG)},
        LoadCase{"only_the_start_marker", "soi.jpg", File("soi.jpg", "\xFF\xD8"), 0, 0, false,
                 JpegError(JERR_NO_IMAGE), &typeid(EJPEG)},
        LoadCase{"cut_inside_the_header", "short.jpg", File("short.jpg", kFace.substr(0, 100)), 0, 0,
                 false, JpegError(JERR_NO_IMAGE), &typeid(EJPEG)},
        LoadCase{"size_beyond_what_libjpeg_accepts", "toobig.jpg",
                 File("toobig.jpg", WithFrameSize(kFace, 65535, 65535)), 0, 0, false,
                 JpegError(JERR_IMAGE_TOO_BIG), &typeid(EJPEG)},
        LoadCase{"missing_file", "missing.jpg", Nothing(), 0, 0, false,
                 "Cannot open file \"<cwd>/missing.jpg\". No such file or directory",
                 &typeid(EFOpenError)},
        LoadCase{"missing_file_in_subfolder", "faces/missing.jpg", Nothing(), 0, 0, false,
                 "Cannot open file \"<cwd>/faces/missing.jpg\". No such file or directory",
                 &typeid(EFOpenError)},
        LoadCase{"folder", "folder.jpg",
                 [] {
                     ::mkdir("folder.jpg", 0755);
                     return std::shared_ptr<void>();
                 },
                 0, 0, false, "Cannot open file \"<cwd>/folder.jpg\". Is a directory",
                 &typeid(EFOpenError)},
        LoadCase{"held_for_writing_by_another", "busy.jpg",
                 [] {
                     // The same kind of picture loads in other cases, so the lock is the one thing
                     // that can make this load fail.
                     WriteFile("busy.jpg", Baseline(33, 18));
                     // The expected message is the system's text for EAGAIN: the load gives up at
                     // once instead of waiting for the lock.
                     return HoldForWriting("busy.jpg");
                 },
                 0, 0, false, "Cannot open file \"<cwd>/busy.jpg\". Resource temporarily unavailable",
                 &typeid(EFOpenError)},
        // The extension decides before the file is opened: none of these exist.
        LoadCase{"other_extension", "face.png", Nothing(), 0, 0, false,
                 "Unknown picture file extension (.png)", &typeid(EInvalidGraphic)},
        LoadCase{"other_extension_after_jpg", "face.jpg.png", Nothing(), 0, 0, false,
                 "Unknown picture file extension (.png)", &typeid(EInvalidGraphic)},
        LoadCase{"no_dot", "face", Nothing(), 0, 0, false, "Unknown picture file extension (.)",
                 &typeid(EInvalidGraphic)},
        LoadCase{"trailing_dot", "face.", Nothing(), 0, 0, false, "Unknown picture file extension (.)",
                 &typeid(EInvalidGraphic)},
        LoadCase{"dot_only_in_the_folder_name", "faces.jpg/face", Nothing(), 0, 0, false,
                 "Unknown picture file extension (.)", &typeid(EInvalidGraphic)}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// No OnChange handler is set here, so the load also has to work with nobody to tell.
TEST(PictureLoadFresh, TheFirstLoadGivesAHolderItsGraphic)
{
    WorkingFolder folder;
    WriteFile("face.jpg", Baseline(33, 18));
    TPicture picture;
    // A new holder has no graphic at all, which differs from holding an empty one as after a
    // zero-length file.
    EXPECT_EQ(picture.Graphic(), nullptr);
    picture.LoadFromFile("face.jpg");
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->Width(), 33);
}

// The two files share a name but not a size, so a picture remembered by name would show up as 33
// by 18 instead of 40 by 25.
TEST(PictureLoadFresh, AFileReplacedOnDiskIsReadAnewAtTheNextLoad)
{
    WorkingFolder folder;
    TPicture picture;
    WriteFile("add_down.jpg", Baseline(33, 18));
    picture.LoadFromFile("add_down.jpg");
    WriteFile("add_down.jpg", Progressive(40, 25));
    picture.LoadFromFile("add_down.jpg");
    EXPECT_EQ(picture.Graphic()->Width(), 40);
    EXPECT_EQ(picture.Graphic()->Height(), 25);
}

// Relative names are reported with the working folder in front; a path that is already absolute
// must not get it a second time.
TEST(PictureLoadFresh, AnAbsolutePathIsReportedAsGiven)
{
    WorkingFolder folder;
    TPicture picture;
    const std::string path = folder.Path() + "/absent/face.jpg";
    try {
        picture.LoadFromFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + path + "\". No such file or directory");
    }
}

}  // namespace
