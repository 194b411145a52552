/*
 * Offers one public write that picks a private overload by the shape of the mark. What the writer
 * itself remembers is the table of clips, which grows as long as the writer lives. The resources
 * are borrowed and must outlive it.
 */
#pragma once

#include <unordered_map>

#include "standins/suite/sollux/mark.h"
#include "standins/suite/sollux/resources.h"

namespace sollux {

// Appends the marks of one page to host contents. Call it inside a host frame.
class MarkWriter {
public:
    explicit MarkWriter(Resources& resources) : fResources(resources) {}

    void write(const Mark& mark, HostContent content);

private:
    struct KnownClip {
        // Held so that the address used as the key cannot be freed and taken by another clip.
        std::shared_ptr<const torl::Clip> clip;
        OwnedElement element;
    };

    void write(const FillMark& fill, const torl::GraphicsState& state, HostContent content);
    void write(const StrokeMark& stroke, const torl::GraphicsState& state, HostContent content);
    void write(const ImageMark& picture, const torl::GraphicsState& state, HostContent content);
    void write(const ShadingMark& shading, const torl::GraphicsState& state, HostContent content);
    void write(const TextMark& text, const torl::GraphicsState& state, HostContent content);

    HostGraphicsState unpainted(const torl::GraphicsState& state);
    HostColorValue colorOf(const torl::GraphicsState& state);
    HostClip clipOf(const std::shared_ptr<const torl::Clip>& clip);

    Resources& fResources;
    std::unordered_map<const torl::Clip*, KnownClip> fClips;
};

}  // namespace sollux
