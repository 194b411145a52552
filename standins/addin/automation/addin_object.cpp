/*
 * Builds the automation objects through which the engine asks the add-in for strings, reviewer
 * settings and message boxes. makeAddinObject is the root; the string provider and the settings
 * are made anew whenever the engine asks for them. The handlers answer from the request and the
 * application by reference and keep no copy, so both must live as long as the objects do. Messages
 * are not shown but collected, for the diagnosis to read later.
 */
#include "standins/addin/automation/addin_object.h"

#include "standins/office/word.h"

namespace addin {
namespace {

using office::Arguments;
using office::Object;
using office::Variant;

// Given as the answer to every message, as if the user had confirmed it.
constexpr std::int32_t kAnswerOk = 1;

// The switch has no default, so an id outside the listed ones falls through to the throw and the
// engine gets an error instead of an empty text.
std::u16string_view englishString(VornStringId id) {
    switch (id) {
        case VornStringId::FontNotEmbeddable: return u"The document uses a font that may not be embedded.";
        case VornStringId::PdfaViolation:
            return u"The document has private-use characters, which %s does not allow; choose %s to keep to %s.";
        case VornStringId::FinishingRefused: return u"The PDF could not be finished.";
        case VornStringId::ProgressPages: return u"Converting page %d";
        case VornStringId::ProgressPreparing: return u"Preparing";
        case VornStringId::ProgressFinishing: return u"Finishing";
        case VornStringId::MessageCaption: return u"Folvane";
        case VornStringId::OutlineRootTitle: return u"Word Bookmarks";
    }
    throw office::ComError(E_INVALIDARG);
}

Variant makeStringProvider(const Request& request) {
    const Object::Ref provider = Object::make(IVornStringProvider::kIid);
    provider->on(IVornStringProvider::kGetString, DISPATCH_METHOD, [&request](const Arguments& arguments) {
        const auto id = VornStringId{static_cast<std::int32_t>(arguments.number(0))};
        // The request's own text wins, even when it is empty; the English one is looked up only
        // when the id is absent from the map.
        const auto replaced = request.strings.find(id);
        return Variant::ofText(replaced == request.strings.end() ? englishString(id) : replaced->second);
    });
    return provider->variant();
}

// Answers by author name. Inclusion comes from the request, while colour and open state come from
// the comment that is selected at the moment of the call.
Variant makeReviewerSettings(const Request& request, const office::Application& application) {
    // A description keeps an author's settings with each comment, and the engine asks while that one is selected.
    const auto settingsOf = [&application](const Arguments& author) {
        // For an application other than Word the cast gives null, and the author then gets the
        // values of a default comment.
        const auto* word = dynamic_cast<const office::Word*>(&application);
        const office::Comment* selected = word ? word->selectedComment() : nullptr;
        // The author must match as well: a question about somebody other than the selected
        // comment's author also gets the defaults.
        return selected && selected->author == author.text(0) ? *selected : office::Comment{};
    };

    const Object::Ref reviewers = Object::make(IVornReviewers::kIid);
    // The request lists who is left out, so an author it does not name is included.
    reviewers->on(IVornReviewers::kInclude, DISPATCH_PROPERTYGET, [&request](const Arguments& author) {
        return Variant::ofBool(!request.excludedReviewers.contains(std::u16string(author.text(0))));
    });
    // The helper is captured by value because it is a local of this function; the application that
    // it refers to is the caller's.
    reviewers->on(IVornReviewers::kColorIndex, DISPATCH_PROPERTYGET,
                  [settingsOf](const Arguments& author) { return Variant::ofInt32(settingsOf(author).color); });
    reviewers->on(IVornReviewers::kOpen, DISPATCH_PROPERTYGET,
                  [settingsOf](const Arguments& author) { return Variant::ofBool(settingsOf(author).open); });

    const Object::Ref settings = Object::make(IVornReviewerSettings::kIid);
    // The handler holds a reference to the reviewers object, which keeps it alive after this
    // function has returned.
    settings->on(IVornReviewerSettings::kGetReviewers, DISPATCH_METHOD,
                 [reviewers](const Arguments&) { return reviewers->variant(); });
    return settings->variant();
}

}  // namespace

Object::Ref makeAddinObject(const Request& request, const office::Application& application,
                            std::vector<std::u16string>& messages) {
    Object::Ref addin = Object::make(IVornAddin::kIid);
    addin->on(IVornAddin::kGetStringProvider, DISPATCH_METHOD,
              [&request](const Arguments&) { return makeStringProvider(request); });
    // Capturing by reference is sound after the return, since the parameters are themselves
    // references to the caller's objects.
    addin->on(IVornAddin::kGetReviewerSettings, DISPATCH_METHOD,
              [&](const Arguments&) { return makeReviewerSettings(request, application); });
    addin->on(IVornAddin::kShowMessage, DISPATCH_METHOD, [&messages](const Arguments& arguments) {
        // The window, the caption and the flags have only to be of the right types.
        arguments.number(0);
        arguments.text(2);
        arguments.number(3);
        // The text is argument 1, between the window and the caption. The order of the messages is
        // kept, and the first one later explains a failure.
        messages.emplace_back(arguments.text(1));
        return Variant::ofInt32(kAnswerOk);
    });
    return addin;
}

}  // namespace addin
