/*
 * Keeps one written stream for each image content and fidelity, so a caller asks for a stream and
 * need not know whether it was made before. The write methods behind it choose the form and build
 * on the dictionary that attributesOf begins.
 */
#pragma once

#include "standins/suite/sollux/color_spaces.h"
#include "standins/suite/sollux/image_analysis.h"
#include "standins/suite/sollux/port_settings.h"
#include "standins/suite/torl/image.h"

namespace sollux {

// The images of a document, compressed as the settings say. A picture that repeats is written once.
class ImageStore {
public:
    // Exact forbids encoding samples as JPEG, but JPEG data that the image already carries still
    // passes through.
    enum class Fidelity { AsConfigured, Exact };

    ImageStore(PdfObjects objects, ColorSpaces& spaces, const ImageSettings& settings)
        : fObjects(objects), fSpaces(spaces), fSettings(settings) {}

    HostObject streamOf(const torl::Image& image, Fidelity fidelity);

private:
    using Fingerprint = std::array<std::uint64_t, 10>;

    static Fingerprint fingerprintOf(const torl::Image& image, Fidelity fidelity);
    HostObject write(const torl::Image& image, Fidelity fidelity);
    HostObject writeStencil(const torl::Pixels& mask) const;
    HostObject writeJpeg(const torl::Bytes& jpeg, HostObject attributes) const;
    HostObject writeLossless(const torl::Pixels& pixels, HostObject attributes) const;
    HostObject writeIndexed(const Palettized& pixels, HostObject base, HostObject attributes) const;
    HostObject writePacked(const torl::Pixels& pixels, int bits, HostObject attributes) const;
    HostObject attributesOf(const torl::Pixels& pixels, HostObject space) const;

    PdfObjects fObjects;
    // Must outlive the store, which holds only a reference.
    ColorSpaces& fSpaces;
    ImageSettings fSettings;
    // Fidelity is part of the key, so one image may have two entries.
    std::map<Fingerprint, HostObject> fStreams;
};

}  // namespace sollux
