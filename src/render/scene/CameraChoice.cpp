#include "CameraChoice.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "platform/CharacterController.h"
#include "platform/GameObject.h"
#include "render/window/WindowLinks.h"

namespace kerbside {

namespace {

constexpr float kWalkerFov = 70;
constexpr float kCockpitFov = 70;
// The driver's eyes, in the bus root's space, for a bus whose cab has no "DriverEye": left-hand
// drive, above the front axle of a 12 m bus.
constexpr Vector3 kCockpitEye{-0.7f, 2.45f, 4.9f};
const Quaternion kCockpitLook = Quaternion::Euler({8, 0, 0});

// The bus's own eye point, placed with its interior: buses differ in length and height.
const GameObject* DriverEye(const GameObject& bus) {
    const GameObject* cab = bus.FindChild("Cockpit");
    return cab ? cab->FindChild("DriverEye") : nullptr;
}

}  // namespace

const GameObject* CameraChoice::WalkerEye(const Runtime& runtime) {
    const GameObject* eye = nullptr;
    runtime.Graph().ForEach([&](GameObject& object) {
        if (eye || !object.ActiveInHierarchy()) return;
        const auto* controller = object.GetComponent<CharacterController>();
        if (controller && controller->Enabled()) eye = object.FindChild("Camera");
    });
    return eye;
}

const GameObject* CameraChoice::KnownWalkerEye(const Runtime& runtime) {
    if (walkerSearchedAt_ != runtime.StructureVersion()) {
        walkerSearchedAt_ = runtime.StructureVersion();
        walkerEye_ = WalkerEye(runtime);
    }
    return walkerEye_;
}

void CameraChoice::Choose(Runtime& runtime, float seconds, const Camera* sceneCamera) {
    GameObject* bus = buses_ ? buses_->PlayerBus(runtime) : nullptr;
    const GameObject* eye = KnownWalkerEye(runtime);
    walkerShown_ = eye != nullptr;
    if (eye) {
        // On foot the keys walk; the bus's view steps aside until the walker is back in.
        busShown_ = cockpit_ = false;
        view_ = CameraView{eye->Position(), eye->Rotation(), kWalkerFov, 0};
    } else if (!bus) {
        busShown_ = cockpit_ = false;
        view_ = sceneCamera ? SceneView(*sceneCamera) : CameraView{};
    } else {
        busShown_ = true;
        view_ = Follow(*bus, seconds);
    }
}

CameraView CameraChoice::SceneView(const Camera& camera) {
    CameraView view;
    view.position = camera.Owner().Position();
    view.rotation = camera.Owner().Rotation();
    view.verticalFovDegrees = camera.fieldOfView;
    view.minHorizontalFovDegrees = camera.minHorizontalFieldOfView;
    return view;
}

CameraView CameraChoice::Follow(const GameObject& bus, float seconds) {
    CameraView view;
    if (cockpit_) {
        const GameObject* eye = DriverEye(bus);
        view.position = eye ? eye->Position() : bus.TransformPoint(kCockpitEye);
        view.rotation = eye ? eye->Rotation() : bus.Rotation() * kCockpitLook;
        view.verticalFovDegrees = kCockpitFov;
        view.cab = &bus;
        wasCockpit_ = true;
        return view;
    }
    // A new bus, or back from the cockpit: the rig starts behind the bus again instead of swinging
    // in from afar.
    if (wasCockpit_ || followed_.Get() != &bus) chase_.Reset();
    wasCockpit_ = false;
    followed_ = &bus;
    const CameraPose pose = chase_.Follow(bus, seconds, solids_);
    view.position = pose.position;
    view.rotation = pose.rotation;
    return view;
}

const Camera* CameraChoice::BackdropCamera(const Camera* sceneCamera) const {
    if (BusShown() || WalkerShown()) return nullptr;
    return sceneCamera;
}

BackdropBudget CameraChoice::Backdrop(const Camera* sceneCamera, WindowSize drawable) const {
    const Camera* camera = BackdropCamera(sceneCamera);
    return camera ? BackdropBudget::For(*camera, drawable) : BackdropBudget{};
}

}  // namespace kerbside
