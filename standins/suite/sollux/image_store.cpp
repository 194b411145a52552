/*
 * Turns images into PDF image streams and hands back the earlier stream when the same content
 * comes again. A lookup by fingerprint comes first; on a miss the image is written as a stencil,
 * JPEG, packed bits, palette or predicted samples, whichever case matches first. The writers add
 * their own entries to one shared attributes dictionary, and do so before they make the stream.
 */
#include "standins/suite/sollux/image_store.h"

#include <zlib.h>

namespace sollux {
namespace {

using torl::Pixels;

std::uint64_t checksumOf(const torl::Bytes& bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

bool wantsJpeg(const Pixels& pixels, const ImageCompression& compression) {
    return compression.method == ImageCompression::Jpeg ||
           (compression.method == ImageCompression::Automatic && isContinuousTone(pixels));
}

}  // namespace

HostObject ImageStore::streamOf(const torl::Image& image, Fidelity fidelity) {
    const Fingerprint fingerprint = fingerprintOf(image, fidelity);
    if (const auto found = fStreams.find(fingerprint); found != fStreams.end()) return found->second;
    const HostObject stream = write(image, fidelity);
    // The entry is made only after the writing has succeeded, so a failure leaves nothing behind
    // to be found later.
    return fStreams[fingerprint] = stream;
}

// Two unrelated digests of each plane stand for the samples, which would be too many to keep.
ImageStore::Fingerprint ImageStore::fingerprintOf(const torl::Image& image, Fidelity fidelity) {
    // JPEG data stands for the colours where there is any, since those bytes are what gets
    // written.
    const torl::Bytes& colors = image.jpeg().empty() ? image.colors().samples : image.jpeg();
    const torl::Bytes& alpha = image.alpha().samples;
    const torl::ColorSpace& space = image.space();
    return {std::uint64_t(image.width()),
            std::uint64_t(image.height()),
            std::uint64_t(fidelity),
            std::uint64_t(space.family),
            space.profile ? space.profile->id() : 0,
            colors.size(),
            torl::hashOf(colors),
            checksumOf(colors),
            torl::hashOf(alpha),
            checksumOf(alpha)};
}

// The order of the cases matters. A stencil leaves first, as it is written from its alpha alone.
// Masks are attached before any colour stream is made, so that whichever form follows carries
// them.
HostObject ImageStore::write(const torl::Image& image, Fidelity fidelity) {
    if (image.isStencil()) return writeStencil(image.alpha());

    const Pixels& colors = image.colors();
    const HostObject space = fSpaces.objectOf(image.space());
    const HostObject attributes = attributesOf(colors, space);
    // A translucent alpha keeps its 8 bits as an SMask. An alpha that is present but not
    // translucent needs only a stencil of 1 bit.
    if (image.isTranslucent()) {
        PdfObjects::put(attributes,
                        {{"SMask", writeLossless(image.alpha(), attributesOf(image.alpha(), fSpaces.objectOf({})))}});
    } else if (!image.alpha().empty()) {
        PdfObjects::put(attributes, {{"Mask", writeStencil(image.alpha())}});
    }

    // Existing JPEG data goes out unchanged even when Exact is asked for, since copying it loses
    // nothing.
    if (!image.jpeg().empty()) return writeJpeg(image.jpeg(), attributes);
    if (image.isMonochrome()) return writePacked(colors, 1, attributes);
    const ImageCompression& compression = colors.channels == 1 ? fSettings.gray : fSettings.color;
    // Exact bars only a new JPEG encoding. When the encoder gives nothing back, the lossless forms
    // below take over.
    if (fidelity == Fidelity::AsConfigured && wantsJpeg(colors, compression)) {
        if (const auto jpeg = torl::encodeJpeg(colors, compression.quality)) return writeJpeg(*jpeg, attributes);
    }
    // One channel gains nothing here, as an 8-bit gray sample is no longer than an 8-bit index.
    if (fSettings.usePalettes && colors.channels > 1) {
        if (const auto indexed = palettize(colors)) return writeIndexed(*indexed, space, attributes);
    }
    return writeLossless(colors, attributes);
}

// In PDF a mask paints where its bit is 0.
HostObject ImageStore::writeStencil(const Pixels& mask) const {
    Pixels bits = mask;
    // A sample of 200 becomes 0 and paints; one of 127 becomes 1 and is left out.
    for (std::uint8_t& sample : bits.samples) sample = sample < 128;
    const HostObject attributes = attributesOf(mask, {});
    PdfObjects::put(attributes, {{"ImageMask", fObjects.boolean(true)}});
    return writePacked(bits, 1, attributes);
}

HostObject ImageStore::writeJpeg(const torl::Bytes& jpeg, HostObject attributes) const {
    PdfObjects::put(attributes, {{"Filter", fObjects.name("DCTDecode")}});
    // The bytes must not be encoded further, because the Filter entry names DCTDecode alone.
    return fObjects.stream(jpeg, attributes, PdfObjects::Encoding::AsItIs);
}

HostObject ImageStore::writeLossless(const Pixels& pixels, HostObject attributes) const {
    // A reader finds the length of a row from Colors and Columns: 3 channels by 100 pixels make
    // 300 bytes, after one tag byte.
    const HostObject predictor = fObjects.dictionary({{"Predictor", fObjects.integer(12)},
                                                      {"Colors", fObjects.integer(pixels.channels)},
                                                      {"Columns", fObjects.integer(pixels.width)}});
    PdfObjects::put(attributes, {{"DecodeParms", predictor}});
    return fObjects.stream(predictFromAbove(pixels), attributes);
}

HostObject ImageStore::writeIndexed(const Palettized& pixels, HostObject base, HostObject attributes) const {
    // PDF wants the highest index, not the number of colours. The indexes must not be empty, as
    // max needs at least one sample.
    const int highest = std::ranges::max(pixels.indexes.samples);
    const std::string palette(pixels.palette.begin(), pixels.palette.end());
    PdfObjects::put(attributes,
                    {{"ColorSpace", fObjects.array({fObjects.name("Indexed"), base, fObjects.integer(highest),
                                                    fObjects.string(palette)})}});
    // Four colours end at index 3 and take 2 bits; a fifth makes the highest index 4 and needs 4
    // bits.
    return writePacked(pixels.indexes, highest < 2 ? 1 : highest < 4 ? 2 : highest < 16 ? 4 : 8, attributes);
}

HostObject ImageStore::writePacked(const Pixels& pixels, int bits, HostObject attributes) const {
    // Stands in for the 8 that attributesOf put there, and has to agree with the bits that are
    // packed.
    PdfObjects::put(attributes, {{"BitsPerComponent", fObjects.integer(bits)}});
    return fObjects.stream(packSamples(pixels, bits), attributes);
}

HostObject ImageStore::attributesOf(const Pixels& pixels, HostObject space) const {
    return fObjects.dictionary({{"Type", fObjects.name("XObject")},
                                {"Subtype", fObjects.name("Image")},
                                {"Width", fObjects.integer(pixels.width)},
                                {"Height", fObjects.integer(pixels.height)},
                                {"ColorSpace", space},
                                {"BitsPerComponent", fObjects.integer(8)}});
}

}  // namespace sollux
