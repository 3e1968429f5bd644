#pragma once

#include "engine/ui/label.h"
#include "games/block1010/views/quest_emblem.h"

/// The toast of a quest just completed. It drops in from the top for a moment, and blocks nothing.
class Quest1010Complete : public Node {
public:
    Quest1010Complete();

    void OnShow(int gid);

private:
    void OnStart() override;
    void PlaySoundEffect();
    void RemoveSelf() { Destroy(); }

    Handle<Node> itemRect;
    Handle<QuestEmblem> emblem;
    Handle<Label> descText;
};
