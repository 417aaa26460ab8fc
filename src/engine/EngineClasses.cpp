/*
 * Fills a ClassRegistry with the component classes that belong to the engine layer. Each
 * StaticClass call builds its description on first use or returns the existing one, and the
 * registry files its address under the class's name.
 */
#include "EngineClasses.h"

#include "BoxCollider.h"
#include "Camera.h"
#include "CapsuleCollider.h"
#include "ControlModeChoice.h"
#include "MeshRenderer.h"
#include "ProgressReset.h"
#include "QuitGame.h"
#include "SceneSwitch.h"
#include "SoundSource.h"
#include "StoredSettingChoice.h"
#include "StoredSettingSlider.h"
#include "UnavailableLook.h"
#include "platform/Animator.h"
#include "platform/Atmosphere.h"
#include "platform/CharacterController.h"
#include "platform/Rigidbody.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"
#include "platform/VehicleGauge.h"

namespace kerbside {

// Call this before any scene load starts: Add changes the registry's map without a lock, while a
// loading worker looks classes up in the same map.
void RegisterEngineClasses(ClassRegistry& classes) {
    // A new engine component has to be listed here, or Find returns null for its name. The list
    // holds pointers because an initializer list cannot hold references, and the registry keeps
    // those same pointers, so each description must outlive it.
    for (const ClassInfo* info : {&UIRect::StaticClass(),
                                  &UIText::StaticClass(),
                                  &UIImage::StaticClass(),
                                  &UISlider::StaticClass(),
                                  &UIButton::StaticClass(),
                                  &Rigidbody::StaticClass(),
                                  &CharacterController::StaticClass(),
                                  &Animator::StaticClass(),
                                  &MeshRenderer::StaticClass(),
                                  &Camera::StaticClass(),
                                  &BoxCollider::StaticClass(),
                                  &Camera::StaticClass(),
                                  &CapsuleCollider::StaticClass(),
                                  &StoredSettingSlider::StaticClass(),
                                  &StoredSettingChoice::StaticClass(),
                                  &ProgressReset::StaticClass(),
                                  &SceneSwitch::StaticClass(),
                                  &VehicleGauge::StaticClass(),
                                  &Atmosphere::StaticClass(),
                                  &SoundSource::StaticClass(),
                                  &ControlModeChoice::StaticClass(),
                                  &QuitGame::StaticClass(),
                                  &UnavailableLook::StaticClass()})
        classes.Add(*info);
}

}  // namespace kerbside
