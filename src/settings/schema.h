#pragma once

namespace vorn {

// The type of every setting, in the object library's text form. The settings library interprets it; its root type is
// `Setmoor`.
extern const char JobOptionsSchemaText[];

}  // namespace vorn
