#pragma once

#include "services/play_service_rank.h"

struct Platform;

/// Starts every service of this folder in the running engine, before its first scene. The services
/// call each other, so they are only ever installed together.
void InstallServices(const Platform& platform, BestScoreSource bestScores);
