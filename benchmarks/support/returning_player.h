#pragma once

class Playtest;

/// Stores that every guide is done and that adverts are allowed, so that each scene opens on play.
void BecomeReturningPlayer(Playtest& app);
