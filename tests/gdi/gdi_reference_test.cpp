// Our pages held against what GDI itself draws of the same metafiles.
#include <gmock/gmock.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/emf_header.h"
#include "platform/file.h"
#include "platform/metafile.h"
#include "tests/conversion_support/conversion.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

// A pixel of the device that a metafile was recorded for becomes several of the picture's, so that a shape that sits
// a fraction of a pixel off shows; a large frame gets fewer, so that it can be compared quickly.
constexpr double kMostPixelsPerDevicePixel = 8;
constexpr double kLongestSide = 2400;

struct DeleteContext {
    void operator()(HDC context) const { DeleteDC(context); }
};
struct DeleteBitmap {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using Context = std::unique_ptr<HDC__, DeleteContext>;
using Bitmap = std::unique_ptr<HBITMAP__, DeleteBitmap>;

// The metafile played onto white paper of this size, its frame stretched over the whole.
PagePicture playedByGdi(HENHMETAFILE metafile, int width, int height) {
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = width,
                                          .biHeight = -height,
                                          .biPlanes = 1,
                                          .biBitCount = 24,
                                          .biCompression = BI_RGB}};
    void* bits = nullptr;
    const Context context(CreateCompatibleDC(nullptr));
    const Bitmap bitmap(CreateDIBSection(context.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        ADD_FAILURE() << "no bitmap of " << width << " x " << height;
        return {};
    }
    const HGDIOBJ before = SelectObject(context.get(), bitmap.get());
    const RECT whole{0, 0, width, height};
    FillRect(context.get(), &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // GDI reports a record that it cannot play as a failure, and plays the others all the same.
    PlayEnhMetaFile(context.get(), metafile, &whole);
    GdiFlush();

    PagePicture picture{.width = width, .height = height};
    picture.samples.reserve(3 * std::size_t(width) * height);
    const std::size_t stride = (3 * std::size_t(width) + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const char*>(bits) + y * stride;
        for (int x = 0; x < width; ++x) picture.samples.append({row[3 * x + 2], row[3 * x + 1], row[3 * x]});
    }
    SelectObject(context.get(), before);
    return picture;
}

struct Pictures {
    PagePicture gdi, ours;
    int devicePixel;  // In pixels of the pictures, at least one.
};

// GDI's picture of the metafile and a reader's of our page of it, at the same size.
Pictures picturesOf(const std::filesystem::path& file) {
    const std::vector<std::byte> bytes =
        platform::readFile(platform::fromNativePath(file)).value_or(std::vector<std::byte>());
    const auto header = platform::parseEmfHeaderRecord(bytes);
    const platform::Metafile metafile = platform::metafileFromBytes(bytes);
    if (!header || header->lacksReferenceDevice() || !metafile) {
        ADD_FAILURE() << file << " is no metafile";
        return {};
    }
    const auto pixels = [](std::int32_t hundredthsOfMillimetre, std::int32_t pixels, std::int32_t millimetres) {
        return hundredthsOfMillimetre * double(pixels) / millimetres / 100;
    };
    const auto& [left, top, right, bottom] = header->frame;
    const double across = pixels(right - left, header->devicePixels.width, header->deviceMillimetres.width);
    const double down = pixels(bottom - top, header->devicePixels.height, header->deviceMillimetres.height);
    const double scale = std::min(kMostPixelsPerDevicePixel, kLongestSide / std::max(across, down));
    const int width = std::max(1, int(std::lround(across * scale))),
              height = std::max(1, int(std::lround(down * scale)));

    office::Description document = wordDocument({});
    document.calls = {office::Page{.file = file}};
    const Conversion made = convert(document);
    return {playedByGdi(metafile.get(), width, height), renderPageAt(made.pdf, width, height),
            std::max(1, int(std::lround(scale)))};
}

struct Difference {
    double mean, worst;  // Of the channels of all device pixels, and of the one that differs most; 0 to 255.
};

// Both pictures are averaged over each device pixel first: that a reader smooths edges and GDI does not counts for
// little, and a shape that sits a whole device pixel off counts in full.
Difference differenceOf(const Pictures& pictures) {
    const PagePicture &gdi = pictures.gdi, &ours = pictures.ours;
    if (gdi.width != ours.width || gdi.height != ours.height) {
        ADD_FAILURE() << "ours is " << ours.width << " x " << ours.height << ", GDI's " << gdi.width << " x "
                      << gdi.height;
        return {255, 255};
    }
    const int cell = pictures.devicePixel;
    const int across = (gdi.width + cell - 1) / cell, down = (gdi.height + cell - 1) / cell;
    std::vector<double> differences(3 * std::size_t(across) * down);
    std::vector<int> counts(std::size_t(across) * down);
    for (int y = 0; y < gdi.height; ++y) {
        for (int x = 0; x < gdi.width; ++x) {
            const std::size_t at = std::size_t(y / cell) * across + x / cell,
                              sample = 3 * (std::size_t(y) * gdi.width + x);
            ++counts[at];
            for (int channel = 0; channel < 3; ++channel) {
                differences[3 * at + channel] += static_cast<unsigned char>(gdi.samples[sample + channel]) -
                                                 static_cast<unsigned char>(ours.samples[sample + channel]);
            }
        }
    }
    double total = 0, worst = 0;
    for (std::size_t at = 0; at < counts.size(); ++at) {
        double most = 0;
        for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(differences[3 * at + channel]));
        total += most / counts[at];
        worst = std::max(worst, most / counts[at]);
    }
    return {total / counts.size(), worst};
}

