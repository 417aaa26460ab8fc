/*
 * Fills a class registry with the descriptions of the engine's component classes, which is what
 * lets them be found by name. The registry has no lock, so this must be done before a
 * scene-loading worker starts to read it.
 */
#include "EngineClasses.h"

#include "BoxCollider.h"
#include "Camera.h"
#include "CapsuleCollider.h"
#include "MeshRenderer.h"
#include "SoundSource.h"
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

void RegisterEngineClasses(ClassRegistry& classes) {
    // The registry keeps the address of each description, not a copy, so a class added here needs
    // one that outlives the registry.
    for (const ClassInfo* info :
         {&UIRect::StaticClass(), &UIText::StaticClass(), &UIImage::StaticClass(), &UISlider::StaticClass(),
          &UIButton::StaticClass(), &Rigidbody::StaticClass(), &CharacterController::StaticClass(),
          &Animator::StaticClass(), &MeshRenderer::StaticClass(), &Camera::StaticClass(),
          &BoxCollider::StaticClass(), &Camera::StaticClass(), &CapsuleCollider::StaticClass(),
          &VehicleGauge::StaticClass(), &Atmosphere::StaticClass(), &SoundSource::StaticClass()})
        classes.Add(*info);
}

}  // namespace kerbside
