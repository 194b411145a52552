#include <gtest/gtest.h>

#include "examples/writer/comments.h"
#include "platform/registry.h"
#include "structure/struct_comment.h"
#include "structure/tags/office_version.h"

namespace vorn {
namespace {

template <class Comment>
Comment parsed(const emf::Fields& fields) {
    return std::get<Comment>(parseStructComment(fields.bytes()).value());
}

TEST(StructComments, ARecordThatIsCutShortOfItsFixedPartIsIgnored) {
    const std::pair<emf::Fields, std::size_t> cases[] = {
        {emf::beginNodeComment({.altText = u"text"}), 48},
        {emf::endNodeComment(), 8},
        {emf::languageComment(1033), 20},
        {emf::structComment(519).i32({1033, 1, 3, 0}).utf16(u"abc"), 30},
        {emf::externalLinkComment({}, u"target"), 24},
        {emf::externalLinkFloatComment({}, u"target"), 24},
        {emf::internalLinkComment({}, {}), 36},
        {emf::internalLinkFloatComment({}, {}), 36},
    };
    for (const auto& [fields, least] : cases) {
        for (std::size_t size = 0; size <= fields.bytes().size(); ++size) {
            // A copy, so that the sanitizer sees a read past its end.
            const emf::Bytes cut(fields.bytes().begin(), fields.bytes().begin() + size);
            EXPECT_EQ(parseStructComment(cut).has_value(), size >= least) << size << " of " << least;
        }
    }
    EXPECT_FALSE(parseStructComment(emf::structComment(519).i32({1033, INT32_MAX, INT32_MAX}).bytes()));
    EXPECT_FALSE(parseStructComment(emf::structComment(515).zeros(100).bytes()));
}

TEST(StructComments, TextsAreReadAsTheirLengthFieldsSay) {
    using namespace std::string_view_literals;
    EXPECT_EQ(parsed<UnicodeTextComment>(emf::structComment(519).i32({1033, 1, 3, -1}).utf16(u"A\0BC"sv)).text, u"AB");
    EXPECT_EQ(parsed<UnicodeTextComment>(emf::structComment(519).i32({1033, 0, 2}).utf16(u"AB")).text, u"");
    EXPECT_EQ(parsed<BeginNodeComment>(emf::structComment(521).zeros(36).i32(0).utf16(u"alt")).altText, u"");
    EXPECT_EQ(parsed<BeginNodeComment>(emf::structComment(521).zeros(36).i32(1).utf16(u"alt")).altText, u"alt");
}

TEST(StructComments, OnlyALongLinkEndsInATransform) {
    const auto hasTransform = [](const LinkArea& area) {
        return std::get<LinkArea::Corners>(area.shape).transform.has_value();
    };
    EXPECT_FALSE(hasTransform(parsed<ExternalLinkComment>(emf::structComment(513).zeros(84 - 8)).area));
    EXPECT_TRUE(hasTransform(parsed<ExternalLinkComment>(emf::structComment(513).zeros(85 - 8)).area));
    EXPECT_FALSE(hasTransform(parsed<InternalLinkComment>(emf::structComment(514).zeros(96 - 8)).area));
    EXPECT_TRUE(hasTransform(parsed<InternalLinkComment>(emf::structComment(514).zeros(97 - 8)).area));
}

TEST(OfficeVersion, IsWhatFollowsTheProgId) {
    const platform::PrivateRegistry registry;
    const platform::RegistryKey key{platform::Hive::LocalMachine, u"SOFTWARE\\Classes\\PowerPoint.Application\\CurVer"};
    EXPECT_EQ(OfficeAppVersion(VornDocType::PowerPoint), 0);
    for (const auto& [value, version] : {std::pair(u"PowerPoint.Application.16", 16), {u"PowerPoint.Application", 0}}) {
        key.writeText({}, value);
        EXPECT_EQ(OfficeAppVersion(VornDocType::PowerPoint), version);
    }
}

}  // namespace
}  // namespace vorn
