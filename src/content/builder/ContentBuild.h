#pragma once

#include "content/builder/Recipe.h"

namespace rz::content {

// One stage of a build: runs the jobs whose inputs changed since the last time, and removes what no job makes
// any more. False if a job failed; each failure has been logged.
bool RunStage(Stage stage, const Plan& plan);

// Plans and runs every recipe, stage by stage.
bool BuildContent(const Path& root, const Path& contentFolder);

} // namespace rz::content
