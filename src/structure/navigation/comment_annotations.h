// Word's comments as notes.
#pragma once

#include <optional>
#include <string>

#include "structure/navigation/comment_note.h"
#include "structure/navigation/page_record.h"
#include "structure/target.h"

namespace vorn {

// Comments without text, and those of pages that the document does not have, are left out.
void BuildCommentAnnotations(const CommentNoteMap& comments, const PageRecords& pageRecords,
                             const TargetDocument& target);

// The PDF date of an automation date, with the zone when its bias (UTC minus local time, in minutes) is known.
// Nothing for an empty date or one that is none.
std::optional<std::string> FormatNoteDate(double date, std::optional<int> zoneBias);

}  // namespace vorn
