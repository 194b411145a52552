#pragma once

#include "host/addin.h"
#include "structure/navigation/comment_note.h"

namespace vorn {

// Adds the comments whose authors the add-in includes, under their pages in the Word document. Moves Word's selection.
// S_OK when there was at least one, else E_FAIL.
HRESULT CollectWordComments(CommentNoteMap& notes, IDispatch* application, IDispatch* document,
                            const host::Addin& addin);

}  // namespace vorn
