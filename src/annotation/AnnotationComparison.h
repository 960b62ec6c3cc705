// Whether two marks are the same in every field the user can see or change, so a command that
// would change nothing records no undo step.
#pragma once

#include "annotation/Annotation.h"

[[nodiscard]] bool sameAnnotation(const Annotation& a, const Annotation& b);
