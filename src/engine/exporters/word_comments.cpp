/*
 * Walks the comments of a Word document and files a record of each usable one under its page.
 * Since the position can be read only from the selection, the text that each comment refers to is
 * selected in turn, and in a visible window two application switches are off meanwhile. A comment
 * with an unreadable property is skipped, while a failure to fetch, select or collapse throws and
 * ends the walk.
 */
#include "engine/exporters/word_comments.h"

#include <vorn/office/word.h>

#include <optional>

#include "engine/exporters/office_object.h"
#include "platform/variant.h"

namespace vorn {
namespace {

namespace word = mso::word;
using platform::throwIfFailed;
using platform::Variant;

// Keeps the user from seeing the selection run through the document.
class QuietWord {
public:
    // Reads both switches before it turns them off, so that the destructor can put them back. One
    // that cannot be read counts as on. The application is held by reference and must outlive this
    // object.
    explicit QuietWord(const OfficeObject& application)
        : fApplication(application),
          fFirst(valueOr(application, word::Application::kGetFirstSwitch, VARIANT_TRUE)),
          fSecond(valueOr(application, word::Application::kGetSecondSwitch, VARIANT_TRUE)) {
        set(VARIANT_FALSE, VARIANT_FALSE);
    }
    QuietWord(const QuietWord&) = delete;
    ~QuietWord() { set(fFirst, fSecond); }

private:
    void set(VARIANT_BOOL first, VARIANT_BOOL second) const {
        callEntry(fApplication, word::Application::kPutFirstSwitch, first);
        callEntry(fApplication, word::Application::kPutSecondSwitch, second);
    }

    const OfficeObject& fApplication;
    const VARIANT_BOOL fFirst, fSecond;
};

struct Position {
    Variant x, y;
};

// Word tells a position only of the selection.
std::optional<Position> startOf(const OfficeObject& range, const OfficeObject& window) {
    // The order matters: the range has to be selected before the window's selection is fetched,
    // and collapsed before its position is read.
    throwIfFailed(callEntry(range, word::Range::kSelect));
    OfficeObject selection;
    if (FAILED(callEntry(window, word::Window::kSelection, selection.put()))) return std::nullopt;

    // Collapsing to the start makes both coordinates tell where the text begins, however far it
    // reaches.
    Variant direction = Variant::ofInt32(word::kCollapseToStart);
    throwIfFailed(callEntry(selection, word::Selection::kCollapse, &direction));

    Position start;
    using enum word::Information;
    if (FAILED(callEntry(selection, word::Selection::kInformation, HorizontalPosition, start.x.put())) ||
        FAILED(callEntry(selection, word::Selection::kInformation, VerticalPosition, start.y.put()))) {
        return std::nullopt;
    }
    return start;
}

std::optional<CommentNoteRecord> readNote(const OfficeObject& comment, const OfficeObject& window,
                                          const host::Reviewers& reviewers) {
    platform::Bstr author, text;
    DATE date = 0;
    OfficeObject scope, range;
    Variant page;
    // `scope` is the text in the document that the comment is about and gives the page; `range` is
    // the comment's own content and gives the text.
    if (FAILED(callEntry(comment, word::Comment::kAuthor, author.put())) ||
        FAILED(callEntry(comment, word::Comment::kDate, &date)) ||
        FAILED(callEntry(comment, word::Comment::kScope, scope.put())) ||
        FAILED(callEntry(comment, word::Comment::kRange, range.put())) ||
        FAILED(callEntry(scope, word::Range::kInformation, word::Information::PageNumber, page.put())) ||
        FAILED(callEntry(range, word::Range::kText, text.put()))) {
        return std::nullopt;
    }

    const std::optional<Position> start = startOf(scope, window);
    if (!start || !reviewers.includes(author.view())) return std::nullopt;

    // Word counts pages from 1 and the record from 0, so page 3 becomes index 2. The subtraction
    // is done in 64 bits, where no LONG can overflow it.
    return CommentNoteRecord{
        .author = std::u16string(author.view()),
        .text = std::u16string(text.view()),
        .date = date,
        .pageIndex = static_cast<std::int32_t>(std::int64_t{page.changedTo(VT_I4).lVal} - 1),
        .colorIndex = reviewers.colorIndex(author.view()),
        .open = reviewers.isOpen(author.view()) ? -1 : 0,
        .x = start->x.changedTo(VT_R4).fltVal,
        .y = start->y.changedTo(VT_R4).fltVal,
    };
}

}  // namespace

HRESULT CollectWordComments(CommentNoteMap& notes, IDispatch* applicationObject, IDispatch* documentObject,
                            const host::Addin& addin) {
    const OfficeObject application = queryOffice<word::Application>(applicationObject);
    const OfficeObject document = queryOffice<word::Document>(documentObject);
    OfficeObject comments, window;
    LONG count = 0;
    // A document without comments leaves here too, before the switches or the selection are
    // touched.
    if (!application || !document || FAILED(callEntry(document, word::Document::kComments, comments.put())) ||
        FAILED(callEntry(comments, word::Comments::kCount, &count)) || count < 1 ||
        FAILED(callEntry(application, word::Application::kActiveWindow, window.put()))) {
        return E_FAIL;
    }

    // Declared after `application` and so destroyed before it, which lets the switches be restored
    // also when an exception leaves the loop.
    std::optional<QuietWord> quiet;
    if (valueOr(window, word::Window::kVisible, VARIANT_FALSE)) quiet.emplace(application);
    const host::Reviewers reviewers = addin.reviewers();

    HRESULT result = E_FAIL;
    for (LONG index = 0; index < count; ++index) {
        OfficeObject comment;
        // Word's collections count from 1.
        throwIfFailed(callEntry(comments, word::Comments::kItem, index + 1, comment.put()));
        if (std::optional<CommentNoteRecord> note = readNote(comment, window, reviewers)) {
            // Notes of one page keep the order in which Word lists the comments.
            notes[note->pageIndex].push_back(std::move(*note));
            result = S_OK;
        }
    }
    return result;
}

}  // namespace vorn
