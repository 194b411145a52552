// qpdf's writer would need every object as a handle of its own, which for the structure tree of a long document takes
// five times as long and doubles the memory. Nor can it pack the structure tree alone.
#include "standins/addin/pdf/saving/file_writer.h"

#include <array>
#include <memory>
#include <qpdf/QPDFCryptoProvider.hh>
#include <vector>

#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/objects/deflate.h"
#include "standins/addin/pdf/objects/syntax.h"

namespace addin::pdf {

namespace {

constexpr std::uint32_t kObjectsPerStream = 500;
constexpr std::size_t kBufferSize = 1 << 16;

// An object gets its number when something first refers to it, and `write` goes through the
// growing list until no new ones turn up. An instance writes one file, as that uses up the digest
// and the list.
class FileWriter {
public:
    FileWriter(const FileFormat& format, const Sink& sink) : fFormat(format), fSink(sink) { fDigest->MD5_init(); }

    void write(Value catalog, Value info) {
        fOut.raw("%PDF-" + std::to_string(fFormat.majorVersion) + '.' + std::to_string(fFormat.minorVersion));
        fOut.raw("\n%\xE2\xE3\xCF\xD3\n");
        numberOf(catalog);
        numberOf(info);
        // Writing an object numbers those that it refers to, and so lengthens the list.
        for (std::uint32_t number = 1; number < fObjects.size(); ++number) writeObject(number);
        // May be part full still. It must be out before the cross-reference data begins, or the
        // objects packed in it would have no container in the file.
        closeObjectStream();
        flush();

        const std::uint64_t start = position();
        if (fFormat.objectStreams == ObjectStreams::None) {
            writeCrossReferenceTable(catalog, info);
        } else {
            writeCrossReferenceStream(catalog, info);
        }
        fOut.raw("startxref\n").integer(static_cast<std::int64_t>(start)).raw("\n%%EOF\n");
        // Passed on without `flush`, because the digest was finalized for the trailer and can take
        // no more bytes.
        fSink(fOut.text());
    }

private:
    struct Object {
        Value value;              // null for those that the writer makes itself
        std::uint64_t place = 0;  // the offset in the file, or the index in its object stream
        std::uint32_t objectStream = 0;
    };

    std::uint32_t addObject(Value value) {
        fObjects.push_back({value});
        return static_cast<std::uint32_t>(fObjects.size() - 1);
    }

    // Takes dictionaries, arrays and streams, the last three kinds of the enumeration: a stream is
    // 9 - 7 = 2, the third list. Another kind would index outside `fNumbers`. A list grows to the
    // highest index asked for, and a zero in it means that the object has no number yet.
    std::uint32_t numberOf(Value value) {
        auto& numbers = fNumbers[static_cast<int>(value.kind()) - static_cast<int>(Value::Kind::Dictionary)];
        if (value.index() >= numbers.size()) numbers.resize(value.index() + 1);
        std::uint32_t& number = numbers[value.index()];
        if (number == 0) number = addObject(value);
        return number;
    }

    bool goesIntoObjectStream(Value value) const {
        if (fFormat.objectStreams == ObjectStreams::None || value.is(Value::Kind::Stream)) return false;
        if (fFormat.objectStreams == ObjectStreams::All) return true;
        return value.is(Value::Kind::Array) ? value.array().ofStructureTree : value.dictionary().ofStructureTree;
    }

    void writeObject(std::uint32_t number) {
        // A copy, because writing the body can lengthen `fObjects` and move its elements.
        const Value value = fObjects[number].value;
        // An object stream, whose number `pack` reserved; `closeObjectStream` writes it.
        if (!value) return;
        if (goesIntoObjectStream(value)) return pack(number, value);
        beginObject(number).body(value);
        if (value.is(Value::Kind::Stream)) writeStreamData(value.stream().data);
        fOut.raw("\nendobj\n");
        // Checked between objects, so one large object can make the buffer much longer than 64
        // KiB.
        if (fOut.text().size() >= kBufferSize) flush();
    }

    Syntax& beginObject(std::uint32_t number) {
        fObjects[number].place = position();
        return fOut.integer(number).raw(" 0 obj\n");
    }

    void writeStreamData(std::string_view data) { fOut.raw("\nstream\n").raw(data).raw("\nendstream"); }

    // Ends an object whose dictionary has been begun.
    void finishDeflatedStream(std::string_view data) {
        const std::string compressed = deflated(data);
        fOut.raw("/Filter/FlateDecode/Length").integer(std::ssize(compressed)).raw(">>");
        writeStreamData(compressed);
        fOut.raw("\nendobj\n");
    }

    // The object stream gets its number with its first object, so that the objects can record it
    // before the stream is written. The offset is noted before the body is added, and counts from
    // the start of the packed bodies.
    void pack(std::uint32_t number, Value value) {
        if (fPackedCount == 0) fObjectStream = addObject({});
        fObjects[number].objectStream = fObjectStream;
        fObjects[number].place = fPackedCount++;
        fPackedOffsets.integer(number).integer(std::ssize(fPacked.text()));
        fPacked.body(value).raw("\n");
        if (fPackedCount == kObjectsPerStream) closeObjectStream();
    }

