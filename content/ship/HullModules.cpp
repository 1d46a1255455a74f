/*
 * Turns the hull meshes into scene objects with a ShipPart each. MakeModule does the shared work:
 * the model, the tween that moves it, the two connection points and the hidden plugs. The makers
 * of stern, segment and bow choose the mesh, the extent along Z and the kind of tween. Cabins are
 * added separately, to a stern that has already been made.
 */
#include "content/ship/HullModules.h"

#include "engine/render/Renderer.h"
#include "presentation/tweens/PositionTweens.h"

namespace content::hull {

using namespace engine;
using namespace game;

namespace {

SceneObject& AddHidden(SceneObject& parent, std::string name, Asset<Mesh> mesh, Vec3 position = Vec3(0)) {
    SceneObject& object = parent.AddChild(std::move(name), position).SetActive(false);
    object.Add<MeshRenderer>().mesh = std::move(mesh);
    return object;
}

/// A module from `back` to `front` along Z, whose model is moved by a Slide.
template <class Slide>
ShipPart& MakeModule(SceneObject& object, Asset<Mesh> mesh, float back, float front) {
    SceneObject& model = object.AddChild("Model");
    model.Add<MeshRenderer>().mesh = std::move(mesh);

    auto& part = object.Add<ShipPart>();
    // The stern runs from -23 to 0 and so has a size of 23, like a module that reaches forward.
    part._partSize = front - back;
    part._model = model.Add<Slide>();
    // The connection points hang on the module and not on its model, so they stay put while the
    // model slides. The plugs hang on the model and move with it.
    part._backwardConnectionPoint = object.AddChild("Back", FORWARD * back);
    part._forwardConnectionPoint = object.AddChild("Front", FORWARD * front);
    part._backPlug = AddHidden(model, "Back plug", Models().plug, FORWARD * back);
    // The plug's mesh faces back, so the front one needs a half turn.
    part._frontPlug = AddHidden(model, "Front plug", Models().plug, FORWARD * front).SetLocalEulerAngles({0, 180, 0});
    return part;
}

}  // namespace

ShipPart& MakeSegment(SceneObject& object) {
    ShipPart& segment = MakeModule<MovePositionTween>(object, Models().segment, 0, SEGMENT_LENGTH);
    segment.Model()._duration = 0.55f;
    segment.Model()._easeType = Ease::OutBounce;
    segment._extraObject = AddHidden(segment.Model().Object(), "Crane", Models().crane);
    return segment;
}

ShipPart& MakeStern(SceneObject& object) {
    // The stern has no slide of its own, but _model must still be set, since AddCabins reaches the
    // model through it.
    return MakeModule<TweenBase>(object, Models().stern, -STERN_LENGTH, 0);
}

Template<ShipPart> SegmentTemplate() {
    return {"Segment", MakeSegment};
}

ShipPart& MakeBow(SceneObject& object) {
    ShipPart& bow = MakeModule<MovePositionBackZTween>(object, Models().bow, 0, BOW_LENGTH);
    bow.Model()._duration = 0.4f;
    bow.Model()._easeType = Ease::OutQuad;
    return bow;
}

std::vector<Ref<SceneObject>> AddCabins(ShipPart& stern) {
    std::vector<Ref<SceneObject>> cabins;
    // The order is that of the height levels, so a cabin's index in the list is its level.
    for (const Asset<Mesh>& mesh : Models().cabins)
        cabins.emplace_back(AddHidden(stern.Model().Object(), "Cabin", mesh));
    return cabins;
}

}  // namespace content::hull
