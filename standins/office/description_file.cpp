#include "standins/office/description_file.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/text.h"
#include "standins/office/files.h"

namespace office {
namespace {

using Json = nlohmann::json;

// A value together with the way to it, so that an error can say where it is.
class Value {
public:
    explicit Value(const Json& json, const Value* parent = nullptr, std::string_view key = {}, std::size_t index = 0)
        : fJson(json), fParent(parent), fKey(key), fIndex(index) {}

    [[noreturn]] void fail(const std::string& cause) const {
        throw DescriptionError(fParent ? place() + ": " + cause : cause);
    }

    std::optional<Value> find(std::string_view key) const {
        if (!fJson.is_object()) fail("expected an object");
        const auto member = fJson.find(key);
        if (member == fJson.end()) return std::nullopt;
        return Value(*member, this, key);
    }

    Value at(std::string_view key) const {
        const std::optional<Value> member = find(key);
        if (!member) fail("\"" + std::string(key) + "\" is missing");
        return *member;
    }

    // Leaves `out` as it is when the member is missing.
    template <class T>
    void read(std::string_view key, T& out) const {
        if (const std::optional<Value> member = find(key)) member->get(out);
    }

    template <class Reader>
    auto elements(Reader reader) const {
        if (!fJson.is_array()) fail("expected an array");
        std::vector<decltype(reader(*this))> list;
        list.reserve(fJson.size());
        for (const Json& element : fJson) list.push_back(reader(Value(element, this, {}, list.size())));
        return list;
    }

    std::size_t size() const { return fJson.size(); }

    const std::string& text() const {
        if (!fJson.is_string()) fail("expected a string");
        return fJson.get_ref<const std::string&>();
    }

private:
    void get(std::u16string& out) const { out = vorn::platform::fromUtf8(text()); }

    void get(bool& out) const {
        if (!fJson.is_boolean()) fail("expected true or false");
        out = fJson.get<bool>();
    }

    void get(float& out) const {
        if (!fJson.is_number() || std::abs(fJson.get<double>()) > std::numeric_limits<float>::max()) {
            fail("expected a number");
        }
        out = fJson.get<float>();
    }

    // Office's 32-bit words may be written signed or unsigned: -1 and 4294967295 are one value.
    template <std::integral Word>
    void get(Word& out) const {
        if (!fJson.is_number_integer() || fJson.get<double>() < INT32_MIN || fJson.get<double>() > UINT32_MAX) {
            fail("expected a 32-bit integer");
        }
        out = static_cast<Word>(fJson.get<std::int64_t>());
    }

    std::string place() const {
        const std::string outer = fParent->fParent ? fParent->place() : "";
        if (fKey.empty()) return outer + "[" + std::to_string(fIndex) + "]";
        return (outer.empty() ? "" : outer + ".") + std::string(fKey);
    }

    const Json& fJson;
    const Value* fParent;
    std::string_view fKey;
    std::size_t fIndex;
};

Kind readKind(const Value& value) {
    if (value.text() == "word") return Kind::Word;
    if (value.text() == "excel") return Kind::Excel;
    if (value.text() == "powerpoint") return Kind::PowerPoint;
    value.fail(R"(expected "word", "excel" or "powerpoint")");
}

double readDate(const Value& value) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    const int fields =
        std::sscanf(value.text().c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &hour, &minute, &second, &rest);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    if (fields != 6 || y > 9999 || m > 12 || d > 31 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        value.fail("expected a date such as 2024-03-01T14:05:09");
    }
    // Before its epoch an automation date counts the days backwards, but the time of day still forwards.
    const auto whole = static_cast<double>((sys_days(date) - sys_days(1899y / December / 30)).count());
    return whole + std::copysign((hour * 3600 + minute * 60 + second) / 86400.0, whole);
}

Page readPage(const Value& value, const std::filesystem::path& folder) {
    const std::string& name = value.text();
    if (name.empty() || name.find('\0') != std::string::npos) value.fail("expected a file name");
    return {folder / std::u8string(name.begin(), name.end())};
}

BeginNode readBeginNode(const Value& value) {
    BeginNode node;
    value.read("id", node.id);
    value.read("type", node.type);
    value.read("level", node.level);
    value.read("parent", node.parent);
    value.read("order", node.order);
    value.read("content", node.content);
    return node;
}

Outline readOutline(const Value& value) {
    Outline entry;
    value.read("id", entry.id);
    value.read("parent", entry.parent);
    value.read("title", entry.title);
    value.read("page", entry.page);
    value.read("x", entry.x);
    value.read("y", entry.y);
    return entry;
}

Calls readCalls(const Value& owner, const std::filesystem::path& folder) {
    return owner.at("calls").elements([&](const Value& call) -> Call {
        if (call.size() == 1) {
            if (const auto page = call.find("page")) return readPage(*page, folder);
            if (const auto node = call.find("beginNode")) return readBeginNode(*node);
            if (call.find("endNode")) return EndNode{};
            if (const auto entry = call.find("outline")) return readOutline(*entry);
        }
        call.fail(R"(expected one of "page", "beginNode", "endNode" and "outline")");
    });
}

Comment readComment(const Value& value) {
    Comment comment;
    value.read("author", comment.author);
    value.read("text", comment.text);
    if (const auto date = value.find("date")) comment.date = readDate(*date);
    value.read("page", comment.page);
    value.read("x", comment.x);
    value.read("y", comment.y);
    value.read("color", comment.color);
    value.read("open", comment.open);
    return comment;
}

Sheet readSheet(const Value& value, const std::filesystem::path& folder) {
    Sheet sheet{.calls = readCalls(value, folder)};
    value.read("name", sheet.name);
    value.read("visible", sheet.visible);
    value.read("chart", sheet.chart);
    value.read("protected", sheet.isProtected);
    return sheet;
}

Slide readSlide(const Value& value, const std::filesystem::path& folder) {
    Slide slide{.calls = readCalls(value, folder)};
    value.read("hidden", slide.hidden);
    return slide;
}

Json parseJson(std::string_view text) {
    try {
        return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The parser's text begins with its own name for the error, in brackets.
        const std::string_view what = error.what();
        throw DescriptionError(std::string(what.substr(what.find("] ") + 2)));
    }
}

}  // namespace

Description parseDescription(std::string_view json, const std::filesystem::path& folder) {
    const Json document = parseJson(json);
    const Value top(document);

    Description description{.application = readKind(top.at("application"))};
    top.read("fullName", description.fullName);
    top.read("hyperlinkBase", description.hyperlinkBase);
    switch (description.application) {
        case Kind::Word:
            description.calls = readCalls(top, folder);
            if (const auto comments = top.find("comments")) description.comments = comments->elements(readComment);
            break;
        case Kind::Excel:
            top.read("protected", description.isProtected);
            description.sheets =
                top.at("sheets").elements([&](const Value& sheet) { return readSheet(sheet, folder); });
            break;
        case Kind::PowerPoint:
            description.slides =
                top.at("slides").elements([&](const Value& slide) { return readSlide(slide, folder); });
            break;
    }
    return description;
}

Description readDescription(const std::filesystem::path& file) {
    const std::vector<std::byte> bytes = readFile(file);
    try {
        return parseDescription({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, file.parent_path());
    } catch (const DescriptionError& error) {
        throw FileError(file, error.what());
    }
}

}  // namespace office
