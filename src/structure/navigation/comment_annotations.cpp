/*
 * Adds a Text annotation for each comment that has text, page by page, from the records gathered
 * earlier. The conformance decides its looks: without one, the note gets a colour and an opacity
 * of its own; with one, it gets fixed flags instead, and for some levels a drawn icon that carries
 * the opacity in its form. The author and the date are written only when they are there.
 */
#include "structure/navigation/comment_annotations.h"

#include <cstdio>
#include <cstdlib>

#include "host/frame.h"
#include "platform/calendar.h"
#include "structure/navigation/annotation.h"
#include "structure/navigation/form_content_builder.h"
#include "structure/navigation/form_objects.h"

namespace vorn {
namespace {

using host::kOne;

constexpr double kNoteOpacity = 0.3;
// An automation date of 0 is 30 December 1899, so a date in that year counts as not set.
constexpr int kYearOfEmptyDate = 1899;

// The place of yellow in the table below, whose order is that of the colour indexes. The two must
// change together.
constexpr int kYellow = 6;
constexpr host::Rgb NoteColorTable[] = {
    {0, 0, 0},           // black
    {0, 0, kOne},        // blue
    {0, kOne, kOne},     // cyan
    {0, kOne, 0},        // green
    {kOne, 0, kOne},     // magenta
    {kOne, 0, 0},        // red
    {kOne, kOne, 0},     // yellow
    {kOne, kOne, kOne},  // white
};

// A yellow sheet with rounded corners and four lines of writing.
constexpr host::Rect kNoteIconBox{0, 20 * kOne, 18 * kOne, 0};
constexpr std::string_view kNoteIcon =
    " 1 1 0 rg \n0 G \n0 i \n0.61 w \n4 M \n0 j \n0 J \n[]0 d \n"
    "q \n1 0 0 1 16.959 1.3672 cm \n0 0 m \n"
    "0 -0.434 -0.352 -0.785 -0.784 -0.785 c \n-14.911 -0.785 l \n"
    "-15.345 -0.785 -15.696 -0.434 -15.696 0 c \n-15.696 17.266 l \n"
    "-15.696 17.699 -15.345 18.051 -14.911 18.051 c \n-0.784 18.051 l \n"
    "-0.352 18.051 0 17.699 0 17.266 c \nh \nb \nQ \n"
    "q \n1 0 0 1 4.4023 13.9243 cm \n0 0 m \n9.418 0 l \nS \nQ \n"
    "q \n1 0 0 1 4.4019 11.2207 cm \n0 0 m \n9.418 0 l \nS \nQ \n"
    "q \n1 0 0 1 4.4023 8.5176 cm \n0 0 m \n9.418 0 l \nS \nQ \n"
    "q \n1 0 0 1 4.4023 5.8135 cm \n0 0 m \n9.418 0 l \nS \nQ ";
// An edit that alters the length of the icon's drawing fails to compile until this number is
// changed too.
static_assert(kNoteIcon.size() == 528);

// Index 7 gives white; -1 and 8 lie outside the table and give yellow.
host::Rgb noteColor(std::int32_t index) {
    return NoteColorTable[index >= 0 && index < std::ssize(NoteColorTable) ? index : kYellow];
}

// PDF/A-2 and PDF/A-3 do not leave the look of a note to the viewer.
bool needsAppearance(PDFConformance conformance) {
    return conformance >= PDFConformance::A2a && conformance <= PDFConformance::A3b;
}

// Builds from the inside out: the drawing becomes a stream, the stream a form with the icon's box,
// and that form is wrapped in one with the opacity, which becomes the normal appearance. The guard
// keeps a failure here from undoing the note itself.
void addAppearance(host::ObjectDocument objects, host::Object note) {
    host::guarded([&] {
        const host::Object stream = MakeContentStream(objects, kNoteIcon, std::nullopt, Compression::On);
        const host::Object icon = MakeFormXObject(stream, std::nullopt, kNoteIconBox, FormSource::InPlace);
        const host::Object appearances = GetOrCreateSubDictionary(note, "AP"_atom);
        appearances.put("N"_atom, WrapInFormXObject(icon, host::toFixed(kNoteOpacity)));
    });
}

void BuildCommentAnnotation(const CommentNoteRecord& comment, const TargetDocument& target, const host::Page& page,
                            const host::Rect& pageBox) {
    using host::Annotation;
    if (comment.text.empty()) return;

    const LinkArea area{LinkArea::Box{comment.x, comment.y, comment.width, comment.height}};
    const Annotation note = Annotation::add(page, "Text"_atom, LinkRectToPageSpace(pageBox, area));
    const host::Object entries = note.object();
    const host::ObjectDocument objects = target.fObjectDocument;

    if (target.fConformance == PDFConformance::None) {
        note.setFlags(Annotation::kPrint);
        note.setColor(noteColor(comment.colorIndex));
        entries.put("CA"_atom, objects.newFixed(host::toFixed(kNoteOpacity)));
    } else {
        // Clearing the hiding flags as well matters because the new annotation's present flags are
        // kept otherwise.
        UpdateAnnotationFlags(note, Annotation::kPrint | Annotation::kNoZoom | Annotation::kNoRotate,
                              kHidingAnnotationFlags);
    }

    if (!comment.author.empty()) note.setTitle(comment.author);
    entries.put("Contents"_atom, objects.newString(MakePdfTextString(comment.text)));
    // Only the low 16 bits count: -1 becomes 65535 and means open, 0 means closed.
    entries.put("Open"_atom, objects.newBoolean(static_cast<std::uint16_t>(comment.open) != 0));
    if (const auto date = FormatNoteDate(comment.date, platform::timeZoneBias())) {
        entries.put("M"_atom, objects.newString(*date));
    }
    if (needsAppearance(target.fConformance)) addAppearance(objects, entries);
}

}  // namespace

void BuildCommentAnnotations(const CommentNoteMap& comments, const PageRecords& pageRecords,
                             const TargetDocument& target) {
    for (const auto& [pageIndex, commentsOfPage] : comments) {
        // The key of the map chooses the page, not the `pageIndex` in each comment. The record
        // then gives the page's number in the target document, which may differ from the key.
        if (pageIndex < 0 || pageIndex >= std::ssize(pageRecords)) continue;
        const PageRecord& record = pageRecords[pageIndex];
        const host::Page page = target.fDocument.acquirePage(record.number);
        for (const CommentNoteRecord& comment : commentsOfPage) {
            BuildCommentAnnotation(comment, target, page, record.box);
        }
    }
}

std::optional<std::string> FormatNoteDate(double date, std::optional<int> zoneBias) {
    const std::optional<platform::CalendarTime> time = platform::fromOleDate(date);
    // Both a date that cannot be converted and an empty one end here, and the caller then writes
    // no "M" entry.
    if (!time || time->year == kYearOfEmptyDate) return std::nullopt;

    char local[80];
    std::snprintf(local, sizeof local, "D:%04d%02d%02d%02d%02d%02d", time->year, time->month, time->day, time->hour,
                  time->minute, time->second);
    if (!zoneBias) return local;

    char zone[32];
    const int minutes = std::abs(*zoneBias);
    // The bias is UTC minus local time, so its sign is turned round: -330 gives +05'30' and 480
    // gives -08'00'. The hours and minutes come from the magnitude, which keeps a second sign out
    // of the text. A bias of 0 gives -00'00'.
    std::snprintf(zone, sizeof zone, "%c%02d'%02d'", *zoneBias < 0 ? '+' : '-', minutes / 60, minutes % 60);
    return std::string(local) + zone;
}

}  // namespace vorn
