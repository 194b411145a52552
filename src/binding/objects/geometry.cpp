#include "binding/objects/geometry.h"

#include <array>
#include <bit>

#include "binding/objects/dict_plus.h"

namespace vorn::NUBHelpers {
namespace {

template <class Shape>
struct Form {
    static constexpr std::size_t kSize = sizeof(Shape) / sizeof(float);
    using Fields = std::array<float, kSize>;

    std::array<const char*, kSize> keys;
    const char* wrongCount;
    const char* wrongKind;

    Shape read(const CNUBObject& object) const {
        Fields fields;
        if (const CNUBArray array(object, kNoError); array) {
            if (array.Count() != kSize) RaiseError(wrongCount);
            for (std::uint32_t i = 0; i < kSize; ++i) fields[i] = makeFloat(array.GetAt(i));
        } else if (const CNUBDictPlus dict(object, kNoError); dict) {
            for (std::size_t i = 0; i < kSize; ++i) fields[i] = dict.GetFloat(keys[i]);
        } else {
            RaiseError(wrongKind);
            return {};
        }
        return std::bit_cast<Shape>(fields);
    }

    CNUBObject write(const Shape& shape, bool asDictionary) const {
        const auto fields = std::bit_cast<Fields>(shape);
        if (asDictionary) {
            const CNUBDictPlus dict;
            for (std::size_t i = 0; i < kSize; ++i) dict.PutFloat(keys[i], fields[i]);
            return dict;
        }
        const CNUBArray array = CNUBArray::New();
        for (const float field : fields) array.Append(CNUBNumber(field));
        return array;
    }
};

constexpr Form<FloatPoint> kPoint{{"x", "y"}, "Array was not a point", "NUBObject was not a point (bad type)"};
constexpr Form<FloatRect> kRect{
    {"xMin", "yMin", "xMax", "yMax"}, "Array was not a rectangle", "NUBObject was not a rectangle (bad type)"};
constexpr Form<FloatMatrix> kMatrix{
    {"a", "b", "c", "d", "e", "f"}, "Array was not a matrix", "NUBObject was not a matrix (bad type)"};

}  // namespace

FloatPoint makePoint(const CNUBObject& object) { return kPoint.read(object); }

FloatRect makeRect(const CNUBObject& object) {
    const FloatRect rect = kRect.read(object);
    if (rect.xMin > rect.xMax || rect.yMin > rect.yMax) RaiseError("Malformed rectangle");
    return rect;
}

FloatMatrix makeMatrix(const CNUBObject& object) { return kMatrix.read(object); }

void CNUBDictPlus::PutPoint(Key key, const FloatPoint& point, bool asDictionary) const {
    Put(key, kPoint.write(point, asDictionary));
}

void CNUBDictPlus::PutRect(Key key, const FloatRect& rect, bool asDictionary) const {
    Put(key, kRect.write(rect, asDictionary));
}

void CNUBDictPlus::PutMatrix(Key key, const FloatMatrix& matrix, bool asDictionary) const {
    Put(key, kMatrix.write(matrix, asDictionary));
}

}  // namespace vorn::NUBHelpers