    void closeObjectStream() {
        if (fPackedCount == 0) return;
        // The offsets in the header count from the first body, so the header is measured, with its
        // line break, before the bodies are joined to it in the same buffer.
        const std::int64_t first = std::ssize(fPackedOffsets.raw("\n").text());
        beginObject(fObjectStream).raw("<</Type/ObjStm/N").integer(fPackedCount).raw("/First").integer(first);
        finishDeflatedStream(fPackedOffsets.raw(fPacked.text()).text());
        flush();
        fPackedOffsets.clear();
        fPacked.clear();
        fPackedCount = 0;
    }

    // Rows must be exactly 20 bytes, since readers find an object's row by multiplication: offset
    // 1234 becomes 0000001234, and the rest of the row adds ten more. An offset of eleven digits
    // would not fit, and throws.
    void writeCrossReferenceTable(Value catalog, Value info) {
        fOut.raw("xref\n0").integer(std::ssize(fObjects)).raw("\n0000000000 65535 f \n");
        for (std::size_t number = 1; number < fObjects.size(); ++number) {
            const std::string offset = std::to_string(fObjects[number].place);
            require(offset.size() <= 10, "the file is too large");
            fOut.raw(std::string(10 - offset.size(), '0')).raw(offset).raw(" 00000 n \n");
        }
        fOut.raw("trailer\n<<");
        writeTrailerEntries(catalog, info);
        fOut.raw(">>\n");
    }

    void writeCrossReferenceStream(Value catalog, Value info) {
        // The offset field starts at three bytes, enough below 16,777,216, and grows when the file
        // is longer. The stream's own offset is the greatest that it must hold.
        int offsetWidth = 3;
        while (position() >> 8 * offsetWidth) ++offsetWidth;
        // Numbered before the rows are made, so that the stream has a row for itself and is
        // counted in the size.
        beginObject(addObject({}));

        std::string rows;
        // High byte first: with three bytes, type 1 at offset 0x012345 gives 01 01 23 45 00 00.
        const auto addRow = [&](char type, std::uint64_t second, std::uint64_t third) {
            rows += type;
            for (int byte = offsetWidth; byte-- > 0;) rows += static_cast<char>(second >> 8 * byte);
            rows += {static_cast<char>(third >> 8), static_cast<char>(third)};
        };
        addRow(0, 0, 0xFFFF);
        for (auto object = fObjects.begin() + 1; object != fObjects.end(); ++object) {
            if (object->objectStream) {
                addRow(2, object->objectStream, object->place);
            } else {
                addRow(1, object->place, 0);
            }
        }
        fOut.raw("<</Type/XRef/W[1").integer(offsetWidth).raw(" 2]");
        writeTrailerEntries(catalog, info);
        finishDeflatedStream(rows);
    }

    // The digest covers what has been flushed, which is everything before the cross-reference
    // data.
    void writeTrailerEntries(Value catalog, Value info) {
        QPDFCryptoImpl::MD5_Digest digest;
        fDigest->MD5_finalize();
        fDigest->MD5_digest(digest);
        const std::string identifier(std::begin(digest), std::end(digest));
        fOut.raw("/Size").integer(std::ssize(fObjects)).raw("/Root").value(catalog).raw("/Info").value(info);
        fOut.raw("/ID[").string(identifier).string(identifier).raw("]");
    }

    std::uint64_t position() const { return fFlushed + fOut.text().size(); }

    void flush() {
        const std::string& bytes = fOut.text();
        fDigest->MD5_update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        fSink(bytes);
        fFlushed += bytes.size();
        fOut.clear();
    }

    const FileFormat fFormat;
    const Sink& fSink;
    const std::shared_ptr<QPDFCryptoImpl> fDigest = QPDFCryptoProvider::getImpl();
    // Must stand before `fOut` and `fPacked`, which are made with it. It holds `this`, so a writer
    // must stay where it was made.
    const Syntax::Numbering fNumbering = [this](Value value) { return numberOf(value); };

    // By number; 0 is no object.
    std::vector<Object> fObjects{1};
    // The numbers of dictionaries, arrays and streams, by their index in the store.
    std::array<std::vector<std::uint32_t>, 3> fNumbers;

    Syntax fOut{fNumbering};
    std::uint64_t fFlushed = 0;

    // The object stream that is being filled.
    std::uint32_t fObjectStream = 0;
    std::uint32_t fPackedCount = 0;
    Syntax fPackedOffsets;
    Syntax fPacked{fNumbering};
};

}  // namespace

void writeFile(Value catalog, Value info, const FileFormat& format, const Sink& sink) {
    FileWriter(format, sink).write(catalog, info);
}

}  // namespace addin::pdf
