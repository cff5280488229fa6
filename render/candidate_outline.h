#pragma once

// The candidate outline moved to the examination library, which sits above the engine and the
// canvas. This header keeps the old include working until its last user moves.
#include "examination/candidate_outline.h"
