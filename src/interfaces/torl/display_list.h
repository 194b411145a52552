// Display lists, and the ports that record them.
#pragma once

#include "interfaces/slot.h"

namespace vorn {

struct _t_TORLDisplayListInterface : ByName<"TORLDisplayListInterface"> {
    VORN_UNTYPED_SLOT(PlayDisplayList, "TORLDisplayListPlayDisplayListProc");
};

struct _t_TORLDisplayListPortInterface : ByName<"TORLDisplayListPortInterface"> {
    VORN_UNTYPED_SLOT(NewPort, "TORLDisplayListPortNewPortProcV7");
    VORN_UNTYPED_SLOT(IsDisplayListPort, "TORLDisplayListPortIsDisplayListPortProc");
    // Lent.
    VORN_SLOT(GetDisplayList, "TORLDisplayListPortGetDisplayListProc",
              VUSKErrorRef(VUSKContainer port, VUSKContainer* displayList));
    VORN_UNTYPED_SLOT(PlayDisplayList, "TORLDisplayListPortPlayDisplayListProcV3");
    VORN_UNTYPED_SLOT(AddComment, "TORLDisplayListPortAddCommentProc");
    VORN_UNTYPED_SLOT(GetOptions, "TORLDisplayListPortGetOptionsProc");
};

}  // namespace vorn
