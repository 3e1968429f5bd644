#pragma once

#include "games/block1010/views/shape1010_sc.h"
#include "shell/ui/dialogs/dialog.h"

/// The popup of a group just collected. It blocks nothing, and goes by itself.
class DialogGetShapeSc : public Node {
public:
    DialogGetShapeSc();

    void OnShow(int shapeId, int color);

private:
    Routine RemoveSelf();

    Handle<Node> dialogTransform;
    Handle<Node> shapeBg;
    Handle<Node> particleStar;
};

/// Grants the first turnable shape at the end of the tutorial.
class DialogFirstShapeSc : public Dialog {
public:
    DialogFirstShapeSc();

    void OnShow(Game1010Controller& gameController, int shapeId, int color);

private:
    void OnClickCollect();

    Handle<Node> shapeBg;
    Handle<Node> particleStar;
    Handle<Shape1010Sc> shapeObj;
    Handle<Game1010Controller> controller;
};