// Leaves both pictures in the test's folder, to be looked at.
void keep(const Pictures& pictures, const std::string& name) {
    for (const auto& [picture, kind] : {std::pair{&pictures.gdi, ".gdi.ppm"}, {&pictures.ours, ".ours.ppm"}}) {
        std::ofstream(scratchDir() / (name + kind), std::ios::binary)
            << "P6\n"
            << picture->width << ' ' << picture->height << "\n255\n"
            << picture->samples;
    }
}

std::filesystem::path soundMetafile(std::string_view name) {
    return sharedDir() / "emf" / "sound" / (std::string(name) + ".emf");
}

#define VORN_SKIP_WITHOUT_METAFILES() \
    VORN_SKIP_WITHOUT_READERS();      \
    if (!std::filesystem::exists(sharedDir() / "emf" / "sound")) GTEST_SKIP() << "the sample metafiles are not there"

struct Tolerance {
    const char* file;
    double mean, worst = 255;
};

// Pictures of about 55 by 55 pixels of a screen, drawn in hundredths of a millimetre.
constexpr Tolerance kSmallPictures[] = {
    {"test-104", 4, 64}, {"test-132", 4, 64}, {"test-034", 4, 64}, {"test-134", 4, 64}, {"test-026", 4, 64},
};

TEST(Gdi, SmallPicturesSitWhereGdiPutsThem) {
    VORN_SKIP_WITHOUT_METAFILES();
    for (const auto& [file, mean, worst] : kSmallPictures) {
        const Pictures pictures = picturesOf(soundMetafile(file));
        const Difference difference = differenceOf(pictures);
        std::printf("%s: mean %.2f, worst %.0f\n", file, difference.mean, difference.worst);
        EXPECT_LE(difference.mean, mean) << file;
        EXPECT_LE(difference.worst, worst) << file;
        if (difference.mean > mean || difference.worst > worst) keep(pictures, file);
    }
}

