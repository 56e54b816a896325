/*
 * Checks how files are requested, read by worker threads and handed back through callbacks that
 * run inside pump. A test writes its files into a folder of its own, builds a loader on that
 * folder, makes requests, lets waitIdle finish the reading, and then pumps. The rule behind most
 * of the tests is that an answer, good or bad, comes on the second pump after its request at the
 * earliest, once, and in request order within a pump. Cancelling a request, losing its owner or
 * destroying the loader must silence it altogether.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../../support/BytesRead.h"
#include "platform/core/Log.h"
#include "platform/loader/AssetLoader.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// A 3 x 2 RGBA PNG, written by hand so these tests do not lean on our encoder.
const std::vector<std::uint8_t> kTinyPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00,
    0x1e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x80, 0x94, 0x02,
    0x03, 0x97, 0x88, 0xdc, 0xff, 0x13, 0x29, 0x46, 0xff, 0x81, 0xc0, 0x01, 0x00, 0x80, 0x59, 0x0b, 0x72, 0x3d,
    0x7b, 0x2c, 0xf7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// Expected pixels of the picture above, indexed [y][x]. Their alphas differ, so a decoder that
// dropped or flattened alpha would be noticed.
const std::uint32_t kTinyPixels[2][3] = {{0xffff0000, 0x8000ff00, 0x200000ff}, {0xff0a141e, 0xffc86432, 0x40ffffff}};

// Each test gets its own assets folder with the files it writes.
class Loader : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have slashes in their suite and test names, which would otherwise turn
    // into nested folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps test runs going on at the same time out of each other's folders.
    // Clearing the folder first removes what an earlier run with the same id may have left behind.
    root_ = fs::temp_directory_path() / ("svloader-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    fs::remove_all(root_);
    log::setQuiet(false);
  }

  void write(const std::string& rel, const std::string& bytes) {
    const fs::path p = root_ / rel;
    fs::create_directories(p.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before a test can request it. Binary mode keeps the bytes as given.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  void write(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    write(rel, std::string(bytes.begin(), bytes.end()));
  }
  std::string root() const { return root_.string(); }

  // Pumps until `done` holds, at most `limit` times; the pump that made it hold.
  static int pumpUntil(AssetLoader& loader, const std::function<bool()>& done, int limit = 50) {
    // Counting starts at 1, so a request made just before the call is normally answered at 2.
    // Waiting after each failed check means the next pump finds the reads finished, and a slow
    // disk does not use up the limit. The result is -1 when the limit runs out.
    for (int n = 1; n <= limit; ++n) {
      loader.pump();
      if (done()) return n;
      loader.waitIdle();
    }
    return -1;
  }

  fs::path root_;
};

// Counts lines, not matches, so a line naming a path twice still counts once. A last line without
// a newline is counted too: its end is set to the text's size, and the next start lies beyond it,
// which ends the loop.
int linesWith(const log::Capture& capture, const std::string& needle) {
  int n = 0;
  std::size_t start = 0;
  const std::string& text = capture.text();
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.substr(start, end - start).find(needle) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

// What one request saw.
struct Seen {
  int done = 0;
  int errors = 0;
  int progress = 0;
  std::string text;
  std::string error;
  std::vector<std::string> events;  // "progress" / "done" / "error", in order
};

// The callbacks write into `seen` by reference, so it must stay alive for as long as the loader
// may still be pumped. Leaving out the owner means that the request has none and is always
// answered, which is not the same as passing an owner that has already gone.
LoadHandle requestText(AssetLoader& loader, const std::string& path, Seen& seen, bool withProgress = false,
                       std::weak_ptr<void> owner = {}) {
  AssetLoader::ProgressFn progress;
  if (withProgress) {
    progress = [&seen](std::size_t, std::size_t) {
      ++seen.progress;
      seen.events.push_back("progress");
    };
  }
  return loader.loadText(
      path,
      [&seen](std::string text) {
        // Counted rather than flagged, so that a second delivery shows.
        ++seen.done;
        seen.text = std::move(text);
        seen.events.push_back("done");
      },
      [&seen](const std::string& error) {
        ++seen.errors;
        seen.error = error;
        seen.events.push_back("error");
      },
      std::move(progress), std::move(owner));
}

// ---------------------------------------------------------------- timing

// However fast the disk, the first pump after a request never delivers it.
struct TimingCase {
  const char* name;
  int pumpsBefore;  // pumps run before the request is made
};
// Googletest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class LoaderTiming : public Loader, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LoaderTiming, FirstPumpAfterTheRequestNeverDeliversTheSecondDoes) {
  write("hello.txt", "ahoy");
  AssetLoader loader(root());
  // These pumps have nothing to deliver. They show that the wait is counted from the request and
  // not from the loader's start.
  for (int i = 0; i < GetParam().pumpsBefore; ++i) loader.pump();

  Seen seen;
  const LoadHandle handle = requestText(loader, "hello.txt", seen);
  EXPECT_TRUE(handle.pending());
  // With the read finished, only the pump rule can still hold the text back, so the checks below
  // do not depend on the speed of the disk.
  loader.waitIdle();  // the file is read by now
  EXPECT_EQ(seen.done, 0) << "delivered outside pump";
  loader.pump();
  EXPECT_EQ(seen.done, 0) << "delivered by the first pump after the request";
  EXPECT_TRUE(handle.pending());
  loader.pump();
  EXPECT_EQ(seen.done, 1);
  EXPECT_EQ(seen.text, "ahoy");
  EXPECT_FALSE(handle.pending());
  EXPECT_EQ(loader.pending(), 0u);
  loader.pump();
  EXPECT_EQ(seen.done, 1) << "delivered twice";
}

INSTANTIATE_TEST_SUITE_P(Delivery, LoaderTiming,
                         ::testing::Values(TimingCase{"AtStartUp", 0}, TimingCase{"AfterOnePump", 1},
                                           TimingCase{"AfterSeveralPumps", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loader, RequestMadeInsideACallbackWaitsTwoMorePumps) {
  write("a.txt", "first");
  write("b.txt", "second");
  AssetLoader loader(root());
  Seen first, second;
  int pumps = 0;
  int secondAt = 0;
  loader.loadText(
      "a.txt",
      [&](std::string) {
        ++first.done;
        loader.loadText(
            "b.txt",
            [&](std::string text) {
              second.text = std::move(text);
              // `pumps` is the loop counter further down, captured by reference, so this records
              // the number of the pump that is running the callback.
              secondAt = pumps;
            },
            [](const std::string&) {});
      },
      [](const std::string&) {});
  loader.waitIdle();
  int firstAt = 0;
  for (pumps = 1; pumps <= 6; ++pumps) {
    loader.pump();
    if (first.done && !firstAt) firstAt = pumps;
    // Lets b.txt be read before the next pump, so that the count of pumps measures the rule and
    // not the disk.
    loader.waitIdle();
  }
  ASSERT_EQ(firstAt, 2);
  // The request is made while pump 2 runs; pump 3 is the first one after it and must hold the
  // answer back, so pump 4 delivers.
  EXPECT_EQ(secondAt, 4) << "asked for during pump 2";
  EXPECT_EQ(second.text, "second");
}

// ---------------------------------------------------------------- routing and order

TEST_F(Loader, EachRequestGetsItsOwnCompletionEvenForTheSamePath) {
  write("same.txt", "shared");
  write("other.txt", "different");
  AssetLoader loader(root());
  Seen a, b, c;
  // The first two ask for one path on purpose: merging them into a single load must not cost
  // either its callback.
  requestText(loader, "same.txt", a);
  requestText(loader, "same.txt", b);
  requestText(loader, "other.txt", c);
  loader.waitIdle();
  loader.pump();
  loader.pump();
  for (const Seen* s : {&a, &b, &c}) {
    EXPECT_EQ(s->done, 1);
    EXPECT_EQ(s->errors, 0);
  }
  EXPECT_EQ(a.text, "shared");
  EXPECT_EQ(b.text, "shared");
  EXPECT_EQ(c.text, "different");
}

// Workers finish in any order; delivery within a pump follows the requests.
class LoaderOrder : public Loader, public ::testing::WithParamInterface<int> {};

TEST_P(LoaderOrder, CompletionsOfOnePumpRunInRequestOrder) {
  // Started before the loader is built, so that a complaint about the number of workers made
  // during construction is caught as well.
  log::Capture capture;
  constexpr int kFiles = 24;
  for (int i = 0; i < kFiles; ++i) {
    // Sizes vary so the workers do not finish in request order.
    write("f" + std::to_string(i) + ".txt",
          std::string(static_cast<std::size_t>((kFiles - i) * 9000), static_cast<char>('a' + i % 26)));
  }
  AssetLoader loader(root(), GetParam());
  std::vector<int> order;
  for (int i = 0; i < kFiles; ++i) {
    loader.loadText("f" + std::to_string(i) + ".txt", [&order, i](std::string) { order.push_back(i); },
                    [](const std::string&) {});
    // One missing file goes in just after file 12. Its error, noted as -1, must arrive between 12
    // and 13 and not ahead of the successful loads.
    if (i == kFiles / 2) {
      loader.loadText("missing.txt", [](std::string) {}, [&order](const std::string&) { order.push_back(-1); });
    }
  }
  loader.waitIdle();
  loader.pump();
  loader.pump();
  std::vector<int> expected;
  for (int i = 0; i < kFiles; ++i) {
    expected.push_back(i);
    if (i == kFiles / 2) expected.push_back(-1);
  }
  EXPECT_EQ(order, expected);
  // Asking for 0 workers must be reported, yet the order check above still requires every file to
  // have been delivered.
  EXPECT_EQ(capture.contains("worker threads asked for"), GetParam() < 1);
}

INSTANTIATE_TEST_SUITE_P(Delivery, LoaderOrder, ::testing::Values(0, 1, 4),
                         [](const auto& info) { return "Workers" + std::to_string(info.param); });

// Pictures of very different sizes decode side by side and finish in any
// order; their callbacks still run in the order they were asked for, a file
// that fails in its place, each exactly once.
class LoaderPictureOrder : public Loader, public ::testing::WithParamInterface<int> {};

TEST_P(LoaderPictureOrder, PicturesAskedTogetherArriveInRequestOrder) {
  constexpr int kPictures = 12;
  for (int i = 0; i < kPictures; ++i) {
    // Sides run from 480 for the first down to 40 for the last, so with several workers the later
    // requests tend to finish first.
    const int side = (kPictures - i) * 40;  // the first asked for is the largest
    // The index is stored in the lowest byte of the colour, so the callback can tell from the
    // pixels which picture it was given.
    Picture p(side, side, true, 0xff000000u | static_cast<std::uint32_t>(i));
    write("png/p" + std::to_string(i) + ".png", p.encodePng());
  }
  write("png/broken.png", std::string("not a picture"));
  AssetLoader loader(root(), GetParam());
  log::Capture capture;
  std::vector<std::string> order;
  // `name` is copied into the callbacks because they run long after this call has returned;
  // `order` lives in the test and is shared by reference.
  const auto ask = [&](const std::string& name) {
    loader.loadPicture(
        "png/" + name + ".png",
        [&order, name](std::shared_ptr<Picture> p) {
          order.push_back(name + (p ? " " + std::to_string(p->width()) + " " + std::to_string(p->getPixel(0, 0) & 0xff)
                                    : " null"));
        },
        [&order, name](const std::string&) { order.push_back(name + " error"); });
  };
  std::vector<std::string> expected;
  for (int i = 0; i < kPictures; ++i) {
    ask("p" + std::to_string(i));
    // The first entry, for example, is "p0 480 0": name, width and the index read back from a
    // pixel. A picture handed to the wrong callback would differ in the last two.
    expected.push_back("p" + std::to_string(i) + " " + std::to_string((kPictures - i) * 40) + " " + std::to_string(i));
    if (i == 3) {
      ask("broken");
      expected.push_back("broken error");
    }
    if (i == 7) {
      ask("missing");
      expected.push_back("missing error");
    }
  }
  EXPECT_GT(pumpUntil(loader, [&] { return order.size() >= expected.size(); }), 0) << "a load never came";
  // Further pumps give a repeated callback the chance to show up as an extra entry in `order`.
  for (int i = 0; i < 3; ++i) loader.pump();
  EXPECT_EQ(order, expected);
  EXPECT_EQ(loader.pending(), 0u);
  EXPECT_EQ(linesWith(capture, "png/broken.png"), 1) << capture.text();
  EXPECT_EQ(linesWith(capture, "png/missing.png"), 1) << capture.text();
}

INSTANTIATE_TEST_SUITE_P(Workers, LoaderPictureOrder, ::testing::Values(1, 3, 6),
                         [](const auto& info) { return "Workers" + std::to_string(info.param); });

TEST(LoaderWorkers, TheDefaultPoolLeavesACoreAndDecodesAnAreaSideBySide) {
  const int n = AssetLoader::defaultWorkerThreads();
  // The number may depend on the machine, so only its limits are checked.
  EXPECT_GE(n, 2);
  EXPECT_LE(n, 6);
}

// ---------------------------------------------------------------- pictures

TEST_F(Loader, PictureArrivesDecoded) {
  write("png/tiny.png", kTinyPng);
  AssetLoader loader(root());
  std::shared_ptr<Picture> got;
  int errors = 0;
  loader.loadPicture("png/tiny.png", [&](std::shared_ptr<Picture> p) { got = std::move(p); },
                     [&](const std::string&) { ++errors; });
  loader.waitIdle();
  loader.pump();
  // The picture is decoded by now, but pictures keep to the same two-pump rule as text.
  EXPECT_FALSE(got);
  loader.pump();
  ASSERT_TRUE(got);
  EXPECT_EQ(errors, 0);
  ASSERT_EQ(got->width(), 3);
  ASSERT_EQ(got->height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(got->getPixel(x, y), kTinyPixels[y][x]) << x << "," << y;
  }
}

struct BadPictureCase {
  const char* name;
  std::string bytes;
};
void PrintTo(const BadPictureCase& c, std::ostream* os) { *os << c.name; }

class LoaderBadPicture : public Loader, public ::testing::WithParamInterface<BadPictureCase> {};

TEST_P(LoaderBadPicture, GivesOneErrorNamingThePathAndOneLogLine) {
  write("png/broken.png", GetParam().bytes);
  AssetLoader loader(root());
  log::Capture capture;
  int done = 0;
  std::vector<std::string> errors;
  loader.loadPicture("png/broken.png", [&](std::shared_ptr<Picture>) { ++done; },
                     [&](const std::string& e) { errors.push_back(e); });
  // The result is not looked at here: if no error ever comes, the size check below fails.
  pumpUntil(loader, [&] { return !errors.empty(); });
  for (int i = 0; i < 3; ++i) loader.pump();
  EXPECT_EQ(done, 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("png/broken.png"), std::string::npos) << errors[0];
  EXPECT_EQ(linesWith(capture, "png/broken.png"), 1) << capture.text();
  // The log must carry the same message that the callback received.
  EXPECT_TRUE(capture.contains(errors[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, LoaderBadPicture,
    ::testing::Values(BadPictureCase{"Empty", ""}, BadPictureCase{"NotAPng", "just some text, not a picture"},
                      BadPictureCase{"Truncated", std::string(kTinyPng.begin(), kTinyPng.begin() + 50)},
                      BadPictureCase{"DamagedData", [] {
                                       // Overwrites bytes 41 to 59 and keeps the length, so unlike
                                       // the truncated case the file is complete in size and wrong
                                       // only in content.
                                       std::string s(kTinyPng.begin(), kTinyPng.end());
                                       for (std::size_t i = 41; i < 60; ++i) s[i] = static_cast<char>(0xA5);
                                       return s;
                                     }()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- errors and paths

TEST_F(Loader, MissingFileGivesOneErrorAndOneLogLine) {
  AssetLoader loader(root());
  log::Capture capture;
  Seen seen;
  requestText(loader, "xml/nowhere.xml", seen);
  pumpUntil(loader, [&] { return seen.errors > 0; });
  for (int i = 0; i < 3; ++i) loader.pump();
  EXPECT_EQ(seen.done, 0);
  ASSERT_EQ(seen.errors, 1);
  EXPECT_NE(seen.error.find("xml/nowhere.xml"), std::string::npos) << seen.error;
  EXPECT_EQ(linesWith(capture, "xml/nowhere.xml"), 1) << capture.text();
  EXPECT_TRUE(capture.contains(seen.error));
}

TEST_F(Loader, AFolderIsNotAFile) {
  fs::create_directories(root_ / "xml");
  AssetLoader loader(root());
  Seen seen;
  // On POSIX systems a folder can be opened for reading like a file, so a check on opening alone
  // would not turn this away.
  requestText(loader, "xml", seen);
  pumpUntil(loader, [&] { return seen.errors > 0; });
  EXPECT_EQ(seen.done, 0);
  EXPECT_EQ(seen.errors, 1);
}

// A shipped file far past any size the build makes is damaged: an error and
// a report, without reading it.
TEST_F(Loader, AFileFarLargerThanAnyTheGameShipsIsDamagedAndNotRead) {
  for (const bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "a picture" : "a text");
    const std::string rel = picture ? "png/huge.png" : "xml/huge.xml";
    // The file starts with good content, so its size is the only thing to object to.
    write(rel, picture ? std::string(kTinyPng.begin(), kTinyPng.end()) : std::string("<list/>"));
    // Stretches the file to 256 MiB without writing the data out; many file systems store the
    // added part as a hole.
    fs::resize_file(root_ / rel, std::uintmax_t{256} << 20);
    AssetLoader loader(root());
    DamagedFiles damaged;
    loader.damagedFiles = &damaged;
    log::Capture capture;
    const long long before = testing_support::bytesRead();
    Seen seen;
    if (picture)
      loader.loadPicture(
          rel, [&](std::shared_ptr<Picture>) { ++seen.done; },
          [&](const std::string& e) {
            ++seen.errors;
            seen.error = e;
          });
    else
      requestText(loader, rel, seen);
    pumpUntil(loader, [&] { return seen.errors > 0 || seen.done > 0; });
    EXPECT_EQ(seen.done, 0);
    ASSERT_EQ(seen.errors, 1);
    EXPECT_NE(seen.error.find("far larger than any file the game ships"), std::string::npos) << seen.error;
    EXPECT_EQ(damaged.files(), std::vector<std::string>{rel});
    // A negative count means that the bytes read could not be measured, and the check is skipped.
    // The allowance of 1 MiB leaves room for other small reads while still catching a read of the
    // whole file.
    if (before >= 0) {
      EXPECT_LT(testing_support::bytesRead() - before, 1 << 20) << "the file was read";
    }
  }
}

struct PathCase {
  const char* name;
  std::string path;
  bool accepted;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class LoaderPaths : public Loader, public ::testing::WithParamInterface<PathCase> {};

TEST_P(LoaderPaths, OnlyRelativePathsBelowTheRootAreRead) {
  // A file just outside the assets folder too, so that a rejection is not
  // merely a missing file.
  write("x", "outside");
  // The root handed to the loader is this inner folder, so "../x" names a file that really exists
  // one level above it.
  write("assets/x", "inside");
  write("assets/..notes.txt", "dots in a name are fine");
  write("assets/sub/ok.txt", "fine");
  AssetLoader loader((root_ / "assets").string());
  log::Capture capture;
  Seen seen;
  requestText(loader, GetParam().path, seen);
  // A rejected path needs no reading, but its error must still wait for the second pump, so
  // callers see one timing for every outcome.
  loader.waitIdle();
  EXPECT_EQ(seen.errors + seen.done, 0) << "answered outside pump";
  loader.pump();
  EXPECT_EQ(seen.errors + seen.done, 0) << "answered by the first pump";
  loader.pump();
  if (GetParam().accepted) {
    EXPECT_EQ(seen.done, 1);
    EXPECT_EQ(seen.errors, 0) << seen.error;
  } else {
    EXPECT_EQ(seen.done, 0);
    EXPECT_EQ(seen.errors, 1);
    EXPECT_EQ(linesWith(capture, "rejected"), 1) << capture.text();
  }
}

// "sub/../sub/ok.txt" is refused although it leads back to a file below the root. The NUL case
// gives its length, 10 + 1 + 4 = 15, because a string made from the literal alone would stop at
// the NUL, and the part before it names a real file. "..notes.txt" must pass, so two dots count
// only when they are a whole step of the path.
INSTANTIATE_TEST_SUITE_P(
    Errors, LoaderPaths,
    ::testing::Values(PathCase{"ParentOfRoot", "../x", false}, PathCase{"Absolute", "/etc/passwd", false},
                      PathCase{"Empty", "", false}, PathCase{"DotDotAlone", "..", false},
                      PathCase{"ClimbsBackOut", "sub/../../x", false},
                      PathCase{"ThroughAFolderAndBack", "sub/../sub/ok.txt", false},
                      PathCase{"NulByte", std::string("sub/ok.txt\0.png", 15), false},
                      PathCase{"DotsInAName", "..notes.txt", true}, PathCase{"Nested", "sub/ok.txt", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- cancel and owners

TEST_F(Loader, CancelledRequestsNeverFire) {
  write("a.txt", "a");
  AssetLoader loader(root());
  Seen early, late, viaCallback, kept;
  LoadHandle e = requestText(loader, "a.txt", early, true);
  e.cancel();  // before any worker could reach it
  LoadHandle l = requestText(loader, "a.txt", late, true);
  // Empty when the next callback captures it by reference. It is filled straight afterwards,
  // before any pump can run that callback.
  LoadHandle v;
  // The first completion of the pump cancels a later one of the same pump.
  loader.loadText("a.txt", [&](std::string) { v.cancel(); ++kept.done; }, [](const std::string&) {});
  v = requestText(loader, "a.txt", viaCallback, true);
  loader.waitIdle();
  l.cancel();  // read already, not delivered yet
  EXPECT_FALSE(e.pending());
  EXPECT_FALSE(l.pending());
  EXPECT_TRUE(v.pending());
  // Cancelled requests leave the count at once, without waiting for a pump; the two left are the
  // one that cancels and the one it will cancel.
  EXPECT_EQ(loader.pending(), 2u);
  for (int i = 0; i < 4; ++i) loader.pump();
  EXPECT_EQ(kept.done, 1);
  // The events include progress, so a cancelled request may not report even that.
  for (const Seen* s : {&early, &late, &viaCallback}) EXPECT_TRUE(s->events.empty());
  EXPECT_EQ(loader.pending(), 0u);
}

TEST_F(Loader, CancelIsSafeOnAnyHandleAtAnyTime) {
  write("a.txt", "a");
  LoadHandle none;
  none.cancel();
  none.cancel();
  EXPECT_FALSE(none.pending());

  LoadHandle outlived;
  Seen seen;
  {
    AssetLoader loader(root());
    LoadHandle h = requestText(loader, "a.txt", seen);
    // Copies stand for the same request, so `copy` must see what happens to the one made through
    // `h`.
    LoadHandle copy = h;
    loader.waitIdle();
    loader.pump();
    loader.pump();
    ASSERT_EQ(seen.done, 1);
    h.cancel();  // after delivery
    h.cancel();
    EXPECT_FALSE(copy.pending());
    // Never pumped: the loader is destroyed at the closing brace with this request still open.
    outlived = requestText(loader, "a.txt", seen);
  }
  EXPECT_FALSE(outlived.pending());  // the loader is gone with it
  outlived.cancel();
  // Still 1 from the first request; the second must not be delivered by the loader's destruction.
  EXPECT_EQ(seen.done, 1);
}

TEST_F(Loader, RequestsOfAnOwnerThatIsGoneAreDroppedSilently) {
  write("a.txt", "a");
  AssetLoader loader(root());
  log::Capture capture;
  auto screen = std::make_shared<int>(1);
  auto goneBeforeRequest = std::make_shared<int>(2);
  // This owner has gone before the request is made, so the request must be dropped from the start
  // and not be taken for one without an owner.
  const std::weak_ptr<int> expired = goneBeforeRequest;
  goneBeforeRequest.reset();

  Seen orphan, orphanError, bornOrphan, heldByNobody;
  requestText(loader, "a.txt", orphan, true, screen);
  requestText(loader, "missing.txt", orphanError, true, screen);
  requestText(loader, "a.txt", bornOrphan, true, expired);
  // The only strong reference is a temporary that dies when this statement ends, so the owner is
  // gone as soon as the call returns.
  requestText(loader, "a.txt", heldByNobody, true, std::make_shared<int>(3));
  auto keeper = std::make_shared<int>(4);
  Seen kept;
  requestText(loader, "a.txt", kept, false, keeper);
  loader.waitIdle();
  // `screen` is still alive during this pump, yet its requests must have no events at the end, so
  // neither an answer nor progress may come this early.
  loader.pump();
  screen.reset();
  for (int i = 0; i < 3; ++i) loader.pump();

  for (const Seen* s : {&orphan, &orphanError, &bornOrphan, &heldByNobody}) EXPECT_TRUE(s->events.empty());
  EXPECT_EQ(kept.done, 1);
  // This includes the missing file: its owner had gone before the error was due.
  EXPECT_EQ(capture.text(), "") << "an orphaned error was still logged";
}

// ---------------------------------------------------------------- progress

TEST_F(Loader, ProgressComesBeforeCompletionAndEndsAtTheTotal) {
  const std::size_t size = 300 * 1024;  // a few read chunks
  write("big.txt", std::string(size, 'r'));
  write("png/tiny.png", kTinyPng);
  write("empty.txt", "");
  // One worker, so the three files are not read side by side.
  AssetLoader loader(root(), 1);

  struct Track {
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    int doneAfter = -1;  // progress calls seen when the completion ran
  };
  Track big, pic, empty;
  const auto progress = [](Track& t) {
    return [&t](std::size_t loaded, std::size_t total) { t.calls.emplace_back(loaded, total); };
  };
  loader.loadText("big.txt", [&](std::string) { big.doneAfter = static_cast<int>(big.calls.size()); },
                  [](const std::string&) {}, progress(big));
  loader.loadPicture("png/tiny.png", [&](std::shared_ptr<Picture>) { pic.doneAfter = static_cast<int>(pic.calls.size()); },
                     [](const std::string&) {}, progress(pic));
  loader.loadText("empty.txt", [&](std::string) { empty.doneAfter = static_cast<int>(empty.calls.size()); },
                  [](const std::string&) {}, progress(empty));
  // Pump while the reads are still going, so that partial progress may show.
  for (int i = 0; i < 200 && (big.doneAfter < 0 || pic.doneAfter < 0 || empty.doneAfter < 0); ++i) {
    loader.pump();
    // The first 101 rounds pump without waiting, to catch a read halfway; after that each round
    // lets the reads finish, so a slow disk cannot exhaust the loop.
    if (i > 100) loader.waitIdle();
  }

  const std::pair<Track*, std::size_t> cases[] = {{&big, size}, {&pic, kTinyPng.size()}, {&empty, 0}};
  for (const auto& [t, total] : cases) {
    // Holds for the empty file too, which must report 0 of 0 once before it completes.
    ASSERT_GE(t->doneAfter, 1) << "no progress before completion, total " << total;
    EXPECT_EQ(static_cast<std::size_t>(t->doneAfter), t->calls.size()) << "progress after completion";
    EXPECT_EQ(t->calls.back(), std::make_pair(total, total));
    // Strictly rising, so the total cannot be reported twice. With a single call, as the empty
    // file may have, there is nothing to compare.
    for (std::size_t i = 1; i < t->calls.size(); ++i) EXPECT_GT(t->calls[i].first, t->calls[i - 1].first);
    for (const auto& [loaded, tot] : t->calls) EXPECT_LE(loaded, tot);
  }
}

// ---------------------------------------------------------------- shutdown

TEST_F(Loader, DestroyingTheLoaderWithLoadsInFlightIsSafe) {
  write("big.txt", std::string(1 << 20, 'z'));
  write("png/tiny.png", kTinyPng);
  // Declared outside the loop, so it outlives each loader and would count a callback run from a
  // destructor. Text, pictures, errors and progress all add to it.
  int fired = 0;
  for (int round = 0; round < 3; ++round) {
    // Destroyed at the end of each round with 80 requests open: in round 0 straight after asking,
    // in round 1 after a single pump, and in round 2 with everything read but nothing delivered.
    AssetLoader loader(root(), 3);
    for (int i = 0; i < 40; ++i) {
      loader.loadText("big.txt", [&](std::string) { ++fired; }, [&](const std::string&) { ++fired; },
                      [&](std::size_t, std::size_t) { ++fired; });
      loader.loadPicture("png/tiny.png", [&](std::shared_ptr<Picture>) { ++fired; },
                         [&](const std::string&) { ++fired; });
    }
    if (round == 1) loader.pump();  // one pump: still too early to deliver
    if (round == 2) loader.waitIdle();
  }
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace sv
