// The engine's face on the add-in's real PDF library, with a stand-in for the port's drawing.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "host/document.h"
#include "host/frame.h"
#include "host/structure.h"

namespace vorn::test {

struct SaveAs {
    int minorVersion = 7;
    std::uint32_t saveFlags = 33;
    std::uint32_t compressionFlags = 16;
};

// Every test must leave nothing alive and no frame open.
class HostTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the document, and begins an empty one.
    void startOver();
    host::Document document() const { return fDocument.get(); }
    host::ObjectDocument objects() const { return document().objects(); }
    // 200 points square.
    host::Page addPage() const;

    // Courier at 10 points; `gap` ems lie between the glyphs.
    void drawText(const host::Content& content, std::string_view text, double x, double y, float gap = 0);
    static void drawRect(const host::Content& content, std::array<float, 4> rect, const host::GraphicsState& state = {},
                         host::PaintOp op = host::PaintOp::Fill, const HostMatrix& matrix = {});
    static host::Element rectClip(std::array<float, 4> rect, const host::Element& parent = {});
    host::GraphicsState rgb(double red, double green, double blue) const;

    // Appends a container with this text to the page, as the element's last kid.
    host::Container addMarkedText(const host::Page& page, host::StructElement element, std::string_view text);
    host::StructElement addElement(const char* role, host::StructElement parent = {}) const;

    std::filesystem::path save(const SaveAs& format = {}, std::filesystem::path path = {}) const;

private:
    host::OwnedDocument fDocument;
    HostFont fFont = nullptr;
    int fLine = 0;
};

}  // namespace vorn::test