// The mean difference of each page as measured, with a little to spare: a change that takes pages further from GDI's
// shows.
// clang-format off
constexpr Tolerance kOtherPages[] = {
    // Drawn above the frame and upside down: GDI shows little or nothing of it, and the player brings the drawing in.
    {"EA-test-file-001", 15}, {"EA-test-file-003", 16}, {"EA-test-file-005", 15.5}, {"EA-test-file-007", 17},
    {"EA-test-file-009", 22}, {"EA-test-file-011", 21}, {"EA-test-file-013", 14.5}, {"EA-test-file-015", 21},
    {"EA-test-file-030", 16.5}, {"EA-test-file-032", 10.5}, {"test-042", 91.5}, {"test-046", 91.5},
    // Records that GDI under Wine leaves out, such as the small text records.
    {"test-040", 18},
    // Fine lines: ours are a device pixel wide, as GDI draws them on that device; here GDI draws them a pixel of the
    // picture wide.
    {"test-169", 16.5}, {"test-173", 56.5}, {"test-177", 9.5},
    // Pens and fine grids that come out wider than GDI's; not looked into further.
    {"test-118", 11}, {"test-150", 24},
    // The others come close: what differs is mostly text, which Wine draws with fonts of its own, and the edges that
    // a reader smooths.
    {"EA-test-file-102", 3}, {"test-000", 4.5}, {"test-002", 6}, {"test-004", 6.5}, {"test-006", 6}, {"test-008", 2.5},
    {"test-010", 2}, {"test-012", 1.5}, {"test-014", 3}, {"test-016", 3}, {"test-018", 7}, {"test-020", 6},
    {"test-022", 6.5}, {"test-024", 9}, {"test-028", 2}, {"test-030", 0.5}, {"test-032", 5.5}, {"test-036", 7},
    {"test-038", 0.5}, {"test-044", 7.5}, {"test-048", 1}, {"test-050", 4.5}, {"test-052", 5}, {"test-054", 6},
    {"test-056", 7}, {"test-058", 9.5}, {"test-060", 3}, {"test-062", 6.5}, {"test-064", 5}, {"test-066", 5.5},
    {"test-068", 3.5}, {"test-070", 6.5}, {"test-072", 6}, {"test-074", 8}, {"test-076", 6.5}, {"test-078", 7},
    {"test-080", 5.5}, {"test-082", 6.5}, {"test-084", 4.5}, {"test-086", 5.5}, {"test-088", 5}, {"test-090", 5},
    {"test-092", 3.5}, {"test-094", 7.5}, {"test-096", 9}, {"test-098", 6}, {"test-100", 6}, {"test-102", 7},
    {"test-106", 7.5}, {"test-108", 3.5}, {"test-110", 9}, {"test-112", 5.5}, {"test-114", 6.5}, {"test-116", 7.5},
    {"test-120", 4.5}, {"test-122", 6.5}, {"test-124", 1}, {"test-126", 7}, {"test-128", 8.5}, {"test-130", 5.5},
    {"test-136", 6.5}, {"test-138", 3}, {"test-140", 6.5}, {"test-142", 5}, {"test-144", 6}, {"test-146", 6.5},
    {"test-148", 5.5}, {"test-157", 2.5}, {"test-159", 2.5}, {"test-161", 2.5}, {"test-163", 1.5}, {"test-165", 5.5},
    {"test-167", 2}, {"test-171", 3.5}, {"test-175", 4}, {"test-179", 3.5}, {"test-183", 0.5}, {"test-185", 0.5},
};
// clang-format on

TEST(Gdi, OtherProgramsPagesStayAsCloseToGdisAsTheyAre) {
    VORN_SKIP_WITHOUT_METAFILES();
    for (const auto& [file, mean, worst] : kOtherPages) {
        const Pictures pictures = picturesOf(soundMetafile(file));
        const Difference difference = differenceOf(pictures);
        std::printf("%s: mean %.2f, worst %.0f\n", file, difference.mean, difference.worst);
        EXPECT_LE(difference.mean, mean) << file;
        if (difference.mean > mean) keep(pictures, file);
    }
}

}  // namespace
}  // namespace vorn::test
